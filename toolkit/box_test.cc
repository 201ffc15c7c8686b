/*
 * Draws boxes and separators on an in-memory console and reads characters and colours back. Each
 * test has its own console, so no cursor or colour carries over. RowText gives a string indexed
 * from 0 while CellAt counts from 1, so column c of a row is at index c - 1.
 */
#include "toolkit/box.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/memory_console.h"

namespace toolkit {
namespace {

TEST(DrawBox, FramedBoxHasDoubleEdgesAndBlankInterior) {
  MemoryConsole console;
  DrawBox(console, 11, 1, 1, 2, 35, 18);
  // Columns 1 to 35 leave 35 - 1 - 1 = 33 cells between the corners.
  const std::string top = console.RowText(2);
  EXPECT_EQ('\xc9', top[0]);
  EXPECT_EQ(std::string(33, '\xcd'), top.substr(1, 33));
  EXPECT_EQ('\xbb', top[34]);
  EXPECT_EQ(' ', top[35]);  // nothing beyond the right edge
  const std::string bottom = console.RowText(18);
  EXPECT_EQ(std::string(1, '\xc8') + std::string(33, '\xcd') + "\xbc", bottom.substr(0, 35));
  for (int row = 3; row <= 17; ++row) {
    SCOPED_TRACE(row);
    const std::string text = console.RowText(row);
    EXPECT_EQ(std::string(1, '\xba') + std::string(33, ' ') + "\xba", text.substr(0, 35));
  }
  for (int row = 2; row <= 18; ++row) {
    for (int column = 1; column <= 35; ++column) {
      const Cell& cell = console.CellAt(row, column);
      // The box was asked for in 11, yet frame and blanks alike carry 15.
      ASSERT_EQ(15, cell.fg) << row << "," << column;
      ASSERT_EQ(1, cell.bg) << row << "," << column;
    }
  }
  EXPECT_EQ(0, console.CellAt(1, 1).bg);  // row above untouched
  EXPECT_EQ(0, console.CellAt(19, 1).bg);
  EXPECT_EQ(15, console.Foreground());
  EXPECT_EQ(1, console.Background());
}

TEST(DrawBox, EqualColoursClearToCyanWithoutFrame) {
  MemoryConsole console;
  console.SetColour(7, 0);
  console.Clear();
  console.Locate(10, 30);
  // This text lies inside the rectangle cleared next, so it must vanish.
  console.Print("old text");
  DrawBox(console, 11, 11, 20, 6, 66, 24);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const Cell& cell = console.CellAt(row, column);
      const bool inside = row >= 6 && row <= 24 && column >= 20 && column <= 66;
      ASSERT_EQ(' ', cell.ch) << row << "," << column;
      // Backgrounds are folded to 0..7, so colour 11 is stored as 3.
      ASSERT_EQ(inside ? 3 : 0, cell.bg) << row << "," << column;
    }
  }
}

TEST(DrawBox, BoxOnRow25DoesNotScroll) {
  MemoryConsole console;
  console.Locate(1, 1);
  console.Print("first row");
  // The corner fills the last cell of the screen; ending that line would scroll the first row
  // away.
  DrawBox(console, 15, 4, 1, 21, 80, 25);
  EXPECT_EQ("first row", console.RowText(1).substr(0, 9));
  EXPECT_EQ(201, console.CellAt(21, 1).ch);
  EXPECT_EQ(188, console.CellAt(25, 80).ch);
  // Both rows are printed to column 80, where a further character or line end on row 25 would
  // scroll.
  DrawBox(console, 11, 11, 1, 24, 80, 25);
  EXPECT_EQ("first row", console.RowText(1).substr(0, 9));
  EXPECT_EQ(3, console.CellAt(25, 80).bg);
}

TEST(DrawBox, RealCoordinatesRoundHalfToEven) {
  MemoryConsole console;
  // 2.5 -> 2, 5.5 -> 6, 3.4 -> 3, 4.6 -> 5; colour 1.5 -> 2.
  DrawBox(console, 0, 1.5f, 2.5f, 3.4f, 5.5f, 4.6f);
  // CellAt takes the row first, DrawBox the column: left 2, top 3, right 6, bottom 5.
  EXPECT_EQ(201, console.CellAt(3, 2).ch);
  EXPECT_EQ(187, console.CellAt(3, 6).ch);
  EXPECT_EQ(200, console.CellAt(5, 2).ch);
  EXPECT_EQ(2, console.CellAt(5, 2).bg);
}

TEST(DrawSeparatorLine, DrawsAcrossTheSideLinesInWhite) {
  MemoryConsole console;
  DrawBox(console, 11, 2, 10, 5, 20, 9);
  // The box spans columns 10 to 20, so the rule is 20 - 10 - 1 = 9 long.
  DrawSeparatorLine(console, 10, 7, 9);
  EXPECT_EQ(std::string(1, '\xcc') + std::string(9, '\xcd') + "\xb9",
            console.RowText(7).substr(9, 11));
  EXPECT_EQ(15, console.CellAt(7, 10).fg);
  // Only the foreground is set for the separator, so the box's background 2 carries on.
  EXPECT_EQ(2, console.CellAt(7, 15).bg);
  EXPECT_EQ(8, console.CursorRow());
  EXPECT_EQ(1, console.CursorColumn());
}

}  // namespace
}  // namespace toolkit
