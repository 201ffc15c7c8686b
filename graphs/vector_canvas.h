// The vector back end of the plot canvas: the graph drawn with cairo into a box of a page
// (a PDF or SVG surface), the 640-pixel-wide picture of the screen scaled to the box as a 4:3
// screen shows it, in colours that stay readable on white paper and printed in black and
// white: every curve a heavier solid line than the axes, its points marked by circles, the
// grid dotted.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

#include "graphs/plot_canvas.h"

namespace graphs {

// The ink on paper of PC colour `colour` (0..15), red, green and blue from 0 to 1: the
// screen's colour made darker where it is light (white and light grey print black, yellow
// prints as dark ochre), so that the same colours tell the same parts apart.
struct Ink {
  double Red = 0.0, Green = 0.0, Blue = 0.0;
};
Ink PaperInk(int colour);

// The UTF-8 text of PC character codes, the form in which a page takes a text of the screens
// or of their files (a design's project name).
std::string PageText(std::string_view codes);

// Gives back the font caches that cairo and fontconfig keep for the life of the process
// once texts were drawn; only when no cairo object is left. The next text finds its fonts
// again.
void ReleaseFontCaches();

// The font face of the graphs' texts (a fixed-width face, found through fontconfig).
constexpr const char* PlotFontFace = "DejaVu Sans Mono";

class VectorCanvas : public PlotCanvas {
 public:
  // Draws on `cairo` (which must outlive this) into the box from (`left`, `top`), `width`
  // points wide and 3/4 of that high, a picture `height` pixels high (AgePlotHeight or
  // RangePlotHeight).
  VectorCanvas(cairo_t* cairo, double left, double top, double width, int height);

  int Height() const override { return height_; }
  void SetWorldWindow(float left, float bottom, float right, float top) override;
  void ResetWindow() override { world_ = false; }
  void Line(float x1, float y1, float x2, float y2, int colour) override;
  void Circle(float x, float y, float radius, int colour) override;
  void PrintText(int row, int column, int colour, std::string_view codes) override;

  // The box's height in points.
  double BoxHeight() const { return width_ * 0.75; }

 private:
  // Page coordinates (points) of a point in the current coordinates.
  double PageX(float x) const;
  double PageY(float y) const;
  void SetInk(int colour);

  cairo_t* cairo_;
  double left_, top_, width_;
  int height_;
  bool world_ = false;
  double worldLeft_ = 0.0, worldBottom_ = 0.0, worldRight_ = 1.0, worldTop_ = 1.0;
};

}  // namespace graphs
