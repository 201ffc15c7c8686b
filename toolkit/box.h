// Framed boxes, cleared rectangles and the separator line under a title: the frame of every
// menu and form.
#pragma once

#include <vector>

#include "toolkit/console.h"

namespace toolkit {

// Draws a double-line frame from (left, top) to (right, bottom), cells counted from 1, in
// colour 15 on `bg`, and blanks the inside in `bg`. With fg == bg it draws no frame and
// paints the rectangle blank in colour fg on fg (11 on 11 restores the cyan screen).
// Arguments are rounded to whole cells (halves to even) and not checked. The bottom row
// never ends a line, so a box on row 25 does not scroll. The colour is left as last set
// (15 on bg for a frame, fg on fg for a clearing).
void DrawBox(Console& console, float fg, float bg, float left, float top, float right,
             float bottom);

// Draws the separator under a title line: character 204, `ruleLength` times character 205,
// character 185, in colour 15 on the current background, from (row, left), and ends the
// line. A box from left to right takes a ruleLength of right - left - 1.
void DrawSeparatorLine(Console& console, float left, float row, int ruleLength);

// The cells of rows `top` to `bottom`, columns `left` to `right` (all 80 when not given),
// with the cursor and the colour, taken before a box, menu or note covers them and drawn
// again once it closes, so that nothing of it stays behind.
class CoveredCells {
 public:
  CoveredCells(const Console& console, int top, int bottom, int left = 1,
               int right = ScreenColumns);
  void DrawAgain(Console& console) const;
  // Draws again only the kept cells outside the rectangle from (left, top) to (right,
  // bottom): what a closed menu left outside the area its screen clears.
  void DrawAgainOutside(Console& console, int left, int top, int right, int bottom) const;

 private:
  int top_, left_;
  std::vector<std::vector<Cell>> rows_;
  int row_, column_, fg_, bg_;
};

// The nearest whole number to `x`, halves to even: how every coordinate and colour given
// as a real becomes a cell or a colour number.
int CellOf(float x);

}  // namespace toolkit
