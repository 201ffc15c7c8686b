/*
 * Checks the helpers that judge the text readers, so that a wrong verdict from them is caught
 * here. Tables of small texts cover the line count, the form of an error message and the
 * comparison of a text with its rewritten form. The message check builds on the line count, which
 * sets the highest line number it accepts.
 */
#include "common/reader_contract.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(ReaderContract, CountsLinesAsTheGroupReader) {
  struct Case {
    const char* name;
    std::string_view text;
    int lines;
  };
  // A CR followed by LF is passed over and the LF counted, so the pair is one end; in "\n\r" the
  // CR comes last and counts by itself.
  const Case cases[] = {
      {"empty", "", 0},
      {"a last line without its end", "a", 1},
      {"LF", "a\nb\n", 2},
      {"CR LF", "a\r\nb\r\n", 2},
      {"a CR alone", "a\rb", 2},
      {"LF CR is two ends", "\n\r", 2},
      {"empty lines", "\r\n\r\n\r\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.lines, TextLineCount(c.text));
  }
}

TEST(ReaderContract, TellsALineMessage) {
  struct Case {
    const char* name;
    const char* message;
    bool good;
  };
  // The text has two lines, so line 3 is one past the end.
  const Case cases[] = {
      {"a value's line", "ZOLT$, line 2: expected a number", true},
      {"one past the end", "ZOLT$, line 3: the file ends before BaseType", true},
      {"two past the end", "ZOLT$, line 4: the file ends before BaseType", false},
      {"line 0", "ZOLT$, line 0: no such line", false},
      {"another file", "inputs.def, line 1: expected a number", false},
      {"no text after the line", "ZOLT$, line 1: ", false},
      {"no line number", "ZOLT$, line : expected a number", false},
      {"a line end inside", "ZOLT$, line 1: expected\r\na number", false},
      {"a control character", "ZOLT$, line 1: found \"\x1b[2J\"", false},
      {"a byte past ASCII", "ZOLT$, line 1: found \"\xc3\xa9\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.good, IsLineMessage(c.message, "ZOLT$", "1 0 2\r\nMain St\r\n"));
  }
}

TEST(ReaderContract, TellsTheOneChangeOfARewrittenText) {
  struct Case {
    const char* name;
    const char* written;
    const char* rewritten;
    bool same;
  };
  // In the second row both numbers keep their columns, 1 and 15, as the padding shrinks with the
  // longer text. The lost sign already fails on the column, 0 against 1. The blanks of a name
  // leave equal items, but a differing line passes only if a changed power of ten explains it.
  const Case cases[] = {
      {"the same text", "N\r\n 1             2 \r\n", "N\r\n 1             2 \r\n", true},
      {"a power of ten", " 1E+28         2 \r\n", " 9.999999E+27  2 \r\n", true},
      {"a negative small one", " 1 -1E-18 \r\n", " 1 -9.999999E-19 \r\n", true},
      {"the wrong exponent", " 1E+28 \r\n", " 9.999999E+26 \r\n", false},
      {"another mantissa", " 2E+28 \r\n", " 1.999999E+28 \r\n", false},
      {"the sign lost", "-1E+28 \r\n", " 9.999999E+27 \r\n", false},
      {"another number", " 7 \r\n", " 8 \r\n", false},
      {"blanks of a name", "SITE 7  \r\n", "SITE 7\r\n", false},
      {"a line more", " 1 \r\n", " 1 \r\n 2 \r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.same, IsSameRewrittenText(c.written, c.rewritten));
  }
}

}  // namespace
}  // namespace common
