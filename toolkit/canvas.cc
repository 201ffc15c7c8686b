// Pixels, lines, circles and cell texts of the graphics screen.
#include "toolkit/canvas.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// No circle needs more outline steps than this; larger ones are drawn coarser.
constexpr int MaxCircleSteps = 20000;

// Halves go up on both sides of zero: 319.5 gives 320 and -0.5 gives 0. A plain cast would pull
// -0.9 onto pixel 0, while this gives -1, which is off the canvas.
int RoundPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Clips the segment to the box [lo, hi] in both directions (Liang-Barsky); false when
// nothing of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xLo, double yLo, double xHi,
                 double yHi) {
  // The visible part runs from t0 to t1 as fractions of the segment. Each of the four edges can
  // only narrow it. From x = -11 to 9 with xLo = -1, p is -20 and q is -10, so t0 becomes 0.5.
  double t0 = 0.0;
  double t1 = 1.0;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xLo, xHi - x1, y1 - yLo, yHi - y1};
  for (int k = 0; k < 4; ++k) {
    // The segment runs parallel to this edge, so it is either wholly outside it or not limited by
    // it; dividing by p would fail here. A single point takes this branch for all four edges.
    if (p[k] == 0.0) {
      if (q[k] < 0.0) {
        return false;
      }
      continue;
    }
    const double t = q[k] / p[k];
    // Negative p means the segment enters across this edge, positive that it leaves.
    if (p[k] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) {
      return false;
    }
  }
  // Both ends are computed from the old start, which the next lines overwrite.
  const double sx = x1;
  const double sy = y1;
  x1 = sx + t0 * dx;
  y1 = sy + t0 * dy;
  x2 = sx + t1 * dx;
  y2 = sy + t1 * dy;
  return true;
}

}  // namespace

// height_ is declared first in the class, so the cell height and the pixel count can be derived
// from it.
Canvas::Canvas(int height)
    : height_(height == VgaHeight ? VgaHeight : EgaHeight),
      cellHeight_(height_ == VgaHeight ? 16 : 14),
      pixels_(static_cast<size_t>(CanvasWidth * height_), 0) {}

void Canvas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
  texts_.clear();
  ResetWindow();
}

bool IsWorldWindow(float left, float bottom, float right, float top) {
  return left != right && bottom != top && std::isfinite(left) && std::isfinite(right) &&
         std::isfinite(bottom) && std::isfinite(top);
}

void Canvas::SetWorldWindow(float left, float bottom, float right, float top) {
  if (!IsWorldWindow(left, bottom, right, top)) {
    return;
  }
  // Left may exceed right, or bottom exceed top; the picture is then mirrored. Pixels already
  // drawn stay where they are, as coordinates are converted at drawing time.
  world_ = true;
  left_ = static_cast<double>(left);
  bottom_ = static_cast<double>(bottom);
  right_ = static_cast<double>(right);
  top_ = static_cast<double>(top);
}

void Canvas::ResetWindow() { world_ = false; }

double Canvas::PixelX(float x) const {
  if (!world_) {
    return static_cast<double>(x);
  }
  // The divisor is not zero, because SetWorldWindow refuses equal bounds.
  return (static_cast<double>(x) - left_) * (CanvasWidth - 1) / (right_ - left_);
}

double Canvas::PixelY(float y) const {
  if (!world_) {
    return static_cast<double>(y);
  }
  return (top_ - static_cast<double>(y)) * (height_ - 1) / (top_ - bottom_);
}

void Canvas::SetPixel(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= CanvasWidth || y >= height_) {
    return;
  }
  pixels_[static_cast<size_t>(y * CanvasWidth + x)] = static_cast<uint8_t>(colour & 15);
}

int Canvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= CanvasWidth || y >= height_) {
    return -1;
  }
  return pixels_[static_cast<size_t>(y * CanvasWidth + x)];
}

