/*
 * Checks how a canvas reaches the terminal: first which mode is chosen, then which bytes are sent.
 * The mode choice and the reading of the device attributes answer are tables of plain calls. The
 * byte tests pass Sample's canvas, or one of their own, with a PictureSpace to TerminalPicture and
 * search the returned string. A text is looked for as its cursor position followed directly by its
 * characters, so one match settles both place and content. The last test takes the whole path
 * through ShowCanvas and a console in memory.
 */
#include "toolkit/terminal_picture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "toolkit/memory_console.h"
#include "toolkit/terminal_query.h"

namespace toolkit {
namespace {

TEST(ChoosePictureMode, ForcedThenMultiplexerThenGuessThenSixel) {
  struct Case {
    const char* name;
    const char* forced;
    bool multiplexer, sixel;
    PictureMode guessed, mode;
  };
  // Some rows set two sources against each other, because their order is the rule: a forced sixel
  // holds even in tmux, a kitty guess gives way to tmux, and the same guess beats a sixel answer.
  // "braille" is not a known value and counts as unset, so the sixel answer decides.
  const Case cases[] = {
      {"nothing known", "", false, false, PictureMode::Symbols, PictureMode::Symbols},
      {"sixel answer", "", false, true, PictureMode::Symbols, PictureMode::Sixels},
      {"tmux swallows sixel", "", true, true, PictureMode::Symbols, PictureMode::Symbols},
      {"tmux also for a kitty guess", "", true, false, PictureMode::Kitty, PictureMode::Symbols},
      {"kitty guess", "", false, true, PictureMode::Kitty, PictureMode::Kitty},
      {"iterm guess", "", false, false, PictureMode::Iterm, PictureMode::Iterm},
      {"forced symbols", "symbols", false, true, PictureMode::Kitty, PictureMode::Symbols},
      {"forced sixel in tmux", "sixel", true, false, PictureMode::Symbols, PictureMode::Sixels},
      {"forced kitty", "kitty", false, false, PictureMode::Symbols, PictureMode::Kitty},
      {"forced iterm", "iterm", false, false, PictureMode::Symbols, PictureMode::Iterm},
      {"unknown setting chooses", "braille", false, true, PictureMode::Symbols,
       PictureMode::Sixels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mode, ChoosePictureMode(c.forced, c.multiplexer, c.sixel, c.guessed));
  }
}

TEST(DeviceAttributesShowSixel, LooksForAttributeFour) {
  struct Case {
    const char* answer;
    bool sixel;
  };
  // The attribute must match as a whole number: 14 and 44 contain the digit but do not count. An
  // answer without its final "c" is incomplete and gives false even though it shows a 4, while
  // stray bytes before the escape are skipped.
  const Case cases[] = {
      {"\x1b[?62;4;6c", true},    {"\x1b[?63;1;2;4c", true}, {"\x1b[?1;2c", false},
      {"\x1b[?64;14;44c", false}, {"\x1b[?4", false},        {"", false},
      {"xx\x1b[?4c", true},
  };
  for (const Case& c : cases) {
    // PrintToString writes the escape byte as readable text, so a failure message does not send a
    // control sequence to the terminal.
    SCOPED_TRACE(testing::PrintToString(std::string(c.answer)));
    EXPECT_EQ(c.sixel, DeviceAttributesShowSixel(c.answer));
  }
}

// A canvas of a green diagonal with two texts.
Canvas Sample() {
  Canvas canvas(EgaHeight);
  // The line runs from corner to corner of the 640 by 350 pixels, so there is drawing as well as
  // text to turn into symbols.
  canvas.Line(0, 0, 639, 349, 2);
  canvas.PrintText(1, 31, 11, "FATIGUE DAMAGE");
  canvas.PrintText(25, 80, 14, "X");
  canvas.PrintText(13, 11, 12, "\x9b");
  return canvas;
}

TEST(TerminalPicture, SymbolModeWritesTheTextsIntoTheNearestCells) {
  PictureSpace space;  // 80 x 25, 16 colours
  const std::string out = TerminalPicture(Sample(), nullptr, PictureMode::Symbols, space);
  // Row 1, column 31 in light cyan (bright 6 = 96) on black; the last cell in yellow.
  EXPECT_NE(std::string::npos, out.find("\x1b[0;96;40m\x1b[1;31HFATIGUE DAMAGE")) << out;
  EXPECT_NE(std::string::npos, out.find("\x1b[0;93;40m\x1b[25;80HX"));
  // PC character 155 is the cent sign.
  EXPECT_NE(std::string::npos, out.find("\x1b[13;11H\xc2\xa2"));
  // Each window row must be addressed by a cursor position of its own. A line feed would do the
  // same job until the bottom row, where it scrolls the picture up.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_NE(std::string::npos, out.find("\x1b[" + std::to_string(row) + ";1H")) << row;
  }
  EXPECT_EQ(std::string::npos, out.find('\n'));
  EXPECT_EQ("\x1b[0m", out.substr(out.size() - 4));
}

// Places count from 1, so they scale as (31 - 1) * 160 / 80 + 1 = 61 for the column and (25 - 1) *
// 50 / 25 + 1 = 49 for the row. With eight colours there are no codes from 90 up, so light cyan
// becomes bold (1) with plain cyan (36).
TEST(TerminalPicture, TextsScaleWithTheWindowAndEightColoursUseBold) {
  PictureSpace space;
  space.columns = 160;
  space.rows = 50;
  space.colours = 8;
  const std::string out = TerminalPicture(Sample(), nullptr, PictureMode::Symbols, space);
  EXPECT_NE(std::string::npos, out.find("\x1b[0;1;36;40m\x1b[1;61HFATIGUE DAMAGE")) << out;
  EXPECT_NE(std::string::npos, out.find("\x1b[49;159HX"));
}

TEST(TerminalPicture, TextsOfRowsThatShareAWindowRowKeepCellsOfTheirOwn) {
  // 30 text rows of the 480-line canvas in 25 window rows: rows 3 and 4, 15 and 16, 27 and
  // 28 fall on one window row each.
  Canvas canvas(VgaHeight);
  // The plot's name and a label are given before the header lines above them.
  canvas.PrintText(6, 5, 15, "Slab Thickness");
  canvas.PrintText(7, 1, 15, " 10");
  canvas.PrintText(3, 10, 15, "Support(K-value)");
  canvas.PrintText(4, 10, 15, "Coeff. of Thermal Exp.");
  canvas.PrintText(5, 10, 15, "20% Slab Cracking");
  canvas.PrintText(27, 36, 15, "1E+06");
  canvas.PrintText(28, 35, 15, "ESALS");
  canvas.PrintText(15, 1, 15, "LEFT");
  canvas.PrintText(16, 40, 15, "RIGHT");
  canvas.PrintText(10, 1, 15, "AAAA");
  canvas.PrintText(10, 3, 15, "BB");
  struct Case {
    const char* name;
    int rows;
    const char* placed;
  };
  // Canvas row 15 lies 14 * 25 / 30 = 11.7 rows down, nearest to 12, which is window row 13. Row 4
  // wants window row 3 as row 3 does, moves to 4 and so pushes rows 5 and 6 on to 5 and 6. " 10"
  // ends in column 3 and "Slab Thickness" starts in column 5, so both fit on window row 6. "BB"
  // may cover part of "AAAA" since both come from canvas row 10.
  const Case cases[] = {
      {"the first keeps its row", 25, "\x1b[3;10HSupport(K-value)"},
      {"the next goes to the nearer free row", 25, "\x1b[4;10HCoeff. of Thermal Exp."},
      {"a row taken pushes the text below it down", 25, "\x1b[5;10H20% Slab Cracking"},
      {"and so the next below", 25, "\x1b[6;5HSlab Thickness"},
      {"which leaves a text beside it alone", 25, "\x1b[6;1H 10"},
      {"a label under the axis keeps its row", 25, "\x1b[23;36H1E+06"},
      {"the axis title goes below it", 25, "\x1b[24;35HESALS"},
      {"texts apart in their columns share a row", 25, "\x1b[13;1HLEFT"},
      {"the other of the two", 25, "\x1b[13;40HRIGHT"},
      {"a text of the same canvas row writes over", 25, "\x1b[9;3HBB"},
      {"enough rows: every text at its place", 30, "\x1b[4;10HCoeff. of Thermal Exp."},
      {"enough rows: the axis title too", 30, "\x1b[28;35HESALS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureSpace space;
    space.rows = c.rows;
    const std::string out = TerminalPicture(canvas, nullptr, PictureMode::Symbols, space);
    EXPECT_NE(std::string::npos, out.find(c.placed)) << out;
  }
}

// The window's last row is the help line's: crowded texts of the rows above it move up,
// never onto it.
TEST(TerminalPicture, OnlyTheCanvasLastRowTakesTheWindowsLastRow) {
  Canvas canvas(VgaHeight);
  // These six texts all start in column 1, but their nearest window rows are only the five from 20
  // to 24, so at least one has to move.
  for (int row = 24; row <= 29; ++row) {
    canvas.PrintText(row, 1, 14, " " + std::to_string(row));
  }
  canvas.PrintText(30, 30, 15, "HELP");
  PictureSpace space;  // 25 rows
  const std::string out = TerminalPicture(canvas, nullptr, PictureMode::Symbols, space);
  EXPECT_NE(std::string::npos, out.find("\x1b[25;30HHELP")) << out;
  // The blank after the position matters: the drawing itself also goes to row 25, column 1, and
  // only the crowded texts begin with a blank there.
  EXPECT_EQ(std::string::npos, out.find("\x1b[25;1H ")) << out;
  for (int row = 24; row <= 29; ++row) {
    // The "H" ends a cursor position, so this finds the text on whichever row it landed and shows
    // that none was dropped.
    EXPECT_NE(std::string::npos, out.find("H " + std::to_string(row))) << row;
  }
}

TEST(TerminalPicture, SixelModeDrawsTheTextsIntoThePicture) {
  PictureSpace space;
  space.cellWidth = 8;
  space.cellHeight = 16;
  const std::string out = TerminalPicture(Sample(), nullptr, PictureMode::Sixels, space);
  // A sixel picture travels in a device control string, which starts with ESC P. The canvas texts
  // must not be sent as characters beside it.
  EXPECT_NE(std::string::npos, out.find("\x1bP")) << "a sixel introducer";
  EXPECT_EQ(std::string::npos, out.find("FATIGUE"));
}

TEST(ShowCanvas, GoesThroughTheConsoleAndReturnsItsKey) {
  // Whatever terminal the tests run in, symbols are asked for.
  setenv(PictureModeVariable, "symbols", 1);
  MemoryConsole console;
  // The key is queued beforehand because ShowCanvas waits for one before it returns.
  console.Type("q");
  EXPECT_EQ("q", ShowCanvas(console, Sample(), nullptr));
  EXPECT_EQ(1, console.Pictures());
  EXPECT_NE(std::string::npos, console.LastPicture().find("FATIGUE DAMAGE"));
  // The environment belongs to the whole process, so the setting is taken out again for the tests
  // that run later.
  unsetenv(PictureModeVariable);
}

}  // namespace
}  // namespace toolkit
