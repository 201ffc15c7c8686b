/*
 * Table-driven checks of the exact decimal expansion, the rounding of a digit string, and the two
 * functions that go straight from a double to rounded digits. The rounding is first tried on
 * hand-built digits, so a failure there does not involve the expansion of a double. The later
 * tables mix float and double literals of the same decimal number, because their binary values can
 * lie on different sides of a tie. Expectations are non-fatal, so the remaining rows still run
 * after one fails.
 */
#include "common/decimal_digits.h"

#include <gtest/gtest.h>

#include <limits>

namespace common {
namespace {

// Expected digits are the exact binary values as Python's decimal.Decimal(x) writes them.
TEST(ExactDigits, EveryDigitOfTheBinaryValue) {
  struct Case {
    const char* name;
    double value;
    const char* digits;
    int exponent;
  };
  // A float literal widens to double without changing its value, so 0.1f must show the float's own
  // digits, not those of 0.1. The exponent is the place of the first digit: 1024 is 1.024 x 10^3.
  const Case cases[] = {
      {"a binary fraction ends", 0.5625, "5625", -1},
      {"the sign is dropped", -2.5, "25", 0},
      {"a whole number", 1024.0, "1024", 3},
      {"trailing zeros dropped", 1e22, "1", 22},
      {"a double of one tenth", 0.1, "1000000000000000055511151231257827021181583404541015625", -1},
      {"a float of one tenth", 0.1f, "100000001490116119384765625", -1},
      {"a float just below a tie", 0.35f, "3499999940395355224609375", -1},
      {"a large double", 1e23, "99999999999999991611392", 22},
      {"zero", 0.0, "", 0},
      {"minus zero", -0.0, "", 0},
      {"infinity", std::numeric_limits<double>::infinity(), "", 0},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecimalDigits d = ExactDigits(c.value);
    // The string operand makes this a comparison of text, not of pointers.
    EXPECT_EQ(c.digits, d.Digits);
    EXPECT_EQ(c.exponent, d.Exponent);
  }
}

TEST(ExactDigits, ReachesBothEndsOfTheDoubles) {
  const DecimalDigits smallest = ExactDigits(std::numeric_limits<double>::denorm_min());
  // The smallest double is 2^-1074, which equals 5^1074 / 10^1074, so its digits are those of
  // 5^1074. With 751 of them the first stands at 10^(750 - 1074) = 10^-324.
  EXPECT_EQ(751u, smallest.Digits.size());
  EXPECT_EQ("4940656458412465441765687928682213723650", smallest.Digits.substr(0, 40));
  EXPECT_EQ("5625", smallest.Digits.substr(747));  // the last digits of 5^1074
  EXPECT_EQ(-324, smallest.Exponent);
  const DecimalDigits largest = ExactDigits(std::numeric_limits<double>::max());
  // The largest double is a whole number not divisible by 10, so no digit is dropped and the
  // exponent is one less than the digit count.
  EXPECT_EQ(309u, largest.Digits.size());
  EXPECT_EQ("1797693134862315708145274237317043567980", largest.Digits.substr(0, 40));
  EXPECT_EQ(308, largest.Exponent);
}

TEST(RoundDigits, KeepsThePlaceOfTheLastDigit) {
  const DecimalDigits exact{"95", 0};  // 9.5
  struct Case {
    const char* name;
    int keep;
    const char* digits;
    int exponent;
  };
  // With keep 1 the 5 lifts 9 to 10, and the second digit returned holds the units place. With
  // keep 0 the place is 10^1, so 9.5 becomes one ten.
  const Case cases[] = {
      {"nothing to round", 2, "95", 0},
      {"zeros past the end", 4, "9500", 0},
      {"carry out of the first digit", 1, "10", 1},
      {"keep none: the first digit rounds up", 0, "1", 1},
      {"keep fewer than none", -1, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecimalDigits d = RoundDigits(exact, c.keep);
    EXPECT_EQ(c.digits, d.Digits);
    EXPECT_EQ(c.exponent, d.Exponent);
  }
  // 0.4 is below half of the place 10^0, so nothing is left. An exact zero is not padded to three
  // zeros.
  EXPECT_EQ("", RoundDigits(DecimalDigits{"4", -1}, 0).Digits);
  EXPECT_EQ("", RoundDigits(DecimalDigits{}, 3).Digits);
}

TEST(SignificantDigits, HalfAwayFromZeroOnTheExactValue) {
  struct Case {
    const char* name;
    double value;
    int count;
    const char* digits;
    int exponent;
  };
  // The carry row turns 9.9995f into 10.00: the exponent rises to 1 and the count stays at four
  // digits, where RoundDigits would return five.
  const Case cases[] = {
      {"a tie rounds away from zero", 0.5625, 3, "563", -1},
      {"so does a negative tie", -2.5, 1, "3", 0},
      {"the double 2.675 lies below the tie", 2.675, 3, "267", 0},
      {"the float 0.15 lies above it", 0.15f, 1, "2", -1},
      {"carry to a new digit keeps the count", 9.9995f, 4, "1000", 1},
      {"the double 9.9995 lies below the tie", 9.9995, 4, "9999", 0},
      {"trailing zeros kept", 0.5, 3, "500", -1},
      {"seventeen digits of the largest double", std::numeric_limits<double>::max(), 17,
       "17976931348623157", 308},
      {"the largest double rounds up", std::numeric_limits<double>::max(), 3, "180", 308},
      {"the smallest double", std::numeric_limits<double>::denorm_min(), 3, "494", -324},
      {"zero has no digits", 0.0, 3, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecimalDigits d = SignificantDigits(c.value, c.count);
    EXPECT_EQ(c.digits, d.Digits);
    EXPECT_EQ(c.exponent, d.Exponent);
  }
}

TEST(FixedDigits, RoundsAtTheDecimalPlace) {
  struct Case {
    const char* name;
    double value;
    int decimals;
    const char* digits;
  };
  // Results are scaled whole numbers, so no exponent is needed: 0.5625 with 3 decimals is 562.5,
  // giving 563, and 1250 to hundreds is 12.5, giving 13. Unlike SignificantDigits, a carry
  // lengthens the text: 99.96f with 1 decimal goes from 999.6 to 1000.
  const Case cases[] = {
      // FormatNumber cuts this tie to .562; the exact rule takes it up.
      {"a tie rounds away from zero", 0.5625, 3, "563"},
      {"an exact tie of a float", 0.125f, 2, "13"},
      {"the double 1.005 lies below the tie", 1.005, 2, "100"},
      {"the float 0.35 lies below the tie", 0.35f, 1, "3"},
      {"carry into a new digit", 99.96f, 1, "1000"},
      {"carry from the float 9.9995", 9.9995f, 3, "10000"},
      {"the double 9.9995 stays down", 9.9995, 3, "9999"},
      {"the first digit one place below, rounding up", 0.0005, 3, "1"},
      {"the first digit one place below, rounding down", 0.0004, 3, "0"},
      {"far below the place", 1e-30f, 7, "0"},
      {"zero", 0.0, 2, "0"},
      {"minus zero", -0.0, 0, "0"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 2, "0"},
      {"a large double, every digit", 1e23, 0, "99999999999999991611392"},
      {"no decimals", 2.5, 0, "3"},
      {"to hundreds", 1250.0, -2, "13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.digits, FixedDigits(c.value, c.decimals));
  }
}

}  // namespace
}  // namespace common
