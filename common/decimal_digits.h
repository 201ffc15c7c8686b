// The exact decimal digits of a binary floating-point value and the one decimal rounding that
// every number text and results field uses: half away from zero on the exact binary value.
// Pure: no I/O here.
#pragma once

#include <string>

namespace common {

// A non-negative decimal number d1.d2d3... x 10^Exponent, written as its digits d1 d2 d3...
// The first digit is never '0'; zero has no digits (and Exponent 0).
struct DecimalDigits {
  std::string Digits;
  int Exponent = 0;
};

// The exact decimal expansion of |value|: every digit of the binary value, none rounded
// (a binary fraction always ends; the smallest double has 751 significant digits), with no
// trailing zeros. Zero, NaN and the infinities give no digits.
DecimalDigits ExactDigits(double value);

// The rounding: the first `keep` digits of `exact` (zeros stand in past its end), rounded
// half away from zero by the digit after them, so the last digit kept stands at the place
// 10^(exact.Exponent - keep + 1) whatever happens. Normally `keep` digits come back; a carry
// out of the first digit gives keep + 1 digits ("1" and zeros) and raises Exponent by one.
// keep 0 gives "1" when the first digit is 5 or more, else no digits; a negative keep and
// an exact zero give no digits.
DecimalDigits RoundDigits(const DecimalDigits& exact, int keep);

// |value| rounded to `count` (>= 1) significant digits: exactly `count` digits, trailing
// zeros kept (9.9995f to 4 digits is "1000" with Exponent 1). Zero and non-finite values
// give no digits.
DecimalDigits SignificantDigits(double value, int count);

// The whole number |value| x 10^decimals rounded, as digits with no leading zeros; "0" when
// it rounds to zero or `value` is not finite. 0.125 with 2 decimals is "13"; 9.96 with 1 is
// "100". `decimals` may be 0 or negative (rounding to tens, hundreds, ...).
std::string FixedDigits(double value, int decimals);

}  // namespace common
