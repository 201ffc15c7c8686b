#include "toolkit/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

int CountColour(const std::vector<uint8_t>& pixels, int colour) {
  int count = 0;
  for (uint8_t p : pixels) {
    count += p == colour ? 1 : 0;
  }
  return count;
}

TEST(Canvas, HasTheTwoScreenSizes) {
  struct Case {
    int asked, height, cell, rows;
  };
  const Case cases[] = {{350, 350, 14, 25}, {480, 480, 16, 30}, {200, 350, 14, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    Canvas canvas(c.asked);
    EXPECT_EQ(640, canvas.Width());
    EXPECT_EQ(c.height, canvas.Height());
    EXPECT_EQ(c.cell, canvas.CellHeight());
    EXPECT_EQ(c.rows, canvas.TextRows());
    EXPECT_EQ(static_cast<size_t>(640 * c.height), canvas.Pixels().size());
  }
}

TEST(Canvas, PixelLinesIncludeBothEndsAndClip) {
  Canvas canvas(VgaHeight);
  canvas.Line(50, 400, 550, 400, 7);
  EXPECT_EQ(7, canvas.PixelAt(50, 400));
  EXPECT_EQ(7, canvas.PixelAt(550, 400));
  EXPECT_EQ(0, canvas.PixelAt(551, 400));
  EXPECT_EQ(0, canvas.PixelAt(49, 400));
  EXPECT_EQ(501, CountColour(canvas.Pixels(), 7));
  // Far outside on both sides: only the visible part, found without walking the distance.
  canvas.Line(-1e9f, 10, 1e9f, 10, 2);
  EXPECT_EQ(640, CountColour(canvas.Pixels(), 2));
  canvas.Line(NAN, 0, 5, 5, 3);
  canvas.Line(700, 500, 900, 900, 3);
  EXPECT_EQ(0, CountColour(canvas.Pixels(), 3));
  EXPECT_EQ(-1, canvas.PixelAt(640, 0));
  EXPECT_EQ(-1, canvas.PixelAt(0, -1));
}

TEST(Canvas, WorldWindowMapsItsCornersToTheCanvasCorners) {
  Canvas canvas(EgaHeight);
  canvas.SetWorldWindow(-2, -10, 24, 100);
  canvas.Line(-2, -10, -2, -10, 1);  // bottom left
  canvas.Line(24, 100, 24, 100, 2);  // top right
  canvas.Line(11, 45, 11, 45, 3);    // the middle
  EXPECT_EQ(1, canvas.PixelAt(0, 349));
  EXPECT_EQ(2, canvas.PixelAt(639, 0));
  EXPECT_EQ(3, canvas.PixelAt(320, 175));  // 319.5 and 174.5 round up
  // Equal bounds are refused: the window stays.
  canvas.SetWorldWindow(0, 0, 0, 5);
  canvas.Line(24, -10, 24, -10, 4);
  EXPECT_EQ(4, canvas.PixelAt(639, 349));
  canvas.ResetWindow();
  canvas.Line(5, 6, 5, 6, 5);
  EXPECT_EQ(5, canvas.PixelAt(5, 6));
}

TEST(Canvas, CirclesAreRoundOnAFourByThreeScreen) {
  Canvas ega(EgaHeight);
  ega.Circle(100, 100, 20, 7);
  EXPECT_EQ(7, ega.PixelAt(120, 100));
  EXPECT_EQ(7, ega.PixelAt(80, 100));
  // 20 x (4/3) x 350 / 640 = 14.6 pixels up and down.
  EXPECT_EQ(7, ega.PixelAt(100, 85));
  EXPECT_EQ(7, ega.PixelAt(100, 115));
  EXPECT_EQ(0, ega.PixelAt(100, 100));
  Canvas vga(VgaHeight);
  vga.Circle(100, 100, 20, 7);
  EXPECT_EQ(7, vga.PixelAt(100, 80));
  Canvas dot(VgaHeight);
  dot.Circle(10.2f, 20.4f, 0.3f, 11);
  EXPECT_EQ(1, CountColour(dot.Pixels(), 11));
  EXPECT_EQ(11, dot.PixelAt(10, 20));
}

TEST(Canvas, TextsLieOverTheDrawingInTheirCells) {
  Canvas canvas(EgaHeight);
  canvas.Line(0, 0, 639, 349, 2);
  canvas.PrintText(2, 3, 14, "AB");
  canvas.PrintText(26, 1, 14, "off the canvas");
  canvas.PrintText(1, 79, 12, "cut");
  canvas.PrintText(1, -1, 12, "xyz");
  ASSERT_EQ(3u, canvas.Texts().size());
  EXPECT_EQ((CanvasText{2, 3, 14, "AB"}), canvas.Texts()[0]);
  EXPECT_EQ((CanvasText{1, 79, 12, "cu"}), canvas.Texts()[1]);
  EXPECT_EQ((CanvasText{1, 1, 12, "z"}), canvas.Texts()[2]);

  BitmapFont font;
  font.height = 14;
  font.glyphs['A'][0] = 0x80;   // top left pixel only
  font.glyphs['B'][13] = 0x01;  // bottom right pixel only
  const std::vector<uint8_t> composed = canvas.ComposedPixels(&font);
  auto at = [&](int x, int y) { return composed[static_cast<size_t>(y * 640 + x)]; };
  EXPECT_EQ(14, at(16, 14));  // A at column 3, row 2
  EXPECT_EQ(14, at(31, 27));  // B in the next cell
  // The rest of a text cell is black: the line through the cells is hidden there; below
  // the texts the drawing is untouched.
  int lineUnderTexts = 0;
  for (int y = 14; y < 28; ++y) {
    for (int x = 16; x < 32; ++x) {
      lineUnderTexts += at(x, y) == 2 ? 1 : 0;
    }
  }
  EXPECT_EQ(0, lineUnderTexts);
  EXPECT_TRUE(
      std::equal(composed.begin() + 640 * 28, composed.end(), canvas.Pixels().begin() + 640 * 28));
  EXPECT_EQ(canvas.Pixels(), canvas.ComposedPixels(nullptr));
  canvas.Clear();
  EXPECT_TRUE(canvas.Texts().empty());
  EXPECT_EQ(640 * 350, CountColour(canvas.Pixels(), 0));
}

}  // namespace
}  // namespace toolkit
