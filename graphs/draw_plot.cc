// The graphs drawn shape by shape on a plot canvas.
#include "graphs/draw_plot.h"

namespace graphs {

void DrawPlot(PlotCanvas& canvas, const PlotDrawing& drawing) {
  if (drawing.World) {
    canvas.SetWorldWindow(drawing.Left, drawing.Bottom, drawing.Right, drawing.Top);
  } else {
    // A canvas can still hold the world window of an earlier drawing, so a drawing in pixel
    // coordinates has to clear it before its first shape.
    canvas.ResetWindow();
  }
  for (const PlotShape& shape : drawing.Shapes) {
    if (shape.Shape == PlotShape::Line) {
      canvas.Line(shape.X1, shape.Y1, shape.X2, shape.Y2, shape.Colour);
    } else {
      canvas.Circle(shape.X1, shape.Y1, shape.Radius, shape.Colour);
    }
  }
  for (const PlotText& text : drawing.Texts) {
    canvas.PrintText(text.Row, text.Column, text.Colour, text.Codes);
  }
}

void DrawAgePlot(PlotCanvas& canvas, const AgeResults& results, int choice) {
  const AgeLayout layout = AgePanels(results, choice);
  for (const AgePanel& panel : layout.Panels) {
    DrawPlot(canvas, GraphPanel(layout.Across, layout.Down, panel.I, panel.J, results, panel.Column,
                                panel.Low, panel.High, panel.Title));
  }
  // False only for the two-by-two layout of the four distresses.
  if (layout.HeaderTexts) {
    for (const PlotText& text : AgeHeaderTexts(results)) {
      canvas.PrintText(text.Row, text.Column, text.Colour, text.Codes);
    }
  }
}

void DrawRangePlot(PlotCanvas& canvas, const RangeResults& results) {
  DrawPlot(canvas, RangePlot(results));
}

}  // namespace graphs