void Canvas::Line(float x1, float y1, float x2, float y2, int colour) {
  double ax = PixelX(x1), ay = PixelY(y1), bx = PixelX(x2), by = PixelY(y2);
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) {
    return;
  }
  // Clipping first keeps the step count to the canvas size whatever the coordinates.
  if (!ClipSegment(ax, ay, bx, by, -1.0, -1.0, CanvasWidth, height_)) {
    return;
  }
  // Rounding to int comes after clipping, as a huge coordinate would not fit. The clip box reaches
  // one pixel beyond the canvas, and SetPixel drops what lands there.
  int x = RoundPixel(ax), y = RoundPixel(ay);
  const int xEnd = RoundPixel(bx), yEnd = RoundPixel(by);
  const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
  const int stepX = x < xEnd ? 1 : -1, stepY = y < yEnd ? 1 : -1;
  // Bresenham's method with dy kept negative. From (0, 0) to (4, 2) the error starts at 4 - 2 = 2
  // and the pixels are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  int error = dx + dy;
  for (;;) {
    SetPixel(x, y, colour);
    if (x == xEnd && y == yEnd) {
      break;
    }
    // Taken once, before either step changes the error, so both tests see the same value and a
    // diagonal step can move x and y together.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

void Canvas::Circle(float x, float y, float radius, int colour) {
  const double cx = PixelX(x), cy = PixelY(y);
  double rx = std::fabs(static_cast<double>(radius));
  if (world_) {
    rx *= (CanvasWidth - 1) / std::fabs(right_ - left_);
  }
  // Limits the values before they are converted to int below; a radius over 2560 pixels draws
  // nothing.
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || rx > 4.0 * CanvasWidth ||
      std::fabs(cx) > 8.0 * CanvasWidth || std::fabs(cy) > 8.0 * CanvasWidth) {
    return;
  }
  // A 4:3 screen of Width x Height pixels has pixels (4/3) Height / Width as wide as high.
  const double ry = rx * 4.0 * height_ / (3.0 * CanvasWidth);
  if (rx < 0.5 && ry < 0.5) {
    SetPixel(RoundPixel(cx), RoundPixel(cy), colour);
    return;
  }
  // Eight steps per pixel of the larger radius exceed the 6.28 of the circumference, so
  // neighbouring points lie less than a pixel apart and leave no gaps. A radius of 20 takes 160
  // steps.
  const int steps =
      std::min(MaxCircleSteps, std::max(8, static_cast<int>(std::ceil(8.0 * std::max(rx, ry)))));
  for (int k = 0; k < steps; ++k) {
    const double angle = 2.0 * M_PI * k / steps;
    SetPixel(RoundPixel(cx + rx * std::cos(angle)), RoundPixel(cy - ry * std::sin(angle)), colour);
  }
}

void Canvas::PrintText(int row, int column, int colour, std::string_view codes) {
  if (row < 1 || row > TextRows() || column > 80 || codes.empty()) {
    return;
  }
  if (column < 1) {
    // Cells left of column 1 do not exist; what falls there is cut.
    const size_t cut = static_cast<size_t>(1 - column);
    if (cut >= codes.size()) {
      return;
    }
    codes.remove_prefix(cut);
    column = 1;
  }
  // Column 79 leaves room for two codes.
  const size_t room = static_cast<size_t>(81 - column);
  texts_.push_back({row, column, colour & 15, std::string(codes.substr(0, room))});
}

std::vector<uint8_t> Canvas::ComposedPixels(const BitmapFont* font) const {
  std::vector<uint8_t> composed = pixels_;
  if (font == nullptr) {
    return composed;
  }
  // Later texts replace earlier ones where they share a cell, background included.
  for (const CanvasText& text : texts_) {
    const int top = (text.row - 1) * cellHeight_;
    for (size_t k = 0; k < text.codes.size(); ++k) {
      const int left = (text.column - 1 + static_cast<int>(k)) * GlyphWidth;
      const uint8_t code = static_cast<uint8_t>(text.codes[k]);
      for (int y = 0; y < cellHeight_; ++y) {
        // Written without a bounds check: PrintText keeps rows and columns on the canvas. On 350
        // lines, row 25 ends at pixel row 336 + 13 = 349.
        uint8_t* row = &composed[static_cast<size_t>((top + y) * CanvasWidth + left)];
        for (int x = 0; x < GlyphWidth; ++x) {
          row[x] = font->PixelSet(code, x, y) ? static_cast<uint8_t>(text.colour) : uint8_t{0};
        }
      }
    }
  }
  return composed;
}

}  // namespace toolkit
