/*
 * Drives the shared cell and cursor rules of Console through an in-memory console, so the checks
 * need no terminal. The last tests cover scripted key reading and the code page 437 conversions in
 * both directions.
 */
#include "toolkit/console.h"

#include <gtest/gtest.h>

#include "toolkit/memory_console.h"

namespace toolkit {
namespace {

TEST(Console, PrintAdvancesAndWrapsOnlyOnTheNextCharacter) {
  MemoryConsole console;
  console.SetColour(15, 1);
  // Column 79 leaves room for exactly two characters, so "b" fills column 80 and the wrap stays
  // pending until "c" is printed.
  console.Locate(25, 79);
  console.Print("ab");
  // Row 25 filled up to column 80 does not scroll.
  EXPECT_EQ('a', console.CellAt(25, 79).ch);
  EXPECT_EQ('b', console.CellAt(25, 80).ch);
  EXPECT_EQ(15, console.CellAt(25, 80).fg);
  EXPECT_EQ(1, console.CellAt(25, 80).bg);
  console.Print("c");
  // The next character scrolls the screen and lands at column 1 of row 25.
  EXPECT_EQ('b', console.CellAt(24, 80).ch);
  EXPECT_EQ('c', console.CellAt(25, 1).ch);
}

TEST(Console, NewLineOnRow25ScrollsEveryRowUp) {
  MemoryConsole console;
  console.Locate(1, 1);
  console.Print("top");
  console.Locate(25, 1);
  console.Print("bottom");
  console.SetColour(7, 0);
  console.NewLine();
  // RowText gives all 80 codes, so only the first six are compared.
  EXPECT_EQ("bottom", console.RowText(24).substr(0, 6));
  EXPECT_EQ(std::string(80, ' '), console.RowText(25));
  EXPECT_EQ(25, console.CursorRow());
  EXPECT_EQ(1, console.CursorColumn());
}

TEST(Console, ColoursBlinkAndBrightBackgrounds) {
  MemoryConsole console;
  console.SetColour(31, 11);  // blinking bright white on "11", shown as 3
  console.Print("x");
  const Cell& cell = console.CellAt(1, 1);
  // 31 is foreground 15 plus 16 for blinking.
  EXPECT_EQ(15, cell.fg);
  EXPECT_EQ(3, cell.bg);
  EXPECT_TRUE(cell.blink);
}

TEST(Console, Cp437FormsOfTheFrameAndArrowCharacters) {
  // Codes below 32, such as 0x10 and 0x18, must come out as arrow glyphs, not control characters.
  EXPECT_EQ("╔═╗║╚╝╠╣╤►↑↓←→°",
            Cp437ToUtf8("\xC9\xCD\xBB\xBA\xC8\xBC\xCC\xB9\xD1\x10\x18\x19\x1B\x1A\xF8"));
}

TEST(MemoryConsole, ScriptedKeysThenEscWhenDry) {
  MemoryConsole console;
  console.Type("a\r");
  console.PressExtended(KeyDown);
  EXPECT_EQ("a", console.ReadKey());
  EXPECT_EQ("\r", console.ReadKey());
  EXPECT_EQ(ExtendedKey(KeyDown), console.ReadKey());
  // The three scripted keys are used up, so this fourth read yields Esc and counts as one overrun.
  EXPECT_EQ("\x1b", console.ReadKey());
  EXPECT_EQ(1, console.Overruns());
}

TEST(UnicodeToCp437, RoundTripsEveryPcCharacter) {
  // Code 0 is left out because it shows as a blank, which maps back to 32.
  for (int code = 1; code < 256; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(code, UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(code))));
  }
  EXPECT_EQ(-1, UnicodeToCp437(U'\u4E2D'));
}

}  // namespace
}  // namespace toolkit
