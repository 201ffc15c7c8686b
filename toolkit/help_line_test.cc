#include "toolkit/help_line.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/memory_console.h"

namespace toolkit {
namespace {

ScreenSlots VorlaneSlots() {
  ScreenSlots slots;
  InitHelpTexts(slots);
  return slots;
}

TEST(ShowHelpLine, CentresTextOnRow25InWhiteOnBlack) {
  MemoryConsole console;
  const ScreenSlots slots = VorlaneSlots();
  ShowHelpLine(console, slots, 0);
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
  const size_t pad = (80 - message.size()) / 2;
  const std::string row = console.RowText(25);
  EXPECT_EQ(std::string(pad, ' ') + message + " !", row.substr(0, pad + message.size() + 2));
  EXPECT_EQ(std::string(80 - pad - message.size() - 2, ' '), row.substr(pad + message.size() + 2));
  const int bang = static_cast<int>(pad + message.size()) + 2;
  EXPECT_TRUE(console.CellAt(25, bang).blink);
  EXPECT_TRUE(console.CellAt(25, bang - 1).blink);
  EXPECT_FALSE(console.CellAt(25, bang - 2).blink);
}

TEST(ShowHelpLine, NeverScrollsEvenWithOverlongText) {
  MemoryConsole console;
  ScreenSlots slots = VorlaneSlots();
  console.Locate(1, 1);
  console.Print("keep");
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
  ShowHelpText(console, "Program Running !");
  const std::string row = console.RowText(25);
  EXPECT_EQ(std::string(32, ' ') + "Program Running !", row.substr(0, 49));
  EXPECT_EQ(std::string(31, ' '), row.substr(49));
  EXPECT_TRUE(console.CellAt(25, 49).blink);
  EXPECT_EQ(15, console.CellAt(25, 49).fg);
  EXPECT_FALSE(console.CellAt(25, 48).blink);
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
  EXPECT_EQ(0, console.CellAt(20, 80).bg);
  EXPECT_NE(std::string::npos, console.RowText(25).find("Enter any key to continue"));
}

// Captures the screen at the moment the message waits for its key.
class SnapshotConsole : public MemoryConsole {
 public:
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

TEST(ShowMessage, LongTextGoesIntoFramedBoxAndIsCleared) {
  SnapshotConsole console;
  const ScreenSlots slots = VorlaneSlots();
  console.Locate(1, 1);
  console.Print("keep");
  const std::string text =
      "inputs.def, line 14: expected a number for SlabThickness, found \"abc\" here";
  const std::string longer = text + " and more words that do not fit";
  console.Type(" ");
  ShowMessage(console, slots, longer);
  EXPECT_EQ(longer.substr(0, 76), console.snapshotRow22.substr(2, 76));
  EXPECT_EQ('\xba', static_cast<char>(console.snapshotRow22[79]));
  EXPECT_EQ(201, console.frameAt21.ch);
  EXPECT_EQ(4, console.frameAt21.bg);
  EXPECT_EQ(4, console.cellAt22.bg);
  // Row 20 is not used for a long message; afterwards the box is gone.
  EXPECT_EQ(std::string(80, ' '), console.snapshotRow20);
  for (int row = 21; row <= 23; ++row) {
    EXPECT_EQ(std::string(80, ' '), console.RowText(row));
    EXPECT_EQ(3, console.CellAt(row, 1).bg);
    EXPECT_EQ(3, console.CellAt(row, 80).bg);
  }
  EXPECT_EQ("keep", console.RowText(1).substr(0, 4));
  EXPECT_EQ(0u, console.KeysLeft());
}

}  // namespace
}  // namespace toolkit
