// The graphics screen the graphs draw on: 640 x 350 or 640 x 480 pixels in the 16 PC
// colours, lines and small circles in pixel or world coordinates, and texts placed at the
// 80-column character cells. Pure: the picture stays in memory; showing it on the terminal
// or writing it as a file are separate steps.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/bitmap_font.h"

namespace toolkit {

constexpr int CanvasColours = 16;
constexpr int CanvasWidth = 640;
constexpr int EgaHeight = 350;  // 25 text rows of 14-pixel cells
constexpr int VgaHeight = 480;  // 30 text rows of 16-pixel cells

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The 16 PC colours in their usual order (0 black, 1 blue, ... 6 brown, 7 light grey,
// 8 dark grey, ... 14 yellow, 15 white).
constexpr std::array<Rgb, CanvasColours> PcPalette = {{{0, 0, 0},
                                                       {0, 0, 170},
                                                       {0, 170, 0},
                                                       {0, 170, 170},
                                                       {170, 0, 0},
                                                       {170, 0, 170},
                                                       {170, 85, 0},
                                                       {170, 170, 170},
                                                       {85, 85, 85},
                                                       {85, 85, 255},
                                                       {85, 255, 85},
                                                       {85, 255, 255},
                                                       {255, 85, 85},
                                                       {255, 85, 255},
                                                       {255, 255, 85},
                                                       {255, 255, 255}}};

// A text placed at a character cell: `row` 1..TextRows(), `column` 1..80, PC character
// codes drawn in `colour` 0..15 on black.
struct CanvasText {
  int row = 1;
  int column = 1;
  int colour = 7;
  std::string codes;
  bool operator==(const CanvasText&) const = default;
};

// Whether (left, bottom) to (right, top) can be a world window: finite bounds that differ
// across and up. Every canvas refuses any other window and keeps its coordinates.
bool IsWorldWindow(float left, float bottom, float right, float top);

class Canvas {
 public:
  // A black canvas 640 pixels wide and `height` EgaHeight or VgaHeight high (any other
  // height is taken as EgaHeight), in pixel coordinates: (0, 0) top left, y downward.
  explicit Canvas(int height = EgaHeight);

  int Width() const { return CanvasWidth; }
  int Height() const { return height_; }
  // Pixel rows of one character cell (14 or 16) and the number of text rows (25 or 30).
  int CellHeight() const { return cellHeight_; }
  int TextRows() const { return height_ / cellHeight_; }

  // Makes the canvas black, forgets its texts and goes back to pixel coordinates.
  void Clear();

  // From here on, coordinates are world coordinates: x from `left` to `right` across the
  // canvas and y from `bottom` to `top` upward (the usual y-up window). The bounds must
  // differ; equal ones are refused and the coordinates stay as they were.
  void SetWorldWindow(float left, float bottom, float right, float top);
  // Back to pixel coordinates.
  void ResetWindow();

  // Draws a line from (x1, y1) to (x2, y2) in `colour` (0..15, taken modulo 16), both ends
  // included; what falls outside the canvas is clipped, non-finite coordinates draw nothing.
  void Line(float x1, float y1, float x2, float y2, int colour);
  // Draws a circle outline around (x, y): `radius` in horizontal units (world x units, or
  // pixels), its vertical pixel radius scaled so that it is round on a 4:3 screen (on the
  // 350-line canvas about 0.73 of the horizontal one). A radius below half a pixel draws the
  // centre pixel only.
  void Circle(float x, float y, float radius, int colour);

  // Places `codes` at `row`, `column` (cells counted from 1) in `colour`. Text past column
  // 80 is cut; a row outside 1..TextRows() places nothing. The texts are kept apart from the
  // pixels, in the order placed, and lie over the drawing.
  void PrintText(int row, int column, int colour, std::string_view codes);

  // The colour of pixel (x, y) of the drawing without the texts; -1 outside the canvas.
  int PixelAt(int x, int y) const;
  // The drawing without the texts, Width() x Height() colour numbers, row by row.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  const std::vector<CanvasText>& Texts() const { return texts_; }
  // The drawing with every text drawn into its cells from `font` (glyph set in the text's
  // colour, the rest of the cell black). A font whose height differs from CellHeight() is
  // drawn from its top row, cut or padded with black. Without a font, the drawing alone.
  std::vector<uint8_t> ComposedPixels(const BitmapFont* font) const;

 private:
  void SetPixel(int x, int y, int colour);
  double PixelX(float x) const;
  double PixelY(float y) const;

  int height_;
  int cellHeight_;
  std::vector<uint8_t> pixels_;
  std::vector<CanvasText> texts_;
  bool world_ = false;
  double left_ = 0.0, bottom_ = 0.0, right_ = 1.0, top_ = 1.0;
};

}  // namespace toolkit
