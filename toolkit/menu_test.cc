/*
 * Drives the menus through a MemoryConsole: keys are queued first, the menu runs until one of them
 * ends it, and then the screen cells, the selection and slots.LastKey are checked. Cases that
 * check only the drawing set LastKey to DisplayOnlyKey, so that no key is needed. The fixture's
 * helpers share one console, slots and selection, while the last test calls DrawMenuItems and
 * MenuSelect directly, without a box. Rows and columns count from 1, but the strings from RowText
 * are indexed from 0.
 */
#include "toolkit/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/help_line.h"
#include "toolkit/memory_console.h"

namespace toolkit {
namespace {

constexpr int Fg = 11;
constexpr int Bg = 5;
constexpr int Highlight = 14;
constexpr int Left = 30;
constexpr int Top = 6;

// A boxed choice menu of four items with a title line.
class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    InitHelpTexts(slots);
    // The trailing blanks make this 15 characters with the backslash, which sets the box width:
    // the right edge is 15 + 8 = 23 columns after the left one.
    slots.MenuTexts[1] = "\\Single axle   ";
    slots.MenuTexts[2] = "\\Tandem";
    slots.MenuTexts[3] = "t\\Ridem";
    slots.MenuTexts[4] = "\\Quit";
    slots.MenuTexts[MenuTitleSlot] = "Axles";
  }
  void Show(float titleMode = 1) {
    ShowMenu(console, slots, Fg, Bg, Highlight, Left, Top, 2, 4, selection, titleMode);
  }
  // Screen row of item i in the titled menu.
  static int ItemRow(int i) { return 9 + (i - 1) * 2; }
  // Items start at Left + 5 and the marker sits two columns before them.
  bool Marked(int i) const { return console.CellAt(ItemRow(i), Left + 3).ch == 16; }

  MemoryConsole console;
  ScreenSlots slots;
  float selection = 1;
};

TEST_F(MenuTest, TitledMenuGeometry) {
  slots.LastKey = DisplayOnlyKey;
  selection = 2;
  Show();
  const int right = Left + 15 + 8;
  EXPECT_EQ(201, console.CellAt(6, Left).ch);
  EXPECT_EQ(187, console.CellAt(6, right).ch);
  EXPECT_EQ(200, console.CellAt(16, Left).ch);
  EXPECT_EQ(188, console.CellAt(16, right).ch);
  EXPECT_EQ(' ', console.CellAt(17, Left).ch);
  // Title centred on row 7: nearest integer of (30 + 53) / 2 - 5 / 2 = 39.
  EXPECT_EQ("Axles", console.RowText(7).substr(38, 5));
  EXPECT_EQ(15, console.CellAt(7, 39).fg);
  EXPECT_EQ(Bg, console.CellAt(7, 39).bg);
  EXPECT_EQ(204, console.CellAt(8, Left).ch);
  EXPECT_EQ(205, console.CellAt(8, Left + 1).ch);
  EXPECT_EQ(185, console.CellAt(8, right).ch);
  EXPECT_EQ("Single axle   ", console.RowText(9).substr(Left + 4, 14));
  EXPECT_EQ("Tandem", console.RowText(11).substr(Left + 4, 6));
  EXPECT_EQ("tRidem", console.RowText(13).substr(Left + 4, 6));
  EXPECT_EQ("Quit", console.RowText(15).substr(Left + 4, 4));
  // Hot letters in yellow; the highlighted item wholly in the highlight colour.
  EXPECT_EQ(14, console.CellAt(9, Left + 5).fg);
  EXPECT_EQ(Fg, console.CellAt(9, Left + 6).fg);
  EXPECT_EQ(14, console.CellAt(13, Left + 6).fg);
  EXPECT_EQ(Fg, console.CellAt(13, Left + 5).fg);
  EXPECT_EQ(Highlight, console.CellAt(11, Left + 10).fg);
  EXPECT_TRUE(Marked(2));
  EXPECT_FALSE(Marked(1));
  EXPECT_EQ("STRQ", slots.MenuTexts[HotLetterSlot]);
  EXPECT_NE(std::string::npos, console.RowText(25).find("highlights , <Enter> or Letter accepts"));
  // No overrun with an empty script means that no key was asked for.
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(DisplayOnlyKey, slots.LastKey);
}

TEST_F(MenuTest, TitleModeZeroPutsTitleIntoTopEdge) {
  slots.LastKey = DisplayOnlyKey;
  Show(0);
  EXPECT_EQ(200, console.CellAt(14, Left).ch);  // 6 + 4 * 2 + 2 - 2
  EXPECT_EQ("Axles", console.RowText(6).substr(38, 5));
  EXPECT_EQ(15, console.CellAt(6, 39).fg);
  EXPECT_EQ(1, console.CellAt(6, 39).bg);
  // The double line still runs up to the column before the title, which starts at 39.
  EXPECT_EQ(205, console.CellAt(6, 38).ch);
  EXPECT_EQ("Single axle", console.RowText(7).substr(Left + 4, 11));
}

