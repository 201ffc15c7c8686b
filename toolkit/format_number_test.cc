/*
 * Pins down the exact texts FormatNumber and FitField give, blanks included, then the Yes/No
 * conversions and the numeric helpers. FormatNumber hands a finite value's digits to FitField, so
 * the first table exercises both functions, padding and overflow as well as rounding. The FitField
 * table adds texts with exponents, a form FormatNumber's plain digits do not take.
 */
#include "toolkit/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace toolkit {
namespace {

TEST(FormatNumber, PadsRoundsAndOverflows) {
  struct Case {
    const char* name;
    float width, decimals;
    float value;
    const char* text;
  };
  // Rounding comes before fitting: 123.456 with 2 decimals becomes 123.461 and is cut to "123.46",
  // six cells for a field of four, so only the whole part stays, padded to " 123".
  const Case cases[] = {
      {"no zero before the point", 7, 2, 0.8f, "    .80"},
      {"rounds to a whole number", 6, 0, 12.5f, "    13"},
      {"keeps the sign", 5, 1, -2.26f, " -2.3"},
      {"drops decimals that do not fit", 4, 2, 123.456f, " 123"},
      {"too wide shows stars", 3, 0, 12345.0f, "***"},
      {"appends missing zeros", 8, 3, 7.0f, "   7.000"},
      {"zero with decimals", 5, 2, 0.0f, "  .00"},
      {"zero without decimals", 4, 0, 0.0f, "   0"},
      {"half up on the magnitude", 6, 1, -0.25f, "   -.3"},
      // The sum .563 lands on the double just below it, so the cut leaves .562 (the results
      // files round this tie up).
      {"adding half falls short on a tie", 5, 3, 0.5625f, " .562"},
      {"small value from exponent form", 7, 4, 0.00012f, "  .0001"},
      {"tiny positive rounds to zero", 6, 3, 0.0001f, "  .000"},
      {"large value keeps all digits", 12, 0, 123456789.0f, "   123456792"},
      {"value above the fixed range", 20, 0, 1.0e17f, "   99999998430674940"},
      {"negative fills the field", 4, 0, -999.0f, "-999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, FormatNumber(c.width, c.decimals, c.value));
  }
}

TEST(FormatNumber, NegativeThatRoundsToZeroLosesItsSign) {
  // Cutting at the point leaves an empty text here; the 0 comes from FitField's rule for a result
  // of all blanks.
  EXPECT_EQ("    0", FormatNumber(5, 0, -0.3f));
  // The sign depends on the digits left after the cut: .04 + .05 is .09, one decimal keeps ".0",
  // and without a digit from 1 to 9 no "-" is added.
  EXPECT_EQ("   .0", FormatNumber(5, 1, -0.04f));
  EXPECT_EQ("  .00", FormatNumber(5, 2, -0.004f));
  EXPECT_EQ("   -1", FormatNumber(5, 0, -0.5f));  // half up: still a unit
}

TEST(FormatNumber, NonFiniteValuesShowAsStars) {
  EXPECT_EQ("*****", FormatNumber(5, 1, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ("****", FormatNumber(4, 0, std::numeric_limits<float>::infinity()));
}

TEST(FitField, JustifiesCutsAndOverflows) {
  struct Case {
    const char* name;
    float width;
    const char* in;
    const char* out;
  };
  // An excess is taken from just before the exponent marker: "1.234567E+12" is 5 cells too long
  // for 7, so the 5 before the E go, leaving "1.2E+12".
  const Case cases[] = {
      {"empty text shows a zero", 5, "", "    0"},
      {"blanks only show a zero", 3, "   ", "  0"},
      {"fits once leading blanks go, not padded again", 5, "      12", "12"},
      {"shorter text right-justified", 6, "1.5", "   1.5"},
      {"exact width kept", 3, "abc", "abc"},
      {"decimals cut, leading blank", 5, "1.23456", " 1.23"},
      {"point near the end keeps the integer part", 5, "123.456", "  123"},
      {"point just past the width keeps integer part", 5, "12345.6", "12345"},
      {"point far beyond the width gives stars", 5, "123456.7", "*****"},
      {"no point gives stars", 4, "12345", "****"},
      {"exponent keeps its marker", 7, "1.234567E+12", "1.2E+12"},
      {"D marker as well", 6, "2.55D-05", "2.D-05"},
      {"no room for the mantissa gives stars", 3, "1.5E+12", "***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // FitField writes its result back into its argument, so each case needs a string of its own.
    std::string text = c.in;
    EXPECT_EQ(c.out, FitField(c.width, text));
    EXPECT_EQ(c.out, text);
  }
}

TEST(YesNo, ConvertsBothWays) {
  EXPECT_EQ(1.0f, YesNoValue("Yes"));
  EXPECT_EQ(1.0f, YesNoValue("  y"));
  EXPECT_EQ(0.0f, YesNoValue("No"));
  EXPECT_EQ(0.0f, YesNoValue(" n Y"));
  EXPECT_EQ(0.0f, YesNoValue(""));
  EXPECT_EQ("Yes", YesNoText(0.5f));
  EXPECT_EQ("No", YesNoText(0.0f));
  EXPECT_EQ("No", YesNoText(-1.0f));
}

TEST(NumericHelpers, LogAndBounds) {
  // A quotient of two single-precision logarithms need not be exact, hence the tolerance.
  EXPECT_NEAR(2.0f, Log10(100.0f), 1e-6f);
  EXPECT_NEAR(-0.30103f, Log10(0.5f), 1e-6f);
  EXPECT_EQ(3.0f, MaxOf(3.0f, -1.0f));
  EXPECT_EQ(-1.0f, MinOf(3.0f, -1.0f));
  EXPECT_EQ(2.0f, MaxOf(2.0f, 2.0f));
}

}  // namespace
}  // namespace toolkit
