// The cell buffer and cursor rules shared by the terminal and in-memory consoles.
#include "toolkit/console.h"

#include <algorithm>

namespace toolkit {
namespace {

// Code page 437 as Unicode; 0 shows as a blank, 32..126 are ASCII.
constexpr char32_t LowGlyphs[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// 129 characters for codes 127 to 255, plus the literal's closing zero.
constexpr char32_t HighGlyphs[130] =
    U"\u2302"  // 127
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// Three bytes are the longest form needed, as the glyph tables hold nothing above U+FFFF. U+2554
// becomes E2 95 94.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t code) {
  if (code < 32) {
    return LowGlyphs[code];
  }
  if (code < 127) {
    return code;
  }
  return HighGlyphs[code - 127];
}

int UnicodeToCp437(char32_t c) {
  if (c >= 32 && c < 127) {
    return static_cast<int>(c);
  }
  // Code 0 is left out because it shows as a blank, which already maps to 32.
  for (int code = 1; code < 256; ++code) {
    if (Cp437ToUnicode(static_cast<uint8_t>(code)) == c) {
      return code;
    }
  }
  return -1;
}

std::string Cp437ToUtf8(std::string_view codes) {
  std::string out;
  for (char c : codes) {
    // Plain char may be signed, so without the cast a code such as 0xC9 could turn negative.
    AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  }
  return out;
}

Console::Console() = default;

void Console::SetColour(int fg, int bg) {
  // % keeps the sign in C++, so 32 is added before the second %: -1 becomes 31.
  fg_ = ((fg % 32) + 32) % 32;
  // Backgrounds end up in 0..7: 11 becomes 3 and -1 becomes 7.
  bg_ = ((bg % 16) + 16) % 8;
}

void Console::SetForeground(int fg) { fg_ = ((fg % 32) + 32) % 32; }

void Console::Locate(int row, int column) {
  row_ = std::clamp(row, 1, ScreenRows);
  column_ = std::clamp(column, 1, ScreenColumns);
  // Moving the cursor drops a waiting wrap, so a caller can fill row 25 to column 80 and go
  // elsewhere without scrolling.
  pendingWrap_ = false;
}

void Console::PutChar(uint8_t code) {
  // The wrap waits for the next character: filling column 80 leaves the cursor there, and only an
  // 81st character starts a new row.
  if (pendingWrap_) {
    NewLine();
  }
  Cell& cell = cells_[static_cast<size_t>(row_ - 1)][static_cast<size_t>(column_ - 1)];
  cell.ch = code;
  cell.fg = static_cast<uint8_t>(fg_ & 15);
  cell.bg = static_cast<uint8_t>(bg_);
  // Foregrounds 16 to 31 are the 16 colours blinking: 30 is stored as colour 14 with blink set.
  cell.blink = fg_ >= 16;
  if (column_ < ScreenColumns) {
    ++column_;
  } else {
    pendingWrap_ = true;
  }
}

void Console::Print(std::string_view codes) {
  for (char c : codes) {
    PutChar(static_cast<uint8_t>(c));
  }
}

void Console::NewLine() {
  // Cancelled first, so a line end after a full row moves down one row, not two.
  pendingWrap_ = false;
  column_ = 1;
  if (row_ < ScreenRows) {
    ++row_;
    return;
  }
  // The top row moves to the end, where it is blanked in the current colours; the cursor stays on
  // the last row.
  std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
  Cell blank;
  blank.fg = static_cast<uint8_t>(fg_ & 15);
  blank.bg = static_cast<uint8_t>(bg_);
  cells_.back().fill(blank);
}

void Console::Clear() {
  Cell blank;
  blank.fg = static_cast<uint8_t>(fg_ & 15);
  blank.bg = static_cast<uint8_t>(bg_);
  for (auto& row : cells_) {
    row.fill(blank);
  }
  // Going through Locate also drops a waiting wrap, which would otherwise push the first character
  // to row 2.
  Locate(1, 1);
}

// Positions off the screen give the nearest edge cell. The reference points into the live buffer,
// so later printing changes what it shows.
const Cell& Console::CellAt(int row, int column) const {
  return cells_[static_cast<size_t>(std::clamp(row, 1, ScreenRows) - 1)]
               [static_cast<size_t>(std::clamp(column, 1, ScreenColumns) - 1)];
}

std::string Console::RowText(int row) const {
  std::string text;
  for (int c = 1; c <= ScreenColumns; ++c) {
    text.push_back(static_cast<char>(CellAt(row, c).ch));
  }
  return text;
}

// The base version never calls the picture function; it only waits for a key and returns it.
std::string Console::ShowPicture(const std::function<std::string(const PictureSpace&)>&) {
  return ReadKey();
}

std::string Console::Dump() const {
  std::string out;
  for (int r = 1; r <= ScreenRows; ++r) {
    char label[8];
    // Row numbers have two digits, so row 7 is labelled "07|" and the rows line up.
    label[0] = static_cast<char>('0' + r / 10);
    label[1] = static_cast<char>('0' + r % 10);
    label[2] = '|';
    label[3] = 0;
    out += label;
    out += Cp437ToUtf8(RowText(r));
    out += "|\n";
  }
  return out;
}

}  // namespace toolkit
