// The tornado chart laid out in the 80 x 30 text cells of the graphs' 640 x 480 screen.
#include "vorbatch/tornado.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphs/raster_canvas.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/canvas.h"
#include "toolkit/png_file.h"

namespace vorbatch {
namespace {

constexpr int CellWidth = 8;
constexpr int CellHeight = 16;
constexpr int Centre = 400;         // pixel x of S = 0
constexpr int HalfWidth = 224;      // pixels from the centre to the largest magnitude
constexpr int FirstRow = 4;         // text row of the first input
constexpr int LabelWidth = 20;      // characters of an input's name
constexpr int CrackingColour = 12;  // light red
constexpr int FaultingColour = 11;  // light cyan
constexpr int TextColour = 7;
constexpr int AxisColour = 15;
constexpr const char* Block = "\xDB\xDB";  // two full blocks of the PC character set

double Magnitude(const SensitivityRow& row) {
  double m = -1.0;  // below any index: no index at all
  for (int d : {Cracking, Faulting}) {
    if (row.Index[static_cast<size_t>(d)]) {
      m = std::max(m, std::fabs(*row.Index[static_cast<size_t>(d)]));
    }
  }
  return m;
}

std::string ScaleText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

// Pixel row of the top of text row `row` (from 1).
int RowTop(int row) { return (row - 1) * CellHeight; }

// One bar on text row `row`: from the centre to `x`, filled a pixel row at a time.
void Bar(graphs::PlotCanvas& canvas, int row, int x, int colour) {
  const int top = RowTop(row) + 3;
  for (int y = top; y < top + CellHeight - 6; ++y) {
    canvas.Line(static_cast<float>(Centre), static_cast<float>(y), static_cast<float>(x),
                static_cast<float>(y), colour);
  }
}

}  // namespace

std::vector<size_t> TornadoOrder(const std::vector<SensitivityRow>& rows) {
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return Magnitude(rows[a]) > Magnitude(rows[b]); });
  return order;
}

void DrawTornado(graphs::PlotCanvas& canvas, const std::vector<SensitivityRow>& rows) {
  canvas.ResetWindow();
  canvas.PrintText(1, 1, AxisColour,
                   "Sensitivity of the end-of-life results, S = (dY / Y limit) / (dX / X base)");
  canvas.PrintText(2, 1, CrackingColour, Block);
  canvas.PrintText(2, 4, TextColour, "cracking");
  canvas.PrintText(2, 15, FaultingColour, Block);
  canvas.PrintText(2, 18, TextColour, "faulting");

  const std::vector<size_t> order = TornadoOrder(rows);
  const size_t shown = std::min(order.size(), TornadoInputs);
  double largest = 0.0;
  for (size_t i = 0; i < shown; ++i) {
    largest = std::max(largest, Magnitude(rows[order[i]]));
  }
  // With no index above 0 the scale is 1 either way.
  const double scale = largest > 0.0 ? largest : 1.0;
  for (size_t i = 0; i < shown; ++i) {
    const SensitivityRow& row = rows[order[i]];
    const int textRow = FirstRow + 2 * static_cast<int>(i);
    canvas.PrintText(textRow, 1, TextColour, row.Input.substr(0, LabelWidth));
    const int distresses[] = {Cracking, Faulting};
    const int colours[] = {CrackingColour, FaultingColour};
    for (int k = 0; k < 2; ++k) {
      const std::optional<double>& index = row.Index[static_cast<size_t>(distresses[k])];
      if (!index) {
        canvas.PrintText(textRow + k, Centre / CellWidth + 2, 8, "n/a");
        continue;
      }
      const int x = Centre + static_cast<int>(std::lround(*index / scale * HalfWidth));
      Bar(canvas, textRow + k, x, colours[k]);
    }
  }
  // The centre line through every bar, the axis under them and its scale.
  const int bottomRow = FirstRow + 2 * static_cast<int>(std::max<size_t>(shown, 1));
  const float axisY = static_cast<float>(RowTop(bottomRow) + 2);
  canvas.Line(static_cast<float>(Centre), static_cast<float>(RowTop(FirstRow)),
              static_cast<float>(Centre), axisY, AxisColour);
  canvas.Line(static_cast<float>(Centre - HalfWidth), axisY, static_cast<float>(Centre + HalfWidth),
              axisY, AxisColour);
  for (int side : {-1, 0, 1}) {
    const int x = Centre + side * HalfWidth;
    canvas.Line(static_cast<float>(x), axisY, static_cast<float>(x), axisY + 4.0f, AxisColour);
    const std::string text = ScaleText(side * scale);
    const int column = x / CellWidth + 1 - static_cast<int>(text.size()) / 2;
    canvas.PrintText(bottomRow + 1, std::max(1, column), TextColour, text);
  }
  if (order.size() > shown) {
    canvas.PrintText(bottomRow + 2, 1, TextColour,
                     "(" + std::to_string(order.size() - shown) +
                         " more inputs with smaller indices are not shown)");
  }
}

bool TornadoPng(const std::vector<SensitivityRow>& rows, std::string* png, std::string* error) {
  toolkit::BitmapFont font;
  if (!toolkit::LoadCellFont(CellHeight, toolkit::ConsoleFontFolder, &font, error)) {
    return false;
  }
  toolkit::Canvas canvas(toolkit::VgaHeight);
  graphs::RasterCanvas raster(canvas);
  DrawTornado(raster, rows);
  return toolkit::EncodeIndexedPng(canvas.ComposedPixels(&font), canvas.Width(), canvas.Height(),
                                   png, error);
}

}  // namespace vorbatch
