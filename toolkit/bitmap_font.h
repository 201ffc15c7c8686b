// The cell fonts of the graphics screens: PC character set bitmaps, 8 pixels wide and 14 or
// 16 rows high, read from the console fonts of the console-data package. The parser is pure;
// LoadCellFont is the only part that opens files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

constexpr int GlyphWidth = 8;
constexpr int MaxGlyphRows = 16;
constexpr int FontGlyphs = 256;

// The folder the console-data package puts its fonts in.
inline constexpr const char* ConsoleFontFolder = "/usr/share/consolefonts";

// 256 glyphs of `height` rows; each row is one byte, its top bit the leftmost pixel. Glyph
// index = PC character code. Rows at and past `height` are 0.
struct BitmapFont {
  int height = 0;
  std::array<std::array<uint8_t, MaxGlyphRows>, FontGlyphs> glyphs{};

  // True when pixel (x 0..7, y 0..height-1) of glyph `code` is set; false outside.
  bool PixelSet(uint8_t code, int x, int y) const;
};

// Reads a PSF1 font (magic 36 04, mode, height, then 256 or 512 glyphs of `height` bytes)
// from its uncompressed bytes, keeping the first 256 glyphs. Heights 1..16 only. On failure
// returns false, sets `*error` to one line and leaves `*font` untouched.
bool ParsePsf1(std::string_view bytes, BitmapFont* font, std::string* error);

// The 14-row font with the PC character set: `cp865` (the code page 865 font of 14 rows)
// with glyphs 155, 157 and 175, where that code page differs from the PC set, taken from
// `pc16` (the PC set in 16 rows) without its first and last rows.
BitmapFont PcFontFrom865(const BitmapFont& cp865, const BitmapFont& pc16);

// Loads the PC character set font of `height` 14 or 16 rows from `folder`:
// default8x16.psf.gz for 16 rows; cp865-8x14.psf.gz patched from it for 14 rows. The files
// may also lie there uncompressed (without ".gz"). On failure (a file missing or not a PSF1
// font of that height, another height asked for) returns false, sets `*error` to one line
// naming the file and leaves `*font` untouched.
bool LoadCellFont(int height, const std::string& folder, BitmapFont* font, std::string* error);

}  // namespace toolkit
