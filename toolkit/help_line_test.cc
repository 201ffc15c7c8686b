/*
 * Tests the help line and the waiting message by reading back the cells of a MemoryConsole. The
 * table of texts is filled first; the display functions then write row 25, while ShowMessage draws
 * its text, takes one key and clears or redraws the cells it used. The message is gone once
 * ShowMessage returns, so two consoles derived from MemoryConsole record the screen inside
 * ReadKey. Keys are queued with Type before the call. RowText strings are indexed from 0 but
 * CellAt counts from 1, so column 64 is index 63.
 */
#include "toolkit/help_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "toolkit/memory_console.h"

namespace toolkit {
namespace {

// For a text of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole text
// is erased.
std::string TrimmedRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Each test gets its own table, so it can overwrite entries freely. Entries 3 and 14 start out
// empty, and Variant is Vorlane, which sends ShowHelp to ShowHelpLine.
ScreenSlots VorlaneSlots() {
  ScreenSlots slots;
  InitHelpTexts(slots);
  return slots;
}

TEST(ShowHelpLine, CentresTextOnRow25InWhiteOnBlack) {
  MemoryConsole console;
  const ScreenSlots slots = VorlaneSlots();
  ShowHelpLine(console, slots, 0);
  // The text has 29 characters, so (80 - 29) / 2 gives 25 blanks before it and the odd one falls
  // after it, making 26.
  EXPECT_EQ(std::string(25, ' ') + "<Enter> accepts , <Esc> quits" + std::string(26, ' '),
            console.RowText(25));
  for (int column = 1; column <= 80; ++column) {
    ASSERT_EQ(15, console.CellAt(25, column).fg) << column;
    ASSERT_EQ(0, console.CellAt(25, column).bg) << column;
    ASSERT_FALSE(console.CellAt(25, column).blink) << column;
  }
}

TEST(ShowHelpLine, HotLetterShowsInYellowWithoutBackslash) {
  MemoryConsole console;
  const ScreenSlots slots = VorlaneSlots();
  ShowHelpLine(console, slots, 9);
  const std::string text = "\x18\x19 highlights , <Enter> or Letter accepts";
  // The centring counts the hidden backslash, hence the + 1: 42 characters give a pad of 19, and
  // the 41 shown leave 20 blanks at the end.
  const int pad = (80 - static_cast<int>(text.size() + 1)) / 2;
  EXPECT_EQ(std::string(static_cast<size_t>(pad), ' ') + text +
                std::string(static_cast<size_t>(80 - pad - text.size()), ' '),
            console.RowText(25));
  const int letter = pad + static_cast<int>(text.find("Letter")) + 1;
  EXPECT_EQ('L', console.CellAt(25, letter).ch);
  EXPECT_EQ(14, console.CellAt(25, letter).fg);
  EXPECT_EQ(15, console.CellAt(25, letter - 1).fg);
  EXPECT_EQ(15, console.CellAt(25, letter + 1).fg);
}

TEST(ShowHelpLine, StatusTextGetsBlinkingMark) {
  MemoryConsole console;
  ScreenSlots slots = VorlaneSlots();
  const std::string message = " Value must be between  4 and  20";
  slots.HelpTexts[14] = message;
  ShowHelpLine(console, slots, 14);
  // The mark is not counted in the centring: 33 characters give a pad of 23, so the text ends in
  // column 56 and " !" takes columns 57 and 58.
  const size_t pad = (80 - message.size()) / 2;
  const std::string row = console.RowText(25);
  EXPECT_EQ(std::string(pad, ' ') + message + " !", row.substr(0, pad + message.size() + 2));
  EXPECT_EQ(std::string(80 - pad - message.size() - 2, ' '), row.substr(pad + message.size() + 2));
  const int bang = static_cast<int>(pad + message.size()) + 2;
  EXPECT_TRUE(console.CellAt(25, bang).blink);
  EXPECT_TRUE(console.CellAt(25, bang - 1).blink);
  EXPECT_FALSE(console.CellAt(25, bang - 2).blink);
  // The blanks after the mark are printed in its colour, which stays set.
  for (int column = bang + 1; column <= 80; ++column) {
    ASSERT_TRUE(console.CellAt(25, column).blink) << column;
    ASSERT_EQ(15, console.CellAt(25, column).fg) << column;
  }
  // The colour is not put back, so whatever prints next must set its own. 31 is foreground 15 plus
  // 16 for blinking.
  EXPECT_EQ(31, console.Foreground());
}

TEST(ShowHelpLine, NeverScrollsEvenWithOverlongText) {
  MemoryConsole console;
  ScreenSlots slots = VorlaneSlots();
  console.Locate(1, 1);
  console.Print("keep");
  // With 90 characters the centring pad would be negative and is held at 0, and the text is cut at
  // 80 cells. For entry 14 that leaves no room for the mark. A scroll would move "keep" off row 1.
  slots.HelpTexts[3] = std::string(90, 'x');
  slots.HelpTexts[14] = std::string(90, 'y');
  for (int index : {0, 1, 2, 3, 7, 8, 9, 14}) {
    SCOPED_TRACE(index);
    ShowHelpLine(console, slots, index);
    EXPECT_EQ("keep", console.RowText(1).substr(0, 4));
  }
}

TEST(ShowHelpText, MultrexStatusTextBlinksItsBang) {
  MemoryConsole console;
  // A marked cell in column 80 shows whether the status line stops at column 79.
  console.Locate(25, 80);
  console.SetColour(2, 5);
  console.Print("#");
  ShowHelpText(console, "Program Running !");
  const std::string row = console.RowText(25);
  EXPECT_EQ(std::string(32, ' ') + "Program Running !", row.substr(0, 49));
  EXPECT_EQ(std::string(30, ' '), row.substr(49, 30));
  EXPECT_TRUE(console.CellAt(25, 49).blink);
  EXPECT_EQ(15, console.CellAt(25, 49).fg);
  // The blank before the "!" belongs to the centred text, so it does not blink; in ShowHelpLine
  // the blank is part of the mark and does.
  EXPECT_FALSE(console.CellAt(25, 48).blink);
  // Blanks in the blinking colour up to column 79; column 80 is left as it was.
  for (int column = 50; column <= 79; ++column) {
    ASSERT_TRUE(console.CellAt(25, column).blink) << column;
  }
  EXPECT_EQ('#', console.CellAt(25, 80).ch);
  EXPECT_EQ(5, console.CellAt(25, 80).bg);
}

TEST(InitMultrexHelpTexts, HasNoBlankBeforeCommas) {
  ScreenSlots slots;
  InitMultrexHelpTexts(slots);
  EXPECT_EQ("<Enter> accepts, <Esc> quits", slots.HelpTexts[0]);
  for (int index : {0, 1, 2, 7}) {
    EXPECT_EQ(std::string::npos, slots.HelpTexts[static_cast<size_t>(index)].find(" ,")) << index;
  }
  EXPECT_EQ(ToolkitVariant::Multrex, slots.Variant);
  MemoryConsole console;
  ShowHelp(console, slots, 1);
  EXPECT_NE(std::string::npos,
            console.RowText(25).find("highlights, <Enter> or Letter accepts, <Esc> exits"));
}

TEST(ShowMessage, ShortTextBlinksAtRow20AndIsClearedAfterOneKey) {
  MemoryConsole console;
  const ScreenSlots slots = VorlaneSlots();
  console.Type("xy");
  ShowMessage(console, slots, "File not found");
  EXPECT_EQ(1u, console.KeysLeft());  // exactly one key taken
  EXPECT_EQ(std::string(16, ' '), console.RowText(20).substr(63, 16));
  for (int column = 64; column <= 79; ++column) {
    ASSERT_EQ(3, console.CellAt(20, column).bg) << column;
  }
  // The clearing box ends at column 79, so column 80 keeps its black background.
  EXPECT_EQ(0, console.CellAt(20, 80).bg);
  EXPECT_NE(std::string::npos, console.RowText(25).find("Enter any key to continue"));
}

// Captures the screen at the moment the message waits for its key.
class SnapshotConsole : public MemoryConsole {
 public:
  // ShowMessage calls this after drawing and before clearing, the one moment the message can be
  // seen. The base call must follow so that the queued key is still taken.
  std::string ReadKey() override {
    snapshotRow20 = RowText(20);
    snapshotRow22 = RowText(22);
    blinkAt64 = CellAt(20, 64).blink;
    cellAt22 = CellAt(22, 3);
    frameAt21 = CellAt(21, 1);
    return MemoryConsole::ReadKey();
  }
  std::string snapshotRow20;
  std::string snapshotRow22;
  bool blinkAt64 = false;
  Cell cellAt22;
  Cell frameAt21;
};

TEST(ShowMessage, ShowsTextWhileWaiting) {
  SnapshotConsole console;
  const ScreenSlots slots = VorlaneSlots();
  console.Type(" ");
  ShowMessage(console, slots, "Bad file name");
  EXPECT_EQ("Bad file name", console.snapshotRow20.substr(63, 13));
  EXPECT_TRUE(console.blinkAt64);
}

// Captures the rows of the screen at the moment the message waits for its key.
class ScreenAtKeyConsole : public MemoryConsole {
 public:
  std::string ReadKey() override {
    for (int row = 1; row <= ScreenRows; ++row) {
      rows[static_cast<size_t>(row)] = RowText(row);
    }
    return MemoryConsole::ReadKey();
  }
  // Indexed by screen row, so entry 0 stays empty.
  std::array<std::string, ScreenRows + 1> rows;
};

TEST(ShowMessage, LongTextWrapsWithoutCuttingANumber) {
  ScreenAtKeyConsole console;
  const ScreenSlots slots = VorlaneSlots();
  const std::string text =
      "life99.def, line 2: DesignLife must be above 0 and at most 50 years, found 99";
  ASSERT_GT(text.size(), MessageBoxRoom);
  console.Type(" ");
  ShowMessage(console, slots, text);
  // Two lines: the box reaches up to row 20.
  EXPECT_EQ('\xc9', console.rows[20][0]);
  // The text has 77 characters, one more than a line holds. The cut would fall between the two 9s,
  // so the break moves back to the blank at index 74 and "99" goes down whole.
  EXPECT_EQ("life99.def, line 2: DesignLife must be above 0 and at most 50 years, found",
            TrimmedRight(console.rows[21].substr(2, 76)));
  EXPECT_EQ("99", TrimmedRight(console.rows[22].substr(2, 76)));
  EXPECT_EQ('\xc8', console.rows[23][0]);
  EXPECT_NE(std::string::npos, console.rows[25].find("Enter any key to continue"));
  EXPECT_EQ(0u, console.KeysLeft());
}

TEST(ShowMessage, CoveredCellsAreDrawnAgainAfterTheKey) {
  MemoryConsole console;
  const ScreenSlots slots = VorlaneSlots();
  // A listing under the box: rows 19 to 23 in three colours, one cell blinking.
  for (int row = 19; row <= 23; ++row) {
    console.SetColour(row == 22 ? 14 : 7, row == 21 ? 1 : 0);
    console.Locate(row, 1);
    console.Print("row " + std::to_string(row) + std::string(70, '.'));
  }
  // A blinking cell in the last column of the box's bottom row checks that the redraw adds 16 to
  // the foreground for blinking and reaches the corner.
  console.SetColour(31, 2);
  console.Locate(23, 80);
  console.Print("*");
  console.SetColour(10, 5);
  console.Locate(7, 9);
  std::array<std::array<Cell, ScreenColumns>, ScreenRows> before{};
  for (int row = 1; row <= 23; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      before[row - 1][column - 1] = console.CellAt(row, column);
    }
  }
  console.Type("  ");
  ShowMessage(console, slots, std::string(100, 'x'));  // two lines: rows 20 to 23
  // One line, so the box covers rows 21 to 23. Its saved cells come from the screen the first
  // message redrew, so an error there would carry over.
  ShowMessage(console, slots, "Cannot write JOINTS.PRN (Permission denied) in the folder here");
  for (int row = 1; row <= 23; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      ASSERT_EQ(before[row - 1][column - 1], console.CellAt(row, column)) << row << "," << column;
    }
  }
  // The box, the help line and the redraw all move the cursor and change the colour, so both must
  // be restored last.
  EXPECT_EQ(7, console.CursorRow());
  EXPECT_EQ(9, console.CursorColumn());
  EXPECT_EQ(10, console.Foreground());
  EXPECT_EQ(5, console.Background());
}

