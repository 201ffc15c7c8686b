/*
 * Checks font parsing, pixel lookup, the patched 14-row font and the loader. Most tests run on
 * fonts that Psf1 builds in memory, where a byte follows from its glyph and row number, so
 * expected values are worked out rather than stored. The two loader tests go through files: one
 * compares the installed fonts and is skipped where the 16-row font can't be loaded, the other
 * provokes refusals.
 */
#include "toolkit/bitmap_font.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace toolkit {
namespace {

// A PSF1 font of `count` glyphs of `height` rows; glyph g row r holds g + r.
std::string Psf1(int mode, int height, int count) {
  // The braces list single characters, so a mode or height of 0 stays in the header as a byte
  // instead of ending a literal.
  std::string bytes = {'\x36', '\x04', static_cast<char>(mode), static_cast<char>(height)};
  for (int g = 0; g < count; ++g) {
    for (int r = 0; r < height; ++r) {
      bytes.push_back(static_cast<char>(g + r));
    }
  }
  return bytes;
}

TEST(ParsePsf1, ReadsTheFirst256GlyphsOrRefuses) {
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
  };
  const Case cases[] = {
      {"256 glyphs of 14 rows", Psf1(0, 14, 256), true},
      {"512 glyphs, the first 256 kept", Psf1(1, 16, 512), true},
      {"too short for its header", std::string("\x36\x04", 2), false},
      {"wrong magic", "\x37\x04\x00\x0e" + std::string(14 * 256, '\0'), false},
      {"one byte short of the last glyph", Psf1(0, 14, 256).substr(0, 4 + 14 * 256 - 1), false},
      {"512-glyph mode with 256 glyphs", Psf1(1, 16, 256), false},
      {"rows of 0", Psf1(0, 0, 256), false},
      {"rows of 17", Psf1(0, 17, 256), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BitmapFont font;
    // A parsed height is at most 16, so 99 shows whether a refused font was written to.
    font.height = 99;
    std::string error;
    EXPECT_EQ(c.ok, ParsePsf1(c.bytes, &font, &error));
    if (c.ok) {
      EXPECT_EQ(static_cast<uint8_t>(c.bytes[3]), font.height);
      EXPECT_EQ(65 + 2, font.glyphs[65][2]);
      // Row 1 of glyph 255 holds 256 cut to one byte, which is 0; adding 256 makes up for the
      // wrap.
      EXPECT_EQ(255 + 1, font.glyphs[255][1] + 256);
    } else {
      EXPECT_EQ(99, font.height);
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(BitmapFont, PixelSetReadsTheTopBitAsTheLeftmostPixel) {
  BitmapFont font;
  font.height = 2;
  // 0x81 has the top and bottom bits set: pixels 0 and 7 of row 1, with nothing between.
  font.glyphs[7][1] = 0x81;
  EXPECT_TRUE(font.PixelSet(7, 0, 1));
  EXPECT_TRUE(font.PixelSet(7, 7, 1));
  EXPECT_FALSE(font.PixelSet(7, 1, 1));
  EXPECT_FALSE(font.PixelSet(7, 0, 0));
  EXPECT_FALSE(font.PixelSet(7, 0, 2));  // below the glyph's height
  EXPECT_FALSE(font.PixelSet(7, 8, 1));
}

TEST(PcFontFrom865, TakesTheThreeDifferingGlyphsFromTheTallFontWithoutItsEdgeRows) {
  BitmapFont cp865;
  std::string error;
  ASSERT_TRUE(ParsePsf1(Psf1(0, 14, 256), &cp865, &error));
  BitmapFont pc16;
  ASSERT_TRUE(ParsePsf1(Psf1(0, 16, 256), &pc16, &error));
  // Every 16-row glyph now holds its row number plus 100, so a value tells which row was copied.
  // Target row 0 must be 101 (source row 1) and row 13 must be 114; 100 and 115 are the dropped
  // edges.
  for (int g = 0; g < 256; ++g) {
    for (int r = 0; r < 16; ++r) {
      pc16.glyphs[static_cast<size_t>(g)][static_cast<size_t>(r)] = static_cast<uint8_t>(100 + r);
    }
  }
  const BitmapFont font = PcFontFrom865(cp865, pc16);
  EXPECT_EQ(14, font.height);
  for (int code : {155, 157, 175}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(101, font.glyphs[static_cast<size_t>(code)][0]);
    EXPECT_EQ(114, font.glyphs[static_cast<size_t>(code)][13]);
    EXPECT_EQ(0, font.glyphs[static_cast<size_t>(code)][14]);
  }
  // Glyph 156 lies between two replaced ones and must stay as it was.
  EXPECT_EQ(cp865.glyphs[156], font.glyphs[156]);
  EXPECT_EQ(cp865.glyphs['A'], font.glyphs['A']);
}

// The installed console fonts, read through the loader, against the files' own bytes.
TEST(LoadCellFont, ReadsTheInstalledConsoleFonts) {
  BitmapFont font16, font14;
  std::string error;
  if (!LoadCellFont(16, ConsoleFontFolder, &font16, &error)) {
    GTEST_SKIP() << error;
  }
  ASSERT_TRUE(LoadCellFont(14, ConsoleFontFolder, &font14, &error)) << error;
  EXPECT_EQ(16, font16.height);
  EXPECT_EQ(14, font14.height);
  // An upper-case A has its widest row in the lower half and empty top and bottom rows.
  EXPECT_EQ(0, font16.glyphs['A'][0]);
  EXPECT_NE(0, font16.glyphs['A'][8]);
  EXPECT_NE(0, font14.glyphs['A'][7]);
  // Rows 0..13 of the short glyph are rows 1..14 of the tall one.
  for (int r = 0; r < 14; ++r) {
    EXPECT_EQ(font16.glyphs[155][static_cast<size_t>(r + 1)],
              font14.glyphs[155][static_cast<size_t>(r)]);
  }
  // The PC set's 155 (the cent sign) is not the 865 one (o with a stroke).
  gzFile raw = gzopen((std::string(ConsoleFontFolder) + "/cp865-8x14.psf.gz").c_str(), "rb");
  ASSERT_NE(nullptr, raw);
  // A 4-byte header and 256 glyphs of 14 rows make 3588 bytes.
  std::string bytes(4 + 256 * 14, '\0');
  EXPECT_EQ(static_cast<int>(bytes.size()),
            gzread(raw, bytes.data(), static_cast<unsigned>(bytes.size())));
  gzclose(raw);
  BitmapFont cp865;
  ASSERT_TRUE(ParsePsf1(bytes, &cp865, &error));
  // Read without the loader, this font still has its own glyph 155, so a difference shows that the
  // replacement took place.
  EXPECT_NE(cp865.glyphs[155], font14.glyphs[155]);
  EXPECT_EQ(cp865.glyphs['A'], font14.glyphs['A']);
}

TEST(LoadCellFont, NamesTheMissingFileAndRefusesOtherHeights) {
  BitmapFont font;
  std::string error;
  EXPECT_FALSE(LoadCellFont(16, "/nonexistent-folder", &font, &error));
  EXPECT_NE(std::string::npos, error.find("default8x16.psf")) << error;
  EXPECT_NE(std::string::npos, error.find("console-data")) << error;
  EXPECT_FALSE(LoadCellFont(8, ConsoleFontFolder, &font, &error));
  // Neither refusal may touch the font, so its height is still the default.
  EXPECT_EQ(0, font.height);
}

}  // namespace
}  // namespace toolkit
