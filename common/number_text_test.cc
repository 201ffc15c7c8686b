/*
 * Checks number formatting, print zones, number reading and the small text helpers against exact
 * expected results. Most tests walk a table of cases and name the current row with SCOPED_TRACE,
 * so a failure shows which input broke. One test repeats a choice of these checks in both
 * directions under a locale with a decimal comma, after first making sure that this locale is in
 * force.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "common/comma_locale.h"

namespace common {
namespace {

TEST(NumberText, SevenDigitsFixedOrExponent) {
  struct Case {
    float value;
    const char* text;
  };
  // The form is chosen by the decimal exponent after rounding: 9999999 has 6 and stays fixed,
  // while 1e7 has 7 and takes "E". Floats of this size are 1 apart, so 9999999.5f is already
  // 10000000 before any text is made.
  const Case cases[] = {
      {0.5f, " .5"},
      {-2.5f, "-2.5"},
      {700.0f, " 700"},
      {1e7f, " 1E+07"},
      {5.55e-6f, " 5.55E-06"},
      {123.456f, " 123.456"},
      {1.0f / 3.0f, " .3333333"},
      {0.0f, " 0"},
      {0.01f, " .01"},
      {9.5e-3f, " 9.5E-03"},
      {9999999.0f, " 9999999"},
      {2.9e7f, " 2.9E+07"},
      {1234567.5f, " 1234568"},
      {0.1f, " .1"},
      {-0.03333333f, "-.03333333"},
      {8.333f, " 8.333"},
      {4000000.0f, " 4000000"},
      {0.15f, " .15"},
      {-1e-9f, "-1E-09"},
      {9999999.5f, " 1E+07"},
      // Not finite: stars, never "NaN" or "Inf".
      {std::nanf(""), " *******"},
      {INFINITY, " *******"},
      {-INFINITY, "-*******"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, NumberText(c.value));
  }
}

TEST(FixedText, ExactRoundingAndAddHalfThenCut) {
  struct Case {
    double value;
    int decimals;
    const char* exact;
    const char* addHalf;
  };
  // For -0.0004 the half unit .0005 gives .0009, which has no digit left at three places, so the
  // text is ".000" without a sign. For 1e20 the 16 digits are filled up with zeros to the 22 that
  // one decimal needs.
  const Case cases[] = {
      {0.5625, 3, ".563", ".562"},  // a tie: the sum with half a unit falls just short
      {2.675, 2, "2.67", "2.68"},   // below 2.675 in binary, but the sum's 16 digits reach .68
      {0.125, 2, ".13", ".13"},
      {0.8, 2, ".80", ".80"},
      {1234.5678, 3, "1234.568", "1234.568"},
      {12.5, 0, "13", "13"},
      {0.3, 0, "0", "0"},
      {-0.7, 0, "-1", "-1"},
      {-0.0004, 3, ".000", ".000"},
      {-2.5, 1, "-2.5", "-2.5"},
      {1e20, 1, "100000000000000000000.0", "100000000000000000000.0"},
      {0.001, 6, ".001000", ".001000"},
      {std::nan(""), 2, "", ""},
      {-INFINITY, 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
    EXPECT_EQ(c.exact, FixedText(c.value, c.decimals));
    EXPECT_EQ(c.addHalf, AddHalfFixedText(c.value, c.decimals));
  }
}

TEST(ExponentText, SignAndAtLeastTheDigitsAsked) {
  EXPECT_EQ("+05", ExponentText(5, 2));
  EXPECT_EQ("-12", ExponentText(-12, 2));
  EXPECT_EQ("+00", ExponentText(0, 2));
  EXPECT_EQ("+308", ExponentText(308, 2));
  EXPECT_EQ("-007", ExponentText(-7, 3));
  // Two digits are a minimum here too, so a double's three-digit exponent is not cut.
  EXPECT_EQ(" 1E-300", NumberTextDigits(1e-300, 7));
}

TEST(PrintLine, FillsFourteenColumnZonesAndEndsWithCrLf) {
  EXPECT_EQ(" 700           0             20            .1            1 \r\n",
            PrintLine({700.0f, 0.0f, 20.0f, 0.1f, 1.0f}));
  // A text that fills its zone exactly is followed directly by the next one.
  EXPECT_EQ("1234567890123 x", JoinPrintZones({"1234567890123 ", "x"}));
  // The first text has 13 characters, the longest a float can give; with its blank it fills the
  // zone of 14, so no padding follows.
  EXPECT_EQ(" 2.345678E-06  .5 \r\n", PrintLine({2.345678e-6f, 0.5f}));
}

TEST(TextToNumber, LeadingNumberOrZero) {
  struct Case {
    const char* text;
    double value;
  };
  // "3E" has no digits after its marker and reads as 3, and "." has no digit at all and reads as
  // 0.
  const Case cases[] = {
      {"  12.5abc", 12.5},   {"", 0.0},       {"abc", 0.0}, {"-.5", -0.5}, {"1E+07", 1e7},
      {"5.55E-06", 5.55e-6}, {"2D3", 2000.0}, {"3E", 3.0},  {"+4", 4.0},   {".", 0.0},
      {"12 34", 12.0},       {"1e-2x", 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(c.value, TextToNumber(c.text));
  }
  size_t used = 0;
  TextToNumber("  7,8", &used);
  // The count includes the two leading blanks and stops before the comma.
  EXPECT_EQ(3u, used);
}

TEST(TextToNumber, OutOfRangeGivesInfinityOrZero) {
  struct Case {
    const char* text;
    double value;
  };
  // In "123456D306" the exponent alone would fit a double; only with the six places before the
  // point, 6 + 306 = 312, is it known as an overflow. ".000001E-318" gives -5 - 318 = -323, an
  // underflow.
  const Case cases[] = {
      {"1E400", HUGE_VAL},
      {"-1E400", -HUGE_VAL},
      {"1E-400", 0.0},
      {"-1E-400", -0.0},
      {"123456D306", HUGE_VAL},
      {".000001E-318", 0.0},
      {"4E-320", 4e-320},  // a denormal is kept
      {"1E99999999999999", HUGE_VAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const double value = TextToNumber(c.text);
    // Compared exactly, since EXPECT_DOUBLE_EQ would take the largest finite double for infinity.
    EXPECT_EQ(c.value, value);
    // 0.0 == -0.0 holds, so only the sign bit tells the two zeros apart.
    EXPECT_EQ(std::signbit(c.value), std::signbit(value));
  }
}

// Under a locale whose decimal mark is a comma (as in LANG=de_DE.UTF-8), numbers are still
// written and read with a point: the C library's own conversions would give " 7,0" for 700
// and read "2.5" as 2.
TEST(NumberText, KeepsThePointUnderACommaLocale) {
  CommaLocale locale;
  if (!locale.SelectForProcess()) {
    GTEST_SKIP() << CommaLocale::SkipReason();
  }
  // Without this proof the checks below could pass under a locale that still writes a point.
  char sample[16];
  std::snprintf(sample, sizeof sample, "%.1f", 2.5);
  ASSERT_STREQ("2,5", sample) << "the comma locale is not in force";

  EXPECT_EQ(" 700", NumberText(700.0f));
  EXPECT_EQ(" 20", NumberText(20.0f));
  EXPECT_EQ("-2.5", NumberText(-2.5f));
  EXPECT_EQ(" 5.55E-06", NumberText(5.55e-6f));
  EXPECT_EQ(" .3333333", NumberText(1.0f / 3.0f));
  EXPECT_EQ(" 3.14159265358979", NumberTextDigits(3.14159265358979, 15));
  EXPECT_EQ(" 700           20            .15 \r\n", PrintLine({700.0f, 20.0f, 0.15f}));
  EXPECT_DOUBLE_EQ(2.5, TextToNumber("2.5"));
  EXPECT_DOUBLE_EQ(5.55e-6, TextToNumber("5.55E-06"));
  size_t used = 0;
  // Even here the comma ends the number rather than starting its decimals.
  EXPECT_DOUBLE_EQ(7.0, TextToNumber("7,5", &used));
  EXPECT_EQ(1u, used);
}

TEST(PrintableText, ControlCharactersBecomeQuestionMarks) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  // Literals are split where a hex escape would otherwise swallow the next letter, as in "\x07"
  // before "B". The length 9 keeps the text from ending at its NUL.
  const Case cases[] = {
      {"plain text is kept", "SITE 7 \"B\"", "SITE 7 \"B\""},
      {"an escape sequence",
       "A\x1b[2J\x1b]0;x\x07"
       "B",
       "A?[2J?]0;x?B"},
      {"line ends, tab, delete and NUL", std::string("a\r\nb\tc\x7f\0d", 9), "a??b?c??d"},
      {"UTF-8 and code page bytes are kept",
       "70\xc2\xb0"
       "F \xb0",
       "70\xc2\xb0"
       "F \xb0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.shown, PrintableText(c.text));
  }
}

TEST(SplitLines, EveryLineEndCountsOnce) {
  using Lines = std::vector<std::string_view>;
  // CR LF counts as one end, so only the second LF makes the empty line.
  EXPECT_EQ((Lines{"a", "", "b", "c"}), SplitLines("a\r\n\nb\rc"));
  EXPECT_EQ((Lines{"a", ""}), SplitLines("a\n\r\n"));
  EXPECT_EQ(Lines{}, SplitLines(""));
}

}  // namespace
}  // namespace common
