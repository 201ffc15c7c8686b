/*
 * Drives the form editor with scripted keys on an in-memory console, then checks the key it ended
 * on, the field texts and the screen cells. A test fills ScreenSlots, queues its keys and calls
 * EditGrid or ShowForm, which leave their results in the same slots. The two recording consoles
 * take a snapshot before handing out a key, so snapshot n shows the effect of keys 0 to n-1. Keys
 * have to be queued before the edit starts, because a script that runs dry counts as Esc. Grid
 * indexes and screen positions count from 1, snapshots from 0.
 */
#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/number_text.h"
#include "toolkit/help_line.h"
#include "toolkit/memory_console.h"

namespace toolkit {
namespace {

constexpr int Fg = 11;
constexpr int Bg = 4;
constexpr int X0 = 20;
constexpr int Y0 = 5;

// Records, at every key the editor waits for, where the cursor stood and what the help line
// said.
class RecordingConsole : public MemoryConsole {
 public:
  struct Wait {
    int row, column;
    std::string helpLine;
    bool helpBlinks;
    Cell twoLeft;  // the cell two columns left of the cursor
  };
  std::string ReadKey() override {
    const std::string help = RowText(25);
    bool blinks = false;
    // One blinking cell is enough to mark the row: a status line has steady text, and the blinking
    // colour starts at its closing mark.
    for (int c = 1; c <= ScreenColumns; ++c) {
      blinks = blinks || CellAt(25, c).blink;
    }
    // Taken before the base class hands out the key, so the entry shows what the user would see
    // while deciding. With the cursor at the start of a field in column X0, twoLeft is the cell in
    // column 18.
    waits.push_back(
        {CursorRow(), CursorColumn(), help, blinks, CellAt(CursorRow(), CursorColumn() - 2)});
    return MemoryConsole::ReadKey();
  }
  std::vector<Wait> waits;
};

// GoogleTest builds a new fixture for each test, so slots start fresh there. Tests that loop over
// a case table share one slots object between cases, so they set the widths and the value again
// and use a new console each round.
class GridTest : public ::testing::Test {
 protected:
  GridTest() { InitHelpTexts(slots); }
  // A grid of `widths` columns and `rows` rows holding "c.r" texts, no bounds.
  void SetUpGrid(const std::string& widths, int rows) {
    // One character per column, so the length of the string is the number of columns: "666" makes
    // three fields of six cells. Widths of ten and more cannot be written this way and go through
    // SetFieldWidths.
    slots.WidthDigits = widths;
    nrows = rows;
    for (int c = 1; c <= static_cast<int>(widths.size()); ++c) {
      for (int r = 1; r <= rows; ++r) {
        Value(c, r) = std::to_string(c) + "." + std::to_string(r);
      }
    }
  }
  // Column first, then row, both from 1. The reference lets a test seed a text before the edit and
  // read the result from the same slot afterwards.
  std::string& Value(int c, int r) {
    return slots.FieldValues[static_cast<size_t>(c)][static_cast<size_t>(r)];
  }
  // Equal bounds switch the check off, whatever their value, so a test that wants a refusal needs
  // lo and hi to differ.
  void Bounds(int c, int r, float lo, float hi) {
    slots.FieldMin[static_cast<size_t>(c)][static_cast<size_t>(r)] = lo;
    slots.FieldMax[static_cast<size_t>(c)][static_cast<size_t>(r)] = hi;
  }
  void Edit(int bg = Bg) {
    // The 2 is the step between grid rows: row r stands on screen row Y0 + 2 * (r - 1), so row 5
    // is on 13. The row count comes from nrows, which SetUpGrid has to set first if the grid has
    // more than one row.
    EditGrid(console, slots, Fg, static_cast<float>(bg), X0, Y0, 2, static_cast<float>(nrows));
  }
  std::string Screen(int row, int column, size_t length) const {
    // Screen columns count from 1 and string positions from 0, hence the minus one.
    return console.RowText(row).substr(static_cast<size_t>(column - 1), length);
  }

