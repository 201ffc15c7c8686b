// The graphs drawn on any plot canvas: a drawing of graphs_plot, the age plot with its panels
// and header texts, the range plot.
#pragma once

#include "graphs/graphs_files.h"
#include "graphs/graphs_plot.h"
#include "graphs/plot_canvas.h"

namespace graphs {

// Draws `drawing` on `canvas`: its window (or pixel coordinates), its shapes in order and
// its texts. Leaves the canvas in the drawing's coordinates.
void DrawPlot(PlotCanvas& canvas, const PlotDrawing& drawing);

// The age plot for menu choice `choice` (1 damage, 2 the four distresses; ignored for a
// two-column file) on a canvas AgePlotHeight high: the panels of AgePanels and, where they
// go, the header texts. No help line.
void DrawAgePlot(PlotCanvas& canvas, const AgeResults& results, int choice);

// The range plot on a canvas RangePlotHeight high; needs !RangeHasSingleValue(results).
void DrawRangePlot(PlotCanvas& canvas, const RangeResults& results);

}  // namespace graphs
