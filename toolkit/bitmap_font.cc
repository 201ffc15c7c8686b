// PSF1 console fonts as PC character set cell fonts.
#include "toolkit/bitmap_font.h"

#include <zlib.h>

namespace toolkit {
namespace {

constexpr uint8_t Psf1Magic0 = 0x36;
constexpr uint8_t Psf1Magic1 = 0x04;
constexpr uint8_t Psf1Mode512 = 0x01;
constexpr int Psf1HeaderSize = 4;
// A console font file is a few kilobytes; anything far larger is no font of ours.
constexpr size_t MaxFontFileBytes = 1 << 20;

// The code page 865 characters that differ from the PC set: o with stroke for the cent
// sign, O with stroke for the yen sign, and the currency sign for the right guillemet.
constexpr uint8_t Cp865Differences[] = {155, 157, 175};

// The whole file at `path`, through zlib, which reads gzip and plain files alike.
bool ReadFontFile(const std::string& path, std::string* bytes) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) {
    return false;
  }
  std::string text;
  char buffer[8192];
  bool ok = true;
  for (;;) {
    // gzread returns a negative number on an error and 0 at the end of the data. Both leave the
    // loop by break, so that gzclose below runs on every path.
    int got = gzread(file, buffer, sizeof buffer);
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) {
      break;
    }
    text.append(buffer, static_cast<size_t>(got));
    // The limit counts unpacked bytes, so a small gzip file that expands far is stopped too, at
    // most one buffer past the limit.
    if (text.size() > MaxFontFileBytes) {
      ok = false;
      break;
    }
  }
  gzclose(file);
  // The caller's string changes only after a complete read.
  if (ok) {
    *bytes = std::move(text);
  }
  return ok;
}

bool LoadPsf1File(const std::string& folder, const std::string& name, int height, BitmapFont* font,
                  std::string* error) {
  std::string bytes;
  // The packed file is tried first, then the plain one. `path` keeps the name that was read, so
  // later messages point to the right file.
  std::string path = folder + "/" + name + ".gz";
  if (!ReadFontFile(path, &bytes)) {
    path = folder + "/" + name;
    if (!ReadFontFile(path, &bytes)) {
      *error = folder + "/" + name + ".gz: font not found (it comes with console-data)";
      return false;
    }
  }
  BitmapFont read;
  std::string why;
  if (!ParsePsf1(bytes, &read, &why)) {
    *error = path + ": " + why;
    return false;
  }
  // PcFontFrom865 relies on fonts of 14 and 16 rows, so a valid font of another height is refused
  // here.
  if (read.height != height) {
    *error = path + ": glyphs of " + std::to_string(read.height) + " rows, not " +
             std::to_string(height);
    return false;
  }
  *font = read;
  return true;
}

}  // namespace

bool BitmapFont::PixelSet(uint8_t code, int x, int y) const {
  if (x < 0 || x >= GlyphWidth || y < 0 || y >= height) {
    return false;
  }
  // The leftmost pixel is the highest bit: x = 0 tests 0x80 and x = 3 tests 0x10.
  return (glyphs[code][static_cast<size_t>(y)] & (0x80 >> x)) != 0;
}

bool ParsePsf1(std::string_view bytes, BitmapFont* font, std::string* error) {
  // The size is tested first, so the four header bytes exist before they are read. The casts
  // matter because char may be signed.
  if (bytes.size() < Psf1HeaderSize || static_cast<uint8_t>(bytes[0]) != Psf1Magic0 ||
      static_cast<uint8_t>(bytes[1]) != Psf1Magic1) {
    *error = "not a PSF1 font";
    return false;
  }
  const int mode = static_cast<uint8_t>(bytes[2]);
  const int height = static_cast<uint8_t>(bytes[3]);
  if (height < 1 || height > MaxGlyphRows) {
    *error = "glyphs of " + std::to_string(height) + " rows, at most 16 are used";
    return false;
  }
  const size_t glyphCount = (mode & Psf1Mode512) != 0 ? 512 : 256;
  // All glyphs announced must be present, even those not copied: 256 glyphs of 14 rows need 4 +
  // 3584 = 3588 bytes. This keeps the index in the loop below within the text.
  if (bytes.size() < Psf1HeaderSize + glyphCount * static_cast<size_t>(height)) {
    *error = "the font ends before its last glyph";
    return false;
  }
  BitmapFont read;
  read.height = height;
  for (size_t code = 0; code < FontGlyphs; ++code) {
    for (int row = 0; row < height; ++row) {
      // Glyphs lie one after another, one byte per row: row 2 of code 65 in a 16-row font is byte
      // 4 + 65 * 16 + 2 = 1046.
      read.glyphs[code][static_cast<size_t>(row)] = static_cast<uint8_t>(
          bytes[Psf1HeaderSize + code * static_cast<size_t>(height) + static_cast<size_t>(row)]);
    }
  }
  *font = read;
  return true;
}

// Starts from the code page 865 font and replaces only the differing characters. Row r takes row r
// + 1 of the taller glyph, so a 14-row cell gets rows 1 to 14 of 16 and loses the top and bottom
// rows. The second loop condition keeps the source row inside `pc16`.
BitmapFont PcFontFrom865(const BitmapFont& cp865, const BitmapFont& pc16) {
  BitmapFont font = cp865;
  for (uint8_t code : Cp865Differences) {
    for (int row = 0; row < font.height && row + 1 < pc16.height; ++row) {
      font.glyphs[code][static_cast<size_t>(row)] = pc16.glyphs[code][static_cast<size_t>(row + 1)];
    }
  }
  return font;
}

bool LoadCellFont(int height, const std::string& folder, BitmapFont* font, std::string* error) {
  BitmapFont pc16;
  if (height != 14 && height != 16) {
    *error = "cell fonts have 14 or 16 rows, not " + std::to_string(height);
    return false;
  }
  // Both heights need this font: 16 returns it as it is, and 14 borrows the replaced characters
  // from it. `*font` is written only after every load has succeeded.
  if (!LoadPsf1File(folder, "default8x16.psf", 16, &pc16, error)) {
    return false;
  }
  if (height == 16) {
    *font = pc16;
    return true;
  }
  BitmapFont cp865;
  if (!LoadPsf1File(folder, "cp865-8x14.psf", 14, &cp865, error)) {
    return false;
  }
  *font = PcFontFrom865(cp865, pc16);
  return true;
}

}  // namespace toolkit