  RecordingConsole console;
  ScreenSlots slots;
  int nrows = 1;
};

TEST_F(GridTest, OneColumnMovesWithoutWrapAndAcceptsOnLastEnter) {
  SetUpGrid("6", 5);
  console.PressExtended(KeyUp);  // stays on row 1
  console.Type("a");
  // Five rows allow four moves down from row 1; the last two presses check that the cursor neither
  // wraps to the top nor leaves the field.
  for (int i = 0; i < 6; ++i) {
    console.PressExtended(KeyDown);  // stops on row 5
  }
  console.Type("b\r");
  Edit();
  EXPECT_EQ(EnterKey, slots.LastKey);
  EXPECT_EQ("a", Value(1, 1));    // the first key at the start replaces the text
  EXPECT_EQ("1b5", Value(1, 5));  // Down kept the cursor's column: typing overwrites
  EXPECT_EQ("1.4", Value(1, 4));
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ(0, console.Overruns());
  // Help line of a one-column form.
  EXPECT_NE(std::string::npos, console.waits[0].helpLine.find("<Enter> at last line OR <PgDn>"));
  EXPECT_EQ(Y0 + 8, console.waits.back().row);
  // Typing "a" moved the cursor to the second cell and "b" to the third, so the final Enter is
  // read at X0 + 2.
  EXPECT_EQ(X0 + 2, console.waits.back().column);
  EXPECT_FALSE(console.CursorVisible());
}

TEST_F(GridTest, PgUpAndFunctionKeysAreIgnored) {
  SetUpGrid("6", 2);
  for (char code : {KeyPgUp, static_cast<char>(KeyF1 + 9)}) {
    console.PressExtended(code);
  }
  console.Type("\x01x\r\r");  // a control character is typed like any other
  Edit();
  EXPECT_EQ(EnterKey, slots.LastKey);
  // The two typed characters overwrite the first two cells of "1.1" and its last "1" stays. This
  // differs from an ordinary first key, which clears the old text.
  EXPECT_EQ("\x01x1", Value(1, 1));
  EXPECT_EQ("1.2", Value(1, 2));
  EXPECT_EQ(0, console.Overruns());
}

// Keeps every cell each time a key is read.
class CellsConsole : public MemoryConsole {
 public:
  using Cells = std::vector<Cell>;
  std::string ReadKey() override {
    Cells cells;
    for (int r = 1; r <= ScreenRows; ++r) {
      for (int c = 1; c <= ScreenColumns; ++c) {
        cells.push_back(CellAt(r, c));
      }
    }
    screens.push_back(cells);
    cursors.emplace_back(CursorRow(), CursorColumn());
    return MemoryConsole::ReadKey();
  }
  std::string Row(size_t n, int row) const {
    std::string text;
    for (int c = 1; c <= ScreenColumns; ++c) {
      // Cells are stored row by row, 80 to a row, so row 12, column 1 is element 880. The stride
      // is written out and has to agree with ScreenColumns, which the loop in ReadKey uses.
      text.push_back(static_cast<char>(screens[n][static_cast<size_t>((row - 1) * 80 + c - 1)].ch));
    }
    return text;
  }
  std::vector<Cells> screens;
  std::vector<std::pair<int, int>> cursors;
};

bool SameCell(const Cell& a, const Cell& b) {
  return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg && a.blink == b.blink;
}

// F1 shows the current field's entry in a framed box over the form until a key; that key
// does nothing else, and every cell, the cursor and the field are as before, so the first
// key typed still replaces the text.
TEST(FieldHelp, F1ShowsTheFieldsEntryAndTheFormGoesOnUnchanged) {
  ScreenSlots slots;
  InitHelpTexts(slots);
  std::vector<std::string> asked;
  slots.FieldHelp = [&](std::string_view topic) {
    // The topic arrives as a view, so a string of its own is kept for the check after the edit.
    asked.emplace_back(topic);
    return std::vector<std::string>{std::string(topic), "Meaning:   how deep it is"};
  };
  SetFieldWidths(slots, {6});
  slots.MenuTexts[1] = "Depth (in.) : ";
  slots.MenuTexts[2] = "Width : ";
  // The topic differs from the prompt "Width : " on purpose: the check on asked then shows that a
  // named topic takes precedence over the prompt text.
  slots.FieldTopics[1][2] = "Lane width";
  slots.FieldValues[1][1] = "20";
  slots.FieldValues[1][2] = "12";
  CellsConsole console;
  console.Type("\r");  // to the second field
  console.PressExtended(KeyF1);
  console.PressExtended(KeyDown);  // closes the box, moves nothing
  console.Type("8\r");             // still replaces the whole text
  EditGrid(console, slots, Fg, Bg, X0, Y0, 2, 2);
  EXPECT_EQ(EnterKey, slots.LastKey);
  EXPECT_EQ((std::vector<std::string>{"Lane width"}), asked) << "the topic named for the field";
  EXPECT_EQ("8", slots.FieldValues[1][2]);
  // Five keys are read, one of them by the help box itself: Enter, F1, Down, 8, Enter. Screen 1 is
  // the second field before F1, screen 2 the box, screen 3 the form after the box closed.
  ASSERT_EQ(5u, console.screens.size());
  // Screen 2 is the box: framed, titled, in the middle, the help line asking for a key.
  const std::string title = console.Row(2, 12);
  EXPECT_NE(std::string::npos, console.Row(2, 11).find("\xc9\xcd"));
  EXPECT_NE(std::string::npos, title.find("\xba Lane width"));
  EXPECT_NE(std::string::npos, console.Row(2, 13).find("\xba Meaning:   how deep it is"));
  EXPECT_NE(std::string::npos, console.Row(2, 25).find("Enter any key to continue"));
  // Screen 3, after the key: the form as it was on screen 1, cell for cell.
  for (size_t i = 0; i < console.screens[1].size(); ++i) {
    ASSERT_TRUE(SameCell(console.screens[1][i], console.screens[3][i]))
        << "row " << i / 80 + 1 << ", column " << i % 80 + 1;
  }
  // The cursor is compared apart from the cells, since a box that restores the cells could still
  // leave the cursor elsewhere.
  EXPECT_EQ(console.cursors[1], console.cursors[3]);
  for (const auto& column : slots.FieldTopics) {
    for (const std::string& topic : column) {
      EXPECT_TRUE(topic.empty()) << "the topics belong to one edit";
    }
  }

  // Without a named topic the one-column form's prompt names the entry; without a help
  // table F1 does nothing and the next key edits the field.
  asked.clear();
  CellsConsole prompt;
  prompt.PressExtended(KeyF1);
  // The blank closes the box and does not reach the field. The Esc that follows ends the edit.
  prompt.Type(" ");
  prompt.Press(EscKey);
  EditGrid(prompt, slots, Fg, Bg, X0, Y0, 2, 2);
  // The prompt "Depth (in.) : " loses its trailing colon and blanks before it is used as the
  // topic.
  EXPECT_EQ((std::vector<std::string>{"Depth (in.)"}), asked);
  slots.FieldHelp = nullptr;
  CellsConsole none;
  none.PressExtended(KeyF1);
  none.Type("9");
  none.Press(EscKey);
  EditGrid(none, slots, Fg, Bg, X0, Y0, 2, 2);
  EXPECT_EQ(3u, none.screens.size()) << "F1, then the 9 typed, then Esc";
  EXPECT_EQ(none.Row(0, 25), none.Row(1, 25)) << "no box, no help line of its own";
  // Esc leaves the text as edited, blanks included, so it is trimmed here. A result of "9" rather
  // than "90" shows that the ignored F1 did not count as an edit of "20".
  EXPECT_EQ("9", common::Trim(slots.FieldValues[1][1]));
}

TEST_F(GridTest, FieldsArePaddedAndShownAtTheirColumns) {
  SetUpGrid("666", 2);
  Value(2, 1) = "  7  ";
  slots.LastKey = "";
  console.Press(ExtendedKey(KeyPgDn));
  Edit();
  // Three fields of six cells with one cell between them make 20 columns, starting at X0, X0 + 7
  // and X0 + 14. The "  7  " of column 2 is shown without its leading blanks.
  EXPECT_EQ("1.1    7      3.1   ", Screen(Y0, X0, 20));
  EXPECT_EQ("1.2    2.2    3.2   ", Screen(Y0 + 2, X0, 20));
  EXPECT_EQ(Fg, console.CellAt(Y0, X0).fg);
  EXPECT_EQ(Bg, console.CellAt(Y0, X0 + 5).bg);
  // The marks sit one row above the grid, in the cell before each field: X0 - 1, then X0 + 6 and
  // X0 + 13, which are the gaps between the fields.
  for (int column : {X0 - 1, X0 + 6, X0 + 13}) {
    EXPECT_EQ(209, console.CellAt(Y0 - 1, column).ch) << column;
    EXPECT_EQ(15, console.CellAt(Y0 - 1, column).fg) << column;
  }
  EXPECT_NE(std::string::npos, console.waits[0].helpLine.find("<Enter> to Change Field,"));
  EXPECT_EQ(PgDnKey, slots.LastKey);
  EXPECT_EQ("7", Value(2, 1));  // trimmed on acceptance
}

TEST_F(GridTest, WidthsSetAsNumbersPlaceTheColumns) {
  struct Case {
    const char* name;
    std::initializer_list<int> widths;
    std::vector<int> starts;  // screen column of each field
  };
  const Case cases[] = {
      {"one narrow column", {3}, {X0}},
      {"widths of ten and more", {10, 13, 2}, {X0, X0 + 11, X0 + 25}},
      {"a ninth column is left out",
       {1, 1, 1, 1, 1, 1, 1, 1, 1},
       {X0, X0 + 2, X0 + 4, X0 + 6, X0 + 8, X0 + 10, X0 + 12, X0 + 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingConsole fresh;
    SetFieldWidths(slots, c.widths);
    // One character is stored per column even for widths above nine, and columns after the eighth
    // are dropped, so the size equals the number of fields placed.
    ASSERT_EQ(c.starts.size(), slots.WidthDigits.size());
    for (size_t i = 0; i < c.starts.size(); ++i) {
      Value(static_cast<int>(i + 1), 1) = "x";
    }
    // With this value in LastKey on entry the grid is drawn and no key is read, so the empty
    // script does not matter.
    slots.LastKey = DisplayOnlyKey;
    EditGrid(fresh, slots, Fg, Bg, X0, Y0, 2, 1);
    for (int column : c.starts) {
      EXPECT_EQ('x', fresh.CellAt(Y0, column).ch) << column;
    }
  }
}

TEST_F(GridTest, EnterAndTabGoAcrossColumns) {
  SetUpGrid("666", 2);
  // Waits 0 to 3 are the three Tabs and the "c"; wait 4 is the Enter and wait 5 the "d". The third
  // Tab leaves the cursor in column 3, which starts at X0 + 14.
  console.Type("\t\t\t");  // to column 3; the third Tab does nothing
  console.Type("c\r");     // Enter on column 3: column 1 of row 2
  console.Type("d");
  console.Type("\t");
  console.PressExtended(KeyShiftTab);  // back to column 1, cursor at its start
  console.PressExtended(KeyShiftTab);  // nothing before column 1
  // "e" is typed at the start of a field just entered again, so it replaces the "d" typed earlier.
  // Tab then goes to column 2, the first Enter to column 3, and the second Enter accepts the grid.
  console.Type("e\t\r\r");             // Enter on the last field accepts
  Edit();
  EXPECT_EQ(EnterKey, slots.LastKey);
  EXPECT_EQ("c", Value(3, 1));
  EXPECT_EQ("e", Value(1, 2));
  EXPECT_EQ("2.1", Value(2, 1));
  EXPECT_EQ(0u, console.KeysLeft());
  ASSERT_GE(console.waits.size(), 4u);
  EXPECT_EQ(X0 + 14, console.waits[3].column);  // after the third Tab
  EXPECT_EQ(Y0, console.waits[3].row);
  EXPECT_EQ(Y0 + 2, console.waits[5].row);  // after Enter on column 3
  EXPECT_EQ(X0, console.waits[5].column);
}

// A field whose text is Yes or No becomes a switch showing both words, which takes exactly six
// cells. The chosen word is drawn in the form's colour and the other in colour 0, with the cursor
// on the first letter of the chosen one: X0 for Yes, X0 + 4 for No.
TEST_F(GridTest, YesNoFieldsSwitch) {
  struct Case {
    const char* name;
    std::string start;
    std::vector<std::string> keys;
    const char* result;
  };
  const Case cases[] = {
      {"n switches to No", "Yes", {"n"}, "No"},
      {"x is ignored", "Yes", {"x"}, "Yes"},
      {"Right switches to No", "Yes", {ExtendedKey(KeyRight)}, "No"},
      {"Left on No switches back", "Yes", {ExtendedKey(KeyRight), ExtendedKey(KeyLeft)}, "Yes"},
      {"Y on No switches", "No", {"Y"}, "Yes"},
      {"n on No stays", "No", {"n", ExtendedKey(KeyRight)}, "No"},
      {"Ins and Del do nothing", "No", {ExtendedKey(KeyIns), ExtendedKey(KeyDel)}, "No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingConsole fresh;
    SetFieldWidths(slots, {6});
    Value(1, 1) = c.start;
    for (const std::string& key : c.keys) {
      fresh.Press(key);
    }
    fresh.Type("\r");
    EditGrid(fresh, slots, Fg, Bg, X0, Y0, 1, 1);
    EXPECT_EQ(c.result, Value(1, 1));
    EXPECT_EQ("Yes No", fresh.RowText(Y0).substr(X0 - 1, 6));
    const bool yes = std::string(c.result) == "Yes";
    EXPECT_EQ(yes ? Fg : 0, fresh.CellAt(Y0, X0).fg);
    EXPECT_EQ(yes ? 0 : Fg, fresh.CellAt(Y0, X0 + 4).fg);
    EXPECT_EQ(yes ? X0 : X0 + 4, fresh.waits.back().column);
  }
}

// Two rules explain the table. A character typed into an untouched field with the cursor at its
// start replaces the whole text; after any edit, or away from the start, it overwrites one cell.
// Ins shifts the rest right only while the last cell is blank, so no character is pushed out of
// the field.
TEST_F(GridTest, InsDelAndBackspaceShiftText) {
  struct Case {
    const char* name;
    std::string start;
    std::vector<std::string> keys;
    const char* field;  // the field as shown before acceptance
  };
  const std::string ins = ExtendedKey(KeyIns);
  const std::string del = ExtendedKey(KeyDel);
  const std::string right = ExtendedKey(KeyRight);
  const std::string left = ExtendedKey(KeyLeft);
  const std::string home = ExtendedKey(KeyHome);
  const std::string end = ExtendedKey(KeyEnd);
  // Del then Ins traced: two Rights put the cursor on the 3 of "123456", Del gives "12456 ", and
  // the blank now at the end lets Ins make "12 456". With Right at its limit, "7" lands in cell 6,
  // the cursor stays there, and "8" overwrites it.
  const Case cases[] = {
      {"Ins on a full field does nothing", "123456", {ins, ins}, "123456"},
      {"Ins opens a blank at the cursor", "12345", {right, ins, "x"}, "1x2345"},
      {"Del closes up and appends a blank", "123456", {right, del}, "13456 "},
      {"Del then Ins", "123456", {right, right, del, ins}, "12 456"},
      {"Backspace removes the cell before", "12345", {right, right, "\b"}, "1345  "},
      {"Backspace at field start does nothing", "12345", {"\b"}, "12345 "},
      {"Left stops at the field start", "12", {right, "5", left, left, left, "9"}, "95    "},
      {"Right stops at the last cell",
       "1",
       {right, right, right, right, right, right, "7", "8"},
       "1    8"},
      {"typing overwrites", "12345", {right, "9", "9"}, "19945 "},
      {"8 typed over 20 is 8", "20", {"8"}, "8     "},
      {"moving away and back is no edit", "12345", {right, left, "9"}, "9     "},
      {"after Del typing overwrites", "12345", {del, "9"}, "9345  "},
      {"after Ins typing overwrites", "12345", {ins, "9"}, "912345"},
      {"after Backspace typing overwrites", "12345", {right, "\b", "9"}, "9345  "},
      {"End goes after the last non-blank", "12", {end, "3"}, "123   "},
      {"End on a full field stays on its last cell", "123456", {end, "9"}, "123459"},
      {"End on an empty field stays at its start", "", {end, "5"}, "5     "},
      {"Home goes back to the start", "12345", {right, "9", home, "8"}, "89345 "},
      {"Ctrl-U empties the field", "12345", {right, "\x15"}, "      "},
      {"Ctrl-U, then typing from the start", "12345", {end, "\x15", "7", "8"}, "78    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingConsole fresh;
    SetFieldWidths(slots, {6});
    Value(1, 1) = c.start;
    for (const std::string& key : c.keys) {
      fresh.Press(key);
    }
    fresh.Type("\r");
    EditGrid(fresh, slots, Fg, Bg, X0, Y0, 1, 1);
    // The screen keeps the blanks that pad the field to six cells, while the stored value is
    // trimmed on acceptance, so the two are compared separately.
    EXPECT_EQ(c.field, fresh.RowText(Y0).substr(X0 - 1, 6));
    EXPECT_EQ(common::Trim(c.field), Value(1, 1));
    EXPECT_EQ(' ', fresh.CellAt(Y0, X0 + 6).ch);  // nothing spills past the field
  }
}

// A text is refused either because its number lies outside the bounds or because its form is not
// accepted. ".08.07" and "12abc" start with numbers inside their ranges, so only their form can
// refuse them, while "abc" counts as 0 and passes wherever 0 does.
TEST_F(GridTest, RangeCheckRefusesValuesOutsideBounds) {
  struct Case {
    const char* name;
    const char* text;
    float lo, hi;
    bool accepted;
  };
  // "18 - 2x" is longer than the six cells of the field. Cut to "18 - 2" it would look like a good
  // range, so its refusal shows that the whole text is checked. The 0.1f case needs a single
  // precision comparison: as a double, 0.1 is slightly below 0.1f and would be refused.
  const Case cases[] = {
      {"below the lower bound", "3", 4, 20, false},
      {"on the lower bound", "4", 4, 20, true},
      {"on the upper bound", "20", 4, 20, true},
      {"just above", "20.01", 4, 20, false},
      {"letters convert to 0", "abc", 4, 20, false},
      {"letters where 0 is allowed", "abc", 0, 10, true},
      {"two points", ".08.07", 0, 1, false},
      {"number then letters", "12abc", 4, 20, false},
      {"three parts", "1.2.3", 0, 10, false},
      {"exponent marker without digits", "1e", 0, 10, false},
      {"blanks around a number", " 12 ", 4, 20, true},
      {"empty text where 0 is allowed", "", 0, 10, true},
      {"a number and its inch mark", "88\"", 48, 120, true},
      {"a load range's lower end", "18 -", 0, 100, true},
      {"a load range", "18 - 20", 0, 100, true},
      {"a load range with a bad end", "18 - 2x", 0, 100, false},
      {"a number and two marks", "18 - -", 0, 100, false},
      {"equal bounds: no test", "abc", 0, 0, true},
      {"equal bounds other than 0", "99", 5, 5, true},
      {"decimal bound met in single precision", "0.1", 0.1f, 1, true},
      {"negative range", "-5", -10, -1, true},
      {"exponent text", "1E3", 4, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingConsole fresh;
    SetFieldWidths(slots, {6});
    Value(1, 1) = c.text;
    Bounds(1, 1, c.lo, c.hi);
    // Both outcomes use one script. An accepted value ends on Enter and leaves the Esc unread, so
    // one key is left; a refused value stays in the field and consumes it.
    fresh.Type("\r\x1b");  // accept; a refused value waits for the Esc
    EditGrid(fresh, slots, Fg, Bg, X0, Y0, 1, 1);
    EXPECT_EQ(c.accepted ? EnterKey : EscKey, slots.LastKey);
    EXPECT_EQ(c.accepted ? 1u : 0u, fresh.KeysLeft());
  }
}

TEST_F(GridTest, RangeMessageKeepsTheCursorInTheField) {
  SetUpGrid("6", 2);
  Value(1, 1) = "3";
  Bounds(1, 1, 4, 20);
  console.Type("\r");              // refused
  console.PressExtended(KeyDown);  // refused again, still row 1
  console.Type("12\r");            // now in range: on to row 2
  console.PressExtended(KeyPgDn);
  Edit();
  EXPECT_EQ(PgDnKey, slots.LastKey);
  EXPECT_EQ("12", Value(1, 1));
  // The six waits are Enter, Down, 1, 2, Enter and PgDn. Waits 1 and 2 follow the two refusals,
  // and wait 5 is the first one on row 2.
  ASSERT_EQ(6u, console.waits.size());
  const std::string message = " Value must be between  4 and  20";
  const RecordingConsole::Wait& refused = console.waits[1];
  // The message has 33 characters, so (80 - 33) / 2 gives 23 blanks before it. The " !" comes from
  // the status line and is not part of the stored text, nor is it counted when centring.
  const size_t pad = (80 - message.size()) / 2;
  EXPECT_EQ(std::string(pad, ' ') + message + " !",
            refused.helpLine.substr(0, pad + message.size() + 2));
  EXPECT_TRUE(refused.helpBlinks);
  EXPECT_EQ(Y0, refused.row);
  EXPECT_EQ(X0, refused.column);
  EXPECT_EQ(Y0, console.waits[2].row);
  EXPECT_EQ(Y0, console.waits[3].row);
  // Back in range: the form's own help line returns, and the next field is edited.
  const RecordingConsole::Wait& next = console.waits[5];
  EXPECT_NE(std::string::npos, next.helpLine.find("<Enter> at last line OR <PgDn> accepts"));
  EXPECT_FALSE(next.helpBlinks);
  EXPECT_EQ(Y0 + 2, next.row);
  EXPECT_EQ(Bg, console.CellAt(Y0, X0).bg);
  EXPECT_EQ(message, slots.HelpTexts[HelpRangeMessage]);
}

TEST_F(GridTest, RefusedFieldIsShownOnBlack) {
  SetUpGrid("6", 1);
  Value(1, 1) = "25";
  Bounds(1, 1, 4, 20);
  console.Type("\r");
  Edit();  // the script runs dry: Esc
  EXPECT_EQ(EscKey, slots.LastKey);
  // The black background covers the full field, so the last cell is checked too although "25"
  // fills only two.
  EXPECT_EQ(0, console.CellAt(Y0, X0).bg);
  EXPECT_EQ(Fg, console.CellAt(Y0, X0).fg);
  EXPECT_EQ(0, console.CellAt(Y0, X0 + 5).bg);
}

// The bounds are tested when a field is left, so a value such as 999 that came in with the form
// passes PgDn as long as the cursor never visits it.
TEST_F(GridTest, PgDnAcceptsWithoutCheckingUnvisitedFields) {
  SetUpGrid("6", 3);
  Value(1, 3) = "999";
  Bounds(1, 3, 4, 20);
  console.Type("x");
  console.PressExtended(KeyPgDn);
  Edit();
  EXPECT_EQ(PgDnKey, slots.LastKey);
  EXPECT_EQ("x", Value(1, 1));
  EXPECT_EQ("999", Value(1, 3));
}

TEST_F(GridTest, EscLeavesAtOnceWithEditedTexts) {
  SetUpGrid("6", 2);
  Value(1, 1) = "3";
  Bounds(1, 1, 4, 20);
  // The field holds 3, below its lower bound, but Esc skips the check. The two Enters after it
  // stay unread, which shows that the edit stopped at once.
  console.Type("9\x1b\r\r");
  Edit();
  EXPECT_EQ(EscKey, slots.LastKey);
  EXPECT_EQ(2u, console.KeysLeft());
  EXPECT_EQ("9     ", Value(1, 1));  // as edited, not trimmed
  EXPECT_FALSE(console.CursorVisible());
}

TEST_F(GridTest, DisplayOnlyDrawsTextsUntouched) {
  SetUpGrid("66", 2);
  Value(1, 1) = " 12";
  Value(2, 2) = "Yes";
  console.SetColour(7, 0);
  console.Locate(Y0, X0);
  // The six marks printed first show how far the drawing reaches: " 12" covers three cells and the
  // other three stay, so display only adds no padding.
  console.Print("######");
  slots.LastKey = DisplayOnlyKey;
  console.Type("x");
  Edit();
  EXPECT_EQ(1u, console.KeysLeft());
  EXPECT_EQ(" 12###", Screen(Y0, X0, 6));
  EXPECT_EQ(" 12", Value(1, 1));
  EXPECT_EQ("Yes No", Screen(Y0 + 2, X0 + 7, 6));
  EXPECT_EQ(DisplayOnlyKey, slots.LastKey);
  EXPECT_FALSE(console.CursorVisible());
}

TEST_F(GridTest, OverlongTextIsShownCutAndKept) {
  SetUpGrid("44", 1);
  Value(1, 1) = "123456";
  console.PressExtended(KeyPgDn);
  Edit();
  // Fields of four cells start at X0 and X0 + 5. The text is cut for the screen, yet the stored
  // value keeps all six characters after acceptance.
  EXPECT_EQ("1234 2.1", Screen(Y0, X0, 8));
  EXPECT_EQ("123456", Value(1, 1));
}

TEST_F(GridTest, MarkerShowsBesideTheFieldOnBlackBackground) {
  SetUpGrid("6", 2);
  console.Type("\r");
  console.PressExtended(KeyPgDn);
  Edit(0);
  // Neither key moves the cursor inside a field, so both waits have it on the first cell and
  // twoLeft is the marker's cell, X0 - 2.
  ASSERT_EQ(2u, console.waits.size());
  for (const RecordingConsole::Wait& wait : console.waits) {
    EXPECT_EQ(16, wait.twoLeft.ch);
    EXPECT_EQ(Fg, wait.twoLeft.fg);
  }
  // Erased once the field is left: drawn in the background colour, a blank after it.
  for (int row : {Y0, Y0 + 2}) {
    EXPECT_EQ(0, console.CellAt(row, X0 - 2).fg);
    EXPECT_EQ(' ', console.CellAt(row, X0 - 1).ch);
  }
}

TEST_F(GridTest, MultrexChecksNoRangeAndUsesItsHelpTexts) {
  // Sets the texts and the variant in one call. The variant turns the range check off, so the 3
  // below its bound is accepted, and the help line is told apart by having no blank before its
  // comma.
  InitMultrexHelpTexts(slots);
  SetUpGrid("6", 1);
  Value(1, 1) = "3";
  Bounds(1, 1, 4, 20);
  console.Type("\r");
  Edit();
  EXPECT_EQ(EnterKey, slots.LastKey);
  EXPECT_EQ("3", Value(1, 1));
  EXPECT_NE(std::string::npos, console.waits[0].helpLine.find("<Enter> accepts, <Esc> quits"));
}

TEST(ShowForm, DrawsBoxPromptsHeadersAndEditsFields) {
  struct Case {
    const char* name;
    int headerLines;
  };
  for (const Case& c : {Case{"no header", 0}, Case{"one header", 1}, Case{"two headers", 2}}) {
    SCOPED_TRACE(c.name);
    RecordingConsole console;
    ScreenSlots slots;
    InitHelpTexts(slots);
    slots.MenuTexts[1] = "Slab thickness (in)";
    slots.MenuTexts[2] = "Joint spacing (ft)";
    slots.MenuTexts[FirstFormHeaderSlot] = "SLAB";
    slots.MenuTexts[SecondFormHeaderSlot] = "line two";
    slots.MenuTexts[ThirdFormHeaderSlot] = "three";
    SetFieldWidths(slots, {7});
    slots.FieldValues[1][1] = "10";
    slots.FieldValues[1][2] = "15";
    // "9" replaces the "10", the typed blank fills the next cell, and Enter stores the trimmed "9"
    // before moving to the second field.
    console.Type("9 \r");
    console.PressExtended(KeyPgDn);
    const int left = 10;
    const int top = 4;
    const int h = c.headerLines;
    ShowForm(console, slots, 11, 4, left, top, 2, 2, static_cast<float>(h));
    // Width: 3 + 19 prompt cells + 7 + 1 field cells.
    const int right = left + 22 + 8;
    // With one header line and top at 4, the divider is on row 6, the fields on rows 7 and 9 and
    // the bottom edge on row 10. Each further header line moves these down by two.
    const int bottom = top + 2 + 2 * h + 2;
    EXPECT_EQ(201, console.CellAt(top, left).ch);
    EXPECT_EQ(187, console.CellAt(top, right).ch);
    EXPECT_EQ(188, console.CellAt(bottom, right).ch);
    const int firstRow = top + 1 + 2 * h;
    EXPECT_EQ("Slab thickness (in)", console.RowText(firstRow).substr(left + 2, 19));
    EXPECT_EQ("Joint spacing (ft)", console.RowText(firstRow + 2).substr(left + 2, 18));
    EXPECT_EQ("15     ", console.RowText(firstRow + 2).substr(left + 21, 7));
    EXPECT_EQ(firstRow, console.waits[0].row);
    EXPECT_EQ(left + 22, console.waits[0].column);
    EXPECT_EQ("9", slots.FieldValues[1][1]);
    EXPECT_EQ(PgDnKey, slots.LastKey);
    if (h > 0) {
      // Centred: nearest integer of (10 + 40) / 2 - 4 / 2 = 23.
      EXPECT_EQ("SLAB", console.RowText(top + 1).substr(22, 4));
      EXPECT_EQ(15, console.CellAt(top + 1, 23).fg);
      EXPECT_EQ(204, console.CellAt(top + 2 * h, left).ch);
      EXPECT_EQ(185, console.CellAt(top + 2 * h, right).ch);
    }
    // Two header lines leave three rows between the top edge and the divider, and the third header
    // text is shown there as well.
    if (h == 2) {
      EXPECT_EQ("line two", console.RowText(top + 2).substr(20, 8));
      // 25 - 2.5 = 22.5 rounds to even: column 22.
      EXPECT_EQ("three", console.RowText(top + 3).substr(21, 5));
    }
  }
}

}  // namespace
}  // namespace toolkit
