// The full-screen text reader.
#include "toolkit/text_pages.h"

#include <algorithm>

#include "common/number_text.h"
#include "toolkit/box.h"

namespace toolkit {
namespace {

// The bottom row is kept for the help line; page steps and the last page are counted from this
// number too.
constexpr int PageRows = ScreenRows - 1;

void DrawPage(Console& console, const std::vector<std::string>& lines, int first,
              const std::string& help) {
  console.SetColour(11, 1);
  for (int r = 0; r < PageRows; ++r) {
    const size_t at = static_cast<size_t>(first + r);
    std::string text = at < lines.size() ? common::PrintableText(lines[at]) : std::string();
    // Every row is printed at full width, even past the last line, so nothing of the page before
    // stays visible.
    text.resize(ScreenColumns, ' ');
    console.Locate(r + 1, 1);
    console.Print(text);
  }
  // Cut first, because the unsigned subtraction below would wrap for a longer help text. A help of
  // 20 characters gets a pad of 30.
  std::string bottom = help.substr(0, ScreenColumns);
  const size_t pad = (ScreenColumns - bottom.size()) / 2;
  bottom = std::string(pad, ' ') + bottom;
  bottom.resize(ScreenColumns, ' ');
  console.SetColour(15, 0);
  console.Locate(ScreenRows, 1);
  console.Print(bottom);
}

}  // namespace

void ShowTextPages(Console& console, const std::vector<std::string>& lines,
                   const std::string& help) {
  // Must be taken before the first page is drawn, since DrawAgain puts these cells back at the
  // end.
  const CoveredCells covered(console, 1, ScreenRows);
  const bool cursor = console.CursorVisible();
  console.ShowCursor(false);
  const int lastFirst = std::max(0, static_cast<int>(lines.size()) - PageRows);
  int first = 0;
  for (;;) {
    DrawPage(console, lines, first, help);
    const std::string key = console.ReadKey();
    if (key == std::string(1, KeyEsc) || key == std::string(1, KeyEnter)) {
      break;
    }
    // Scrolling keys come as two bytes, a zero and a code.
    if (key.size() != 2 || key[0] != '\0') {
      continue;
    }
    switch (key[1]) {
      case KeyUp:
        --first;
        break;
      case KeyDown:
        ++first;
        break;
      case KeyPgUp:
        first -= PageRows;
        break;
      case KeyPgDn:
        first += PageRows;
        break;
      case KeyHome:
        first = 0;
        break;
      case KeyEnd:
        first = lastFirst;
        break;
      default:
        break;
    }
    // The cases above may overshoot: with 30 lines, PgDn from 1 gives 25 and ends at 6.
    first = std::clamp(first, 0, lastFirst);
  }
  covered.DrawAgain(console);
  console.ShowCursor(cursor);
}

}  // namespace toolkit
