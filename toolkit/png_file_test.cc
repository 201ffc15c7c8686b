/*
 * Checks the PNG writer by decoding its output with libpng itself and comparing size, depth,
 * palette and every pixel with the canvas. ReadPng feeds the bytes to libpng through a Source
 * cursor and returns plain data, so the tests need no libpng calls of their own. The other tests
 * cover refused sizes and a path that cannot be written, where the error text must be set.
 */
#include "toolkit/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "common/test_files.h"

namespace toolkit {
namespace {

// A PNG read back with libpng: its header, palette and pixels as colour numbers.
struct ReadBack {
  // Set only after the end of the file has been read, so a decode that stops halfway never counts
  // as a picture.
  bool ok = false;
  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> pixels;
};

struct Source {
  const std::string* bytes;
  // Offset of the next unread byte; ReadFromString moves it on.
  size_t at;
};

void ReadFromString(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // A cut-off file must end in an error, not in a read past the string; png_error does not return.
  if (source->at + length > source->bytes->size()) {
    png_error(png, "short");
  }
  std::copy_n(source->bytes->data() + source->at, length, reinterpret_cast<char*>(out));
  source->at += length;
}

ReadBack ReadPng(const std::string& bytes) {
  ReadBack result;
  Source source{&bytes, 0};
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(reader);
  std::vector<png_byte> row;
  // A decoding error jumps back here, and a fresh ReadBack with `ok` false replaces whatever had
  // been gathered.
  if (setjmp(png_jmpbuf(reader))) {
    png_destroy_read_struct(&reader, &info, nullptr);
    return ReadBack{};
  }
  png_set_read_fn(reader, &source, ReadFromString);
  png_read_info(reader, info);
  png_get_IHDR(reader, info, &result.width, &result.height, &result.bitDepth, &result.colourType,
               nullptr, nullptr, nullptr);
  png_colorp palette = nullptr;
  int count = 0;
  if (png_get_PLTE(reader, info, &palette, &count) != 0) {
    // The palette belongs to `info`, so it is copied before that is destroyed.
    result.palette.assign(palette, palette + count);
  }
  // Unpacks the four-bit pixels to one byte each, which makes a row exactly `width` bytes and
  // comparable with the canvas.
  png_set_packing(reader);
  row.resize(result.width);
  for (png_uint_32 y = 0; y < result.height; ++y) {
    png_read_row(reader, row.data(), nullptr);
    result.pixels.insert(result.pixels.end(), row.begin(), row.end());
  }
  png_read_end(reader, nullptr);
  png_destroy_read_struct(&reader, &info, nullptr);
  result.ok = true;
  return result;
}

TEST(WriteCanvasPng, ReadsBackPixelForPixelWithThePcPalette) {
  common::ScratchDir scratch;
  ASSERT_TRUE(scratch.Ready());
  for (int height : {EgaHeight, VgaHeight}) {
    SCOPED_TRACE(height);
    Canvas canvas(height);
    for (int c = 0; c < 16; ++c) {
      // Each colour gets its own 40-pixel strip, crossed from top to bottom: colour 0 spans x 0 to
      // 39 and colour 15 spans 600 to 639.
      canvas.Line(static_cast<float>(c * 40), 0, static_cast<float>(c * 40 + 39),
                  static_cast<float>(height - 1), c);
    }
    canvas.Circle(320, 175, 50, 14);
    canvas.PrintText(1, 1, 12, "Hi");
    BitmapFont font;
    font.height = canvas.CellHeight();
    // Sets all eight pixels in row 3 of the H, so the text leaves a mark at a known place.
    font.glyphs['H'][3] = 0xff;
    std::string error;
    ASSERT_TRUE(WriteCanvasPng("GRAPH01.PNG", canvas, &font, &error)) << error;
    const ReadBack png = ReadPng(common::ReadText("GRAPH01.PNG"));
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(640u, png.width);
    EXPECT_EQ(static_cast<png_uint_32>(height), png.height);
    EXPECT_EQ(4, png.bitDepth);
    EXPECT_EQ(PNG_COLOR_TYPE_PALETTE, png.colourType);
    ASSERT_EQ(16u, png.palette.size());
    for (size_t i = 0; i < 16; ++i) {
      EXPECT_EQ(PcPalette[i], (Rgb{png.palette[i].red, png.palette[i].green, png.palette[i].blue}));
    }
    EXPECT_EQ(canvas.ComposedPixels(&font), png.pixels);
    // The H in the first cell covers x 0 to 7, so x 5 in pixel row 3 (index 1925) must have the
    // text's colour 12. This catches a text missing from both sides of the comparison above.
    EXPECT_EQ(12, png.pixels[3 * 640 + 5]);
  }
}

TEST(EncodeIndexedPng, RefusesSizesThatDoNotMatch) {
  std::string png = "old", error;
  EXPECT_FALSE(EncodeIndexedPng(std::vector<uint8_t>(10), 640, 350, &png, &error));
  // No pixels do match 0 x 0, so only the test for positive sizes can refuse this one.
  EXPECT_FALSE(EncodeIndexedPng({}, 0, 0, &png, &error));
  EXPECT_EQ("old", png);
  EXPECT_FALSE(error.empty());
}

TEST(WriteCanvasPng, AFailedWriteLeavesNoFile) {
  common::ScratchDir scratch;
  ASSERT_TRUE(scratch.Ready());
  std::string error;
  // A null font is allowed here: the drawing is encoded without texts, and the failure comes from
  // the missing folder.
  EXPECT_FALSE(WriteCanvasPng("no-such-folder/GRAPH01.PNG", Canvas(), nullptr, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace toolkit
