// The plot canvas drawn with cairo paths and texts.
#include "graphs/vector_canvas.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "toolkit/canvas.h"
#include "toolkit/console.h"

namespace graphs {
namespace {

// Turns the plot's pixel or world coordinates into page points and draws there with cairo. Line,
// Circle and PrintText each drop what cannot be placed before touching cairo, then set ink, pen or
// font between a save and a restore, so these settings do not carry over to the next call. Lines
// and circles go through PageX and PageY, which follow the window last accepted by SetWorldWindow;
// texts go by character cells and ignore that window.
constexpr int CurveColour = 2;  // the curves of the age and range plots
constexpr int GridColour = 11;  // the dotted grid of the range plot (and the year labels)

bool Finite(double v) { return std::isfinite(v) && std::fabs(v) < 1e7; }

}  // namespace

std::string PageText(std::string_view codes) { return toolkit::Cp437ToUtf8(codes); }

void ReleaseFontCaches() {
  // Cairo's font caches hold fontconfig objects, so they must be dropped before FcFini shuts
  // fontconfig down.
  cairo_debug_reset_static_data();
  FcFini();
}

Ink PaperInk(int colour) {
  // Only the low four bits count, so 18 takes the ink of 2.
  switch (colour & 15) {
    case 1:
      return {0.0, 0.0, 0.55};
    case 2:
      return {0.0, 0.45, 0.0};
    case 3:
      return {0.0, 0.4, 0.45};
    case 4:
      return {0.55, 0.0, 0.0};
    case 5:
      return {0.45, 0.0, 0.45};
    case 6:
      return {0.45, 0.3, 0.0};
    case 9:
      return {0.1, 0.2, 0.75};
    case 10:
      return {0.0, 0.55, 0.1};
    case 11:
      return {0.0, 0.38, 0.5};
    case 12:
      return {0.7, 0.05, 0.05};
    case 13:
      return {0.6, 0.0, 0.6};
    case 14:
      return {0.5, 0.35, 0.0};
    case 8:
      return {0.35, 0.35, 0.35};
    default:  // 0 black, 7 light grey and 15 white print black
      return {0.0, 0.0, 0.0};
  }
}

VectorCanvas::VectorCanvas(cairo_t* cairo, double left, double top, double width, int height)
    : cairo_(cairo), left_(left), top_(top), width_(width), height_(height) {}

void VectorCanvas::SetWorldWindow(float left, float bottom, float right, float top) {
  // A refused window changes nothing: the mapping already in force stays, and PageX and PageY
  // never divide by a zero span.
  if (!toolkit::IsWorldWindow(left, bottom, right, top)) {
    return;
  }
  world_ = true;
  worldLeft_ = static_cast<double>(left);
  worldBottom_ = static_cast<double>(bottom);
  worldRight_ = static_cast<double>(right);
  worldTop_ = static_cast<double>(top);
}

// The same pixel mapping as the raster canvas (0 to 639 across, 0 to height - 1 down), then
// pixels to points: width / 640 across, 3/4 width / height down.
double VectorCanvas::PageX(float x) const {
  double pixel = static_cast<double>(x);
  if (world_) {
    // With a window from -1 to 1, x = 0 gives 1 * 639 / 2 = 319.5; the half pixel added below
    // makes it 320, the middle of the box.
    pixel = (pixel - worldLeft_) * (PlotWidth - 1) / (worldRight_ - worldLeft_);
  }
  return left_ + (pixel + 0.5) * width_ / PlotWidth;
}

double VectorCanvas::PageY(float y) const {
  double pixel = static_cast<double>(y);
  if (world_) {
    // World y grows upwards and page y downwards, hence top minus y: the top bound gives 0, the
    // bottom bound height - 1.
    pixel = (worldTop_ - pixel) * (height_ - 1) / (worldTop_ - worldBottom_);
  }
  return top_ + (pixel + 0.5) * BoxHeight() / height_;
}

void VectorCanvas::SetInk(int colour) {
  const Ink ink = PaperInk(colour);
  cairo_set_source_rgb(cairo_, ink.Red, ink.Green, ink.Blue);
}

void VectorCanvas::Line(float x1, float y1, float x2, float y2, int colour) {
  const double px1 = PageX(x1), py1 = PageY(y1), px2 = PageX(x2), py2 = PageY(y2);
  // One bad end drops the whole line; nothing is clipped to the box here.
  if (!Finite(px1) || !Finite(py1) || !Finite(px2) || !Finite(py2)) {
    return;
  }
  cairo_save(cairo_);
  SetInk(colour);
  cairo_set_line_width(cairo_, colour == CurveColour ? 1.4 : 0.6);
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cairo_, px1, py1);
  cairo_line_to(cairo_, px2, py2);
  cairo_stroke(cairo_);
  cairo_restore(cairo_);
}

