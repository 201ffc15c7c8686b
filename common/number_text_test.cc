#include "common/number_text.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(NumberText, SevenDigitsFixedOrExponent) {
  struct Case {
    float value;
    const char* text;
  };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, NumberText(c.value));
  }
}

TEST(PrintLine, FillsFourteenColumnZonesAndEndsWithCrLf) {
  EXPECT_EQ(" 700           0             20            .1            1 \r\n",
            PrintLine({700.0f, 0.0f, 20.0f, 0.1f, 1.0f}));
  // A text that fills its zone exactly is followed directly by the next one.
  EXPECT_EQ("1234567890123 x", JoinPrintZones({"1234567890123 ", "x"}));
  EXPECT_EQ(" 2.345678E-06  .5 \r\n", PrintLine({2.345678e-6f, 0.5f}));
}

TEST(TextToNumber, LeadingNumberOrZero) {
  struct Case {
    const char* text;
    double value;
  };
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
  EXPECT_EQ(3u, used);
}

}  // namespace
}  // namespace common
