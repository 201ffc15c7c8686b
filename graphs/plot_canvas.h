// The surface a graph is drawn on, whatever makes the picture: the 640 pixels wide screen of
// 350 or 480 rows (80 text columns, 25 or 30 text rows) in the 16 PC colours, lines and small
// circles in pixel or world coordinates and texts at character cells. The raster canvas of
// the screens and PNG files and the vector canvas of PDF and SVG files both serve it, so
// that every picture of a graph is drawn by the same code (draw_plot).
#pragma once

#include <string_view>

namespace graphs {

constexpr int PlotWidth = 640;
constexpr int AgePlotHeight = 350;    // 25 text rows of 14-pixel cells
constexpr int RangePlotHeight = 480;  // 30 text rows of 16-pixel cells
constexpr int PlotColumns = 80;

class PlotCanvas {
 public:
  virtual ~PlotCanvas() = default;

  // AgePlotHeight or RangePlotHeight.
  virtual int Height() const = 0;
  int TextRows() const { return Height() == RangePlotHeight ? 30 : 25; }

  // From here on x runs from `left` to `right` across the canvas and y from `bottom` to
  // `top` upward; equal bounds are refused and the coordinates stay as they were.
  virtual void SetWorldWindow(float left, float bottom, float right, float top) = 0;
  // Back to pixel coordinates: (0, 0) top left, y downward.
  virtual void ResetWindow() = 0;

  // A line in `colour` (0..15); non-finite coordinates draw nothing.
  virtual void Line(float x1, float y1, float x2, float y2, int colour) = 0;
  // A circle outline whose `radius` is in horizontal units, round on a 4:3 screen.
  virtual void Circle(float x, float y, float radius, int colour) = 0;
  // PC character codes at text cell `row`, `column` (from 1) in `colour`; text past column 80
  // is cut and a row outside 1..TextRows() places nothing.
  virtual void PrintText(int row, int column, int colour, std::string_view codes) = 0;
};

}  // namespace graphs
