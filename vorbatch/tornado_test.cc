// The tornado chart's layout on a canvas that records what is drawn, and its PNG picture.
#include "vorbatch/tornado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vorbatch {
namespace {

// A canvas that keeps the lines and texts drawn, in pixel coordinates.
class RecordingCanvas : public graphs::PlotCanvas {
 public:
  struct Drawn {
    float x1, y1, x2, y2;
    int colour;
  };
  struct Text {
    int row, column, colour;
    std::string codes;
  };
  int Height() const override { return graphs::RangePlotHeight; }
  void SetWorldWindow(float, float, float, float) override { world = true; }
  void ResetWindow() override { world = false; }
  void Line(float x1, float y1, float x2, float y2, int colour) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  void Circle(float, float, float, int) override {}
  void PrintText(int row, int column, int colour, std::string_view codes) override {
    texts.push_back({row, column, colour, std::string(codes)});
  }
  // The horizontal extent of the lines of `colour` on text row `row`: {min x, max x}, or
  // {0, 0} when there are none.
  std::pair<float, float> BarOn(int row, int colour) const {
    float low = 1e9f, high = -1e9f;
    for (const Drawn& d : lines) {
      const int y = static_cast<int>(d.y1);
      if (d.colour == colour && d.y1 == d.y2 && y / 16 + 1 == row) {
        low = std::min({low, d.x1, d.x2});
        high = std::max({high, d.x1, d.x2});
      }
    }
    return low > high ? std::pair<float, float>{0, 0} : std::pair<float, float>{low, high};
  }
  const Text* TextAt(int row, int column) const {
    for (const Text& t : texts) {
      if (t.row == row && t.column == column) {
        return &t;
      }
    }
    return nullptr;
  }
  bool world = false;
  std::vector<Drawn> lines;
  std::vector<Text> texts;
};

SensitivityRow Row(const char* input, std::optional<double> cracking,
                   std::optional<double> faulting) {
  SensitivityRow row;
  row.Input = input;
  row.Index[Cracking] = cracking;
  row.Index[Faulting] = faulting;
  return row;
}

TEST(DrawTornado, LargestFirstBarsEitherSideOfTheCentre) {
  const std::vector<SensitivityRow> rows = {Row("SlabLength", 2.0, -0.5),
                                            Row("SlabThickness", -4.0, std::nullopt),
                                            Row("FreezingIndex", std::nullopt, std::nullopt)};
  EXPECT_EQ((std::vector<size_t>{1, 0, 2}), TornadoOrder(rows));
  RecordingCanvas canvas;
  DrawTornado(canvas, rows);
  EXPECT_FALSE(canvas.world);
  // SlabThickness on rows 4 and 5: cracking -4 reaches the full 224 pixels left of 400.
  ASSERT_NE(nullptr, canvas.TextAt(4, 1));
  EXPECT_EQ("SlabThickness", canvas.TextAt(4, 1)->codes);
  EXPECT_EQ((std::pair<float, float>{176.0f, 400.0f}), canvas.BarOn(4, 12));
  EXPECT_EQ((std::pair<float, float>{0, 0}), canvas.BarOn(5, 11)) << "no faulting index";
  ASSERT_NE(nullptr, canvas.TextAt(5, 52));
  EXPECT_EQ("n/a", canvas.TextAt(5, 52)->codes);
  // SlabLength on rows 6 and 7: half the scale right, an eighth left.
  EXPECT_EQ("SlabLength", canvas.TextAt(6, 1)->codes);
  EXPECT_EQ((std::pair<float, float>{400.0f, 512.0f}), canvas.BarOn(6, 12));
  EXPECT_EQ((std::pair<float, float>{372.0f, 400.0f}), canvas.BarOn(7, 11));
  EXPECT_EQ("FreezingIndex", canvas.TextAt(8, 1)->codes);
  // The scale under the bars: -4, 0 and 4.
  bool minus = false, plus = false;
  for (const RecordingCanvas::Text& t : canvas.texts) {
    minus |= t.row == 11 && t.codes == "-4";
    plus |= t.row == 11 && t.codes == "4";
  }
  EXPECT_TRUE(minus && plus);
}

TEST(DrawTornado, NamesTheInputsLeftOut) {
  std::vector<SensitivityRow> rows;
  for (size_t i = 0; i < TornadoInputs + 2; ++i) {
    rows.push_back(Row("Input", static_cast<double>(i), 0.0));
  }
  RecordingCanvas canvas;
  DrawTornado(canvas, rows);
  bool named = false;
  for (const RecordingCanvas::Text& t : canvas.texts) {
    named |= t.codes == "(2 more inputs with smaller indices are not shown)";
    EXPECT_LE(t.row, 30) << t.codes;
  }
  EXPECT_TRUE(named);
}

TEST(TornadoPng, IsAPngOfTheScreen) {
  std::string png, error;
  if (!TornadoPng({Row("SlabThickness", -1.5, 0.2)}, &png, &error)) {
    GTEST_SKIP() << "no console font: " << error;
  }
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), png.substr(0, 8));
  // IHDR: 640 x 480.
  EXPECT_EQ(std::string("\0\0\x02\x80\0\0\x01\xe0", 8), png.substr(16, 8));
}

}  // namespace
}  // namespace vorbatch
