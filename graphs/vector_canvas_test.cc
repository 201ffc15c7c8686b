// The vector canvas puts each shape where the raster canvas puts its pixels, scaled into its
// box on the page, and cuts texts as the raster canvas does.
#include "graphs/vector_canvas.h"

#include <cairo-svg.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphs/draw_plot.h"

namespace graphs {
namespace {

struct Extents {
  double X0 = 0.0, Y0 = 0.0, Width = 0.0, Height = 0.0;
};

// The ink drawn by `draw` on a vector canvas 6400 points wide at (400, 600), 350 pixels high:
// 10 points a pixel across, so that the whole points of the ink extents tell pixels apart.
Extents InkOf(const std::function<void(VectorCanvas&)>& draw) {
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cairo = cairo_create(surface);
  {
    VectorCanvas canvas(cairo, 400.0, 600.0, 6400.0, AgePlotHeight);
    draw(canvas);
  }
  cairo_destroy(cairo);
  Extents e;
  cairo_recording_surface_ink_extents(surface, &e.X0, &e.Y0, &e.Width, &e.Height);
  cairo_surface_destroy(surface);
  ReleaseFontCaches();
  return e;
}

// Pixels of the picture from the ink's page points: 10 points a pixel across, 3/4 of 6400
// points for 350 pixels down.
double PixelX(double x) { return (x - 400.0) / 10.0; }
double PixelY(double y) { return (y - 600.0) / (4800.0 / AgePlotHeight); }

TEST(VectorCanvas, ShapesLandWhereTheirPixelsAreInTheBox) {
  // A line along pixel row 100 from column 0 to 639, through the pixels' centres.
  Extents e = InkOf([](VectorCanvas& c) { c.Line(0.0f, 100.0f, 639.0f, 100.0f, 7); });
  EXPECT_NEAR(100.5, PixelY(e.Y0 + e.Height / 2.0), 0.1);
  EXPECT_NEAR(0.5, PixelX(e.X0), 0.15);
  EXPECT_NEAR(639.5, PixelX(e.X0 + e.Width), 0.15);
  // In world coordinates the window's corners are the picture's corner pixels.
  e = InkOf([](VectorCanvas& c) {
    c.SetWorldWindow(-1.0f, 0.0f, 1.0f, 10.0f);
    c.Line(-1.0f, 0.0f, 1.0f, 10.0f, 2);
  });
  EXPECT_NEAR(0.5, PixelX(e.X0), 0.15);
  EXPECT_NEAR(639.5, PixelX(e.X0 + e.Width), 0.15);
  EXPECT_NEAR(0.5, PixelY(e.Y0), 0.15);
  EXPECT_NEAR(349.5, PixelY(e.Y0 + e.Height), 0.15);
  // A window with equal bounds is refused: the pixel coordinates stay.
  e = InkOf([](VectorCanvas& c) {
    c.SetWorldWindow(1.0f, 0.0f, 1.0f, 10.0f);
    c.Line(0.0f, 100.0f, 639.0f, 100.0f, 7);
  });
  EXPECT_NEAR(100.5, PixelY(e.Y0 + e.Height / 2.0), 0.1);
}

TEST(VectorCanvas, TextsOutsideTheRowsOrPastColumn80DrawNothing) {
  const auto nothing = [](const Extents& e) { return e.Width == 0.0 && e.Height == 0.0; };
  EXPECT_TRUE(nothing(InkOf([](VectorCanvas& c) { c.PrintText(0, 1, 14, "AGE"); })));
  EXPECT_TRUE(nothing(InkOf([](VectorCanvas& c) { c.PrintText(26, 1, 14, "AGE"); })));
  EXPECT_TRUE(nothing(InkOf([](VectorCanvas& c) { c.PrintText(3, 81, 14, "AGE"); })));
  EXPECT_TRUE(nothing(InkOf([](VectorCanvas& c) { c.PrintText(3, -5, 14, "AGE"); })));
  // A text from column 79 keeps two characters, within the box.
  const Extents e = InkOf([](VectorCanvas& c) { c.PrintText(25, 79, 14, "AGE"); });
  EXPECT_GT(e.Width, 0.0);
  EXPECT_GE(PixelX(e.X0), 78.0 * 8.0 - 1.0);
  EXPECT_LE(PixelX(e.X0 + e.Width), 640.5);
  EXPECT_LE(PixelY(e.Y0 + e.Height), 350.5);
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The same drawing on an SVG surface: the range plot of two values as an SVG picture.
TEST(VectorCanvas, DrawsTheRangePlotOnAnSvgSurface) {
  RangeResults range;
  range.ParameterName = "Slab Thickness";
  range.Value = {0.0f, 8.0f, 9.0f};
  range.LogEsal = {0.0f, 5.0f, 6.0f};
  range.First = 8.0f;
  range.Last = 9.0f;
  std::string svg;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(Append, &svg, 400.0, 300.0);
  cairo_t* cairo = cairo_create(surface);
  {
    VectorCanvas canvas(cairo, 0.0, 0.0, 400.0, RangePlotHeight);
    DrawRangePlot(canvas, range);
  }
  cairo_destroy(cairo);
  cairo_surface_finish(surface);
  EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(surface));
  cairo_surface_destroy(surface);
  EXPECT_NE(std::string::npos, svg.find("<svg"));
  EXPECT_NE(std::string::npos, svg.find("<path"));
  ReleaseFontCaches();
}

}  // namespace
}  // namespace graphs