TEST_F(MenuTest, ArrowKeysWrapAroundAndEnterKeepsSelection) {
  struct Case {
    const char* name;
    float start;
    std::vector<char> keys;
    int expected;
  };
  const Case cases[] = {
      {"up on item 1 goes to the last", 1, {KeyUp}, 4},
      {"down on the last goes to item 1", 4, {KeyDown}, 1},
      {"down twice", 1, {KeyDown, KeyDown}, 3},
      {"left and right change nothing", 3, {KeyLeft, KeyRight, KeyIns}, 3},
      {"Home, End, PgUp and the F keys change nothing",
       2,
       {KeyHome, KeyEnd, KeyPgUp, KeyF1, static_cast<char>(KeyF1 + 9)},
       2},
      {"selection 0 starts on item 1", 0, {KeyDown}, 2},
      {"no keys but Enter", 0, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new console for each case, so that no marker or unread key of an earlier case can affect
    // the checks.
    MemoryConsole fresh;
    selection = c.start;
    for (char key : c.keys) {
      fresh.PressExtended(key);
    }
    fresh.Type("\r");
    ShowMenu(fresh, slots, Fg, Bg, Highlight, Left, Top, 2, 4, selection, 1);
    EXPECT_EQ(static_cast<float>(c.expected), selection);
    EXPECT_EQ(EnterKey, slots.LastKey);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(i == c.expected, fresh.CellAt(ItemRow(i), Left + 3).ch == 16) << i;
      // Column Left + 8 is the fourth character of each item, never a hot letter. Hot letters are
      // 14 in plain items too, so they could not tell a highlighted item from a plain one.
      EXPECT_EQ(i == c.expected ? Highlight : Fg, fresh.CellAt(ItemRow(i), Left + 8).fg) << i;
    }
    EXPECT_EQ(0, fresh.Overruns());
  }
}

TEST_F(MenuTest, HotLetterChoosesAndIsReturnedAsTyped) {
  console.Type("xz9r");  // unknown letters ignored, then "r" for tRidem
  Show();
  EXPECT_EQ(3.0f, selection);
  EXPECT_EQ("r", slots.LastKey);
  EXPECT_TRUE(Marked(3));
  EXPECT_FALSE(Marked(1));
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ(0, console.Overruns());
}

TEST_F(MenuTest, EscReturnsWithSelectionUnchanged) {
  selection = 2;
  console.PressExtended(KeyDown);
  console.Type("\x1b");
  Show();
  // Down had already moved the selection from 2 to 3; Esc keeps that item and does not bring back
  // the 2 given at the start.
  EXPECT_EQ(3.0f, selection);
  EXPECT_EQ(EscKey, slots.LastKey);
}

TEST_F(MenuTest, FirstOfEqualHotLettersWinsAndListStaysInItemOrder) {
  slots.MenuTexts[4] = "\\tail";  // same hot letter as item 2, in lower case
  selection = 4;
  // Up and Down go from 4 to 3 and back, redrawing items on the way, yet the hot-letter list must
  // gain nothing from it. "T" is then looked up from item 1 on and finds item 2, although item 4
  // is highlighted.
  console.PressExtended(KeyUp);
  console.PressExtended(KeyDown);
  console.Type("T");
  Show();
  EXPECT_EQ(2.0f, selection);
  EXPECT_EQ("T", slots.LastKey);
  EXPECT_EQ("STRT", slots.MenuTexts[HotLetterSlot]);
}

TEST(MenuSelect, SelectsAmongItemsDrawnWithoutBox) {
  MemoryConsole console;
  ScreenSlots slots;
  slots.MenuTexts[1] = "\\Stress Analysis";
  slots.MenuTexts[2] = "\\Joint Analysis";
  slots.MenuTexts[3] = "e\\Xit";
  // Step 3 from row 5 puts the items on rows 5, 8 and 11. MenuSelect below needs the same column,
  // first row and step, since it works out the rows anew.
  DrawMenuItems(console, slots, 11, 1, 20, 5, 3, 3);
  EXPECT_EQ("SJX", slots.MenuTexts[HotLetterSlot]);
  EXPECT_EQ("Joint Analysis", console.RowText(8).substr(19, 14));
  float selection = 1;
  console.Type("X");
  MenuSelect(console, slots, 11, 1, 14, 20, 5, 3, 3, selection);
  EXPECT_EQ(3.0f, selection);
  EXPECT_EQ(16, console.CellAt(11, 18).ch);
  EXPECT_EQ(' ', console.CellAt(5, 18).ch);
  EXPECT_EQ(1, console.CellAt(5, 18).fg);  // the marker is erased in the background colour
}

}  // namespace
}  // namespace toolkit
