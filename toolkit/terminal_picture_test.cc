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
  const Case cases[] = {
      {"\x1b[?62;4;6c", true},    {"\x1b[?63;1;2;4c", true}, {"\x1b[?1;2c", false},
      {"\x1b[?64;14;44c", false}, {"\x1b[?4", false},        {"", false},
      {"xx\x1b[?4c", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.answer)));
    EXPECT_EQ(c.sixel, DeviceAttributesShowSixel(c.answer));
  }
}

// A canvas of a green diagonal with two texts.
Canvas Sample() {
  Canvas canvas(EgaHeight);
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
  for (int row = 1; row <= 25; ++row) {
    EXPECT_NE(std::string::npos, out.find("\x1b[" + std::to_string(row) + ";1H")) << row;
  }
  EXPECT_EQ(std::string::npos, out.find('\n'));
  EXPECT_EQ("\x1b[0m", out.substr(out.size() - 4));
}

TEST(TerminalPicture, TextsScaleWithTheWindowAndEightColoursUseBold) {
  PictureSpace space;
  space.columns = 160;
  space.rows = 50;
  space.colours = 8;
  const std::string out = TerminalPicture(Sample(), nullptr, PictureMode::Symbols, space);
  EXPECT_NE(std::string::npos, out.find("\x1b[0;1;36;40m\x1b[1;61HFATIGUE DAMAGE")) << out;
  EXPECT_NE(std::string::npos, out.find("\x1b[49;159HX"));
}

TEST(TerminalPicture, SixelModeDrawsTheTextsIntoThePicture) {
  PictureSpace space;
  space.cellWidth = 8;
  space.cellHeight = 16;
  const std::string out = TerminalPicture(Sample(), nullptr, PictureMode::Sixels, space);
  EXPECT_NE(std::string::npos, out.find("\x1bP")) << "a sixel introducer";
  EXPECT_EQ(std::string::npos, out.find("FATIGUE"));
}

TEST(ShowCanvas, GoesThroughTheConsoleAndReturnsItsKey) {
  // Whatever terminal the tests run in, symbols are asked for.
  setenv(PictureModeVariable, "symbols", 1);
  MemoryConsole console;
  console.Type("q");
  EXPECT_EQ("q", ShowCanvas(console, Sample(), nullptr));
  EXPECT_EQ(1, console.Pictures());
  EXPECT_NE(std::string::npos, console.LastPicture().find("FATIGUE DAMAGE"));
  unsetenv(PictureModeVariable);
}

}  // namespace
}  // namespace toolkit