TEST(MessageBoxLines, BreaksAtBlanksAndSplitsOnlyOverlongWords) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const std::string full(76, 'a');
  const Case cases[] = {
      {"short text is one line", "File Not Found", {"File Not Found"}},
      {"exactly one line", full, {full}},
      {"a blank after a full line is dropped", full + " b", {full, "b"}},
      {"the last word moves down whole",
       std::string(70, 'a') + " 123456789",
       {std::string(70, 'a'), "123456789"}},
      {"a quoted item keeps its closing quote",
       "binary.def, line 14: expected a number for MonthlySubgradeModulus[12], found \"7?0?abc\"",
       {"binary.def, line 14: expected a number for MonthlySubgradeModulus[12], found",
        "\"7?0?abc\""}},
      {"a word longer than a line is split",
       std::string(80, 'p') + " end",
       {std::string(76, 'p'), "pppp end"}},
      {"empty text", "", {""}},
  };
  // Only the start of an overlong word is cut off: 80 p's give a line of 76, and the other 4 share
  // the next line with "end".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.lines, MessageBoxLines(c.text));
  }
  // 5000 characters would need 66 lines of 76; the loop stops at the limit, which keeps the top of
  // the box on the screen.
  EXPECT_EQ(MessageBoxMaxLines, MessageBoxLines(std::string(5000, 'z')).size());
}

}  // namespace
}  // namespace toolkit
