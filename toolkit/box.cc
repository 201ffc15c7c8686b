// Boxes and separator lines.
#include "toolkit/box.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace toolkit {

// Paints frames, blank rectangles and separator lines by printing strings of PC character codes at
// located cells, and keeps copies of cells so that what a box covered can be put back. Real
// coordinates and colours pass through one rounding, so in the default rounding mode 2.5 becomes 2
// and 3.5 becomes 4. A CoveredCells object must be made before the covering box is drawn, because
// its constructor reads the cells, cursor and colour at that moment and drawing again only replays
// them.
int CellOf(float x) { return static_cast<int>(std::nearbyint(x)); }

namespace {

std::string Repeat(int count, char c) {
  // A negative count cast to size_t would ask for a huge string, so it gives an empty one.
  return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}

// One edge of a box: `first`, `count` times `fill`, `last`.
std::string Edge(char first, int count, char fill, char last) {
  std::string edge(1, first);
  edge += Repeat(count, fill);
  edge.push_back(last);
  return edge;
}

}  // namespace

void DrawBox(Console& console, float fg, float bg, float left, float top, float right,
             float bottom) {
  const int fgColour = CellOf(fg);
  const int bgColour = CellOf(bg);
  const int l = CellOf(left);
  const int t = CellOf(top);
  const int r = CellOf(right);
  const int b = CellOf(bottom);
  if (fgColour == bgColour) {
    // Clearing: no line is ended, so rows 24 and 25 can be cleared without scrolling.
    console.SetColour(fgColour, fgColour);
    for (int row = t; row <= b; ++row) {
      console.Locate(row, l);
      console.Print(Repeat(r - l + 1, ' '));
    }
    return;
  }
  // The frame is always bright white; fg only selects framing over clearing.
  console.SetColour(15, bgColour);
  console.Locate(t, l);
  console.Print(Edge('\xc9', r - l - 1, '\xcd', '\xbb'));
  console.NewLine();
  const std::string side = Edge('\xba', r - l - 1, ' ', '\xba');
  // The top and bottom rows are left out: a box from row 5 to row 8 gets sides on rows 6 and 7
  // only.
  for (int row = t + 1; row <= b - 1; ++row) {
    console.Locate(row, l);
    console.Print(side);
    console.NewLine();
  }
  // The bottom edge ends no line: a box reaching row 25 must not scroll the screen.
  console.Locate(b, l);
  console.Print(Edge('\xc8', r - l - 1, '\xcd', '\xbc'));
}

void DrawSeparatorLine(Console& console, float left, float row, int ruleLength) {
  console.SetForeground(15);
  console.Locate(CellOf(row), CellOf(left));
  console.Print(Edge('\xcc', ruleLength, '\xcd', '\xb9'));
  console.NewLine();
}

// The start is raised to 1 before it is stored, so the first saved cell always belongs to (top_,
// left_): with top -2 it is row 1.
CoveredCells::CoveredCells(const Console& console, int top, int bottom, int left, int right)
    : top_(std::max(1, top)),
      left_(std::max(1, left)),
      row_(console.CursorRow()),
      column_(console.CursorColumn()),
      fg_(console.Foreground()),
      bg_(console.Background()) {
  const int lastRow = std::min(bottom, ScreenRows);
  const int lastColumn = std::min(right, ScreenColumns);
  for (int row = top_; row <= lastRow; ++row) {
    std::vector<Cell>& saved = rows_.emplace_back();
    for (int column = left_; column <= lastColumn; ++column) {
      saved.push_back(console.CellAt(row, column));
    }
  }
}

// No cell lies in a rectangle that ends at -1 and starts at 0, so nothing is skipped.
void CoveredCells::DrawAgain(Console& console) const { DrawAgainOutside(console, 0, 0, -1, -1); }

void CoveredCells::DrawAgainOutside(Console& console, int left, int top, int right,
                                    int bottom) const {
  for (size_t r = 0; r < rows_.size(); ++r) {
    const int row = top_ + static_cast<int>(r);
    for (size_t c = 0; c < rows_[r].size(); ++c) {
      const int column = left_ + static_cast<int>(c);
      if (row >= top && row <= bottom && column >= left && column <= right) {
        continue;
      }
      const Cell& cell = rows_[r][c];
      console.Locate(row, column);
      // Blinking travels as 16 added to the foreground: a blinking 14 is set as 30.
      console.SetColour(cell.fg + (cell.blink ? 16 : 0), cell.bg);
      console.Print(std::string(1, static_cast<char>(cell.ch)));
    }
  }
  // Restored last, since the loop has moved the cursor and changed the colour.
  console.SetColour(fg_, bg_);
  console.Locate(row_, column_);
}

}  // namespace toolkit
