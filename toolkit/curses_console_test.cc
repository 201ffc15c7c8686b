// The terminal console's key and colour translation (the terminal itself is tried end to end
// in tmux). Curses key codes are written as numbers here, as ncurses defines them.
#include "toolkit/curses_console.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/comma_locale.h"

namespace toolkit {
namespace {

// Checks how curses key codes and screen colours turn into their PC forms, and how the process
// takes a UTF-8 character set from a locale. The first two tests feed a table of plain numbers to
// one function each, so they open no terminal, and a failing row is named through SCOPED_TRACE.
// The third works on the C locale of the whole process, which it must set before the call it
// tests.
TEST(PcKeyFromTerminal, MapsTerminalKeysToPcForm) {
  struct Case {
    const char* name;
    // Tells the two kinds of code apart, since the number alone cannot: 0402 is 258, which is Down
    // as a function key but would be a letter as a character.
    bool functionKey;
    unsigned code;
    std::string key;
  };
  // Function key codes are octal. F1 to F10 lie at 0410 plus their number and become 58 plus it:
  // F10 is 0422 and gives 68. An empty key means that nothing is typed.
  const Case cases[] = {
      {"Up", true, 0403, ExtendedKey(KeyUp)},
      {"Down", true, 0402, ExtendedKey(KeyDown)},
      {"Left", true, 0404, ExtendedKey(KeyLeft)},
      {"Right", true, 0405, ExtendedKey(KeyRight)},
      {"PgDn", true, 0522, ExtendedKey(KeyPgDn)},
      {"Ins", true, 0513, ExtendedKey(KeyIns)},
      {"Del", true, 0512, ExtendedKey(KeyDel)},
      {"Shift-Tab", true, 0541, ExtendedKey(KeyShiftTab)},
      {"keypad Enter", true, 0527, "\r"},
      {"Backspace key", true, 0407, "\b"},
      {"Home", true, 0406, ExtendedKey(KeyHome)},
      {"End", true, 0550, ExtendedKey(KeyEnd)},
      {"PgUp", true, 0523, ExtendedKey(KeyPgUp)},
      {"F1", true, 0411, ExtendedKey(59)},
      {"F2", true, 0412, ExtendedKey(60)},
      {"F10", true, 0422, ExtendedKey(68)},
      {"F11 has no PC key here", true, 0423, ""},
      {"F0 is no key", true, 0410, ""},
      {"unknown function key (Find)", true, 0552, ""},
      {"window resize is no key", true, 0632, ""},
      {"Enter as CR", false, 13, "\r"},
      {"Enter as LF", false, 10, "\r"},
      {"Backspace as ^H", false, 8, "\b"},
      {"Backspace as DEL", false, 127, "\b"},
      {"Tab", false, 9, "\t"},
      {"Esc", false, 27, "\x1b"},
      {"Ctrl-U empties a field", false, 21, "\x15"},
      {"Ctrl-C is ignored", false, 3, ""},
      {"NUL is not an extended key", false, 0, ""},
      {"letter", false, 'e', "e"},
      {"degree sign becomes code 248", false, 0xB0, "\xF8"},
      {"box character becomes its code", false, 0x2550, "\xCD"},
      {"character without a PC form", false, 0x4E2D, ""},
      {"PC symbol below 32 is not typed", false, 0x263A, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.key, PcKeyFromTerminal(c.functionKey, c.code));
  }
}

TEST(TerminalColourOf, BrightColoursAndPairsOnBothPaths) {
  struct Case {
    const char* name;
    int fg, bg, colourCount;
    int pair;
    bool bold;
  };
  // The pairs follow fg * 8 + bg: 15 on 1 gives 121. With 8 colours the foreground drops by 8
  // first and bold carries the brightness, so 14 on 4 gives 6 * 8 + 4 = 52.
  const Case cases[] = {
      {"16 colours: bright fg has its own pair", 15, 1, 16, 121, false},
      {"16 colours: 7 on 7 keeps its background", 7, 7, 16, 63, false},
      {"8 colours: bright fg is bold", 14, 4, 8, 52, true},
      {"8 colours: 7 on 7 stays 7 on 7", 7, 7, 8, 63, false},
      {"8 colours: black on black is pair 0", 0, 0, 8, 0, false},
      {"8 colours: pairs stay below 64", 15, 7, 8, 63, true},
      {"no colours: bold only", 11, 3, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalColour colour = TerminalColourOf(c.fg, c.bg, c.colourCount);
    EXPECT_EQ(c.pair, colour.pair);
    EXPECT_EQ(c.bold, colour.bold);
  }
}

// A user whose locale writes numbers with a comma keeps that locale's UTF-8 character set,
// but the numbers of the screens and files keep their point.
TEST(SelectUtf8Locale, TakesTheCharacterSetOnlyFromACommaLocale) {
  common::CommaLocale locale;
  if (!locale.SelectForProcess()) {
    GTEST_SKIP() << common::CommaLocale::SkipReason();
  }
  // Without a comma in force here, the later check for a point would prove nothing.
  ASSERT_STREQ(",", std::localeconv()->decimal_point);
  std::string error;
  ASSERT_TRUE(SelectUtf8Locale(&error)) << error;
  EXPECT_STREQ("UTF-8", nl_langinfo(CODESET));
  EXPECT_STREQ(common::CommaLocale::Name, std::setlocale(LC_CTYPE, nullptr));
  EXPECT_STREQ(".", std::localeconv()->decimal_point);
  EXPECT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
  char sample[16];
  // Formats a real number, so that the effect is tested as well as the locale's name.
  std::snprintf(sample, sizeof sample, "%.1f", 2.5);
  EXPECT_STREQ("2.5", sample);
}

}  // namespace
}  // namespace toolkit