void VectorCanvas::Circle(float x, float y, float radius, int colour) {
  const double cx = PageX(x), cy = PageY(y);
  double pixels = std::fabs(static_cast<double>(radius));
  if (world_) {
    // The radius is measured in x units and scaled across only, so circles stay round even when
    // the two axes have different scales.
    pixels *= (PlotWidth - 1) / std::fabs(worldRight_ - worldLeft_);
  }
  const double r = pixels * width_ / PlotWidth;
  if (!Finite(cx) || !Finite(cy) || !Finite(r) || r > 4.0 * width_) {
    return;
  }
  cairo_save(cairo_);
  SetInk(colour);
  // The test uses picture pixels, not points, so the choice between dot and ring does not depend
  // on the box's size.
  if (colour == GridColour && pixels < 1.0) {
    // A grid dot: a small filled dot, so that the grid prints as a dotted line.
    cairo_arc(cairo_, cx, cy, 0.35, 0.0, 2.0 * M_PI);
    cairo_fill(cairo_);
  } else {
    cairo_set_line_width(cairo_, 0.6);
    // In a box 400 points wide a radius of 2 pixels is 1.25 points and is raised to 1.3, so
    // markers stay visible.
    cairo_arc(cairo_, cx, cy, std::max(r, 1.3), 0.0, 2.0 * M_PI);
    cairo_stroke(cairo_);
  }
  cairo_restore(cairo_);
}

void VectorCanvas::PrintText(int row, int column, int colour, std::string_view codes) {
  if (row < 1 || row > TextRows() || column > PlotColumns || codes.empty()) {
    return;
  }
  if (column < 1) {
    const size_t cut = static_cast<size_t>(1 - column);
    if (cut >= codes.size()) {
      return;
    }
    // Cutting comes before the conversion to UTF-8, while one byte is still one cell: "ABCDE" at
    // column -1 loses two codes and starts with C at column 1.
    codes.remove_prefix(cut);
    column = 1;
  }
  codes = codes.substr(0, static_cast<size_t>(PlotColumns - column + 1));
  const std::string text = PageText(codes);
  const double cellWidth = width_ / PlotColumns;
  const double cellHeight = BoxHeight() / TextRows();
  cairo_save(cairo_);
  SetInk(colour);
  cairo_select_font_face(cairo_, PlotFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // A face of fixed width scaled across so that every character fills its cell.
  const double size = std::min(cellHeight * 0.8, cellWidth * 1.7);
  cairo_set_font_size(cairo_, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo_, "M", &extents);
  const double across = extents.x_advance > 0.0 ? cellWidth / extents.x_advance : 1.0;
  cairo_matrix_t matrix;
  // This matrix replaces the font size set for measuring, so it must carry the size itself in both
  // directions.
  cairo_matrix_init_scale(&matrix, size * across, size);
  cairo_set_font_matrix(cairo_, &matrix);
  cairo_move_to(cairo_, left_ + (column - 1) * cellWidth,
                top_ + (row - 1) * cellHeight + cellHeight * 0.78);
  cairo_show_text(cairo_, text.c_str());
  cairo_restore(cairo_);
}

}  // namespace graphs
