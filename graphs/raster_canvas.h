// The raster back end of the plot canvas: a toolkit canvas, the picture the screens show and
// the PNG files hold.
#pragma once

#include "graphs/plot_canvas.h"
#include "toolkit/canvas.h"

namespace graphs {

class RasterCanvas : public PlotCanvas {
 public:
  // Draws on `canvas`, which must outlive this.
  explicit RasterCanvas(toolkit::Canvas& canvas) : canvas_(canvas) {}

  int Height() const override { return canvas_.Height(); }
  void SetWorldWindow(float left, float bottom, float right, float top) override {
    canvas_.SetWorldWindow(left, bottom, right, top);
  }
  void ResetWindow() override { canvas_.ResetWindow(); }
  void Line(float x1, float y1, float x2, float y2, int colour) override {
    canvas_.Line(x1, y1, x2, y2, colour);
  }
  void Circle(float x, float y, float radius, int colour) override {
    canvas_.Circle(x, y, radius, colour);
  }
  void PrintText(int row, int column, int colour, std::string_view codes) override {
    canvas_.PrintText(row, column, colour, codes);
  }

 private:
  toolkit::Canvas& canvas_;
};

}  // namespace graphs
