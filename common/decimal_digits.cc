// Exact decimal digits of binary values and their rounding half away from zero.
#include "common/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace common {
namespace {

// A whole number in base 10^9, lowest limb first. 96 limbs hold the largest number met:
// the significand of the smallest double times 5^1074, 767 digits.
class LargeNumber {
 public:
  explicit LargeNumber(uint64_t value) {
    do {
      limbs_[size_++] = static_cast<uint32_t>(value % Base);
      value /= Base;
    } while (value != 0);
  }

  // Multiplies by `factor` (< 2^32, so a limb times it plus the carry stays in 64 bits).
  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const uint64_t product = uint64_t{limbs_[static_cast<size_t>(i)]} * factor + carry;
      limbs_[static_cast<size_t>(i)] = static_cast<uint32_t>(product % Base);
      carry = product / Base;
    }
    while (carry != 0) {
      limbs_[static_cast<size_t>(size_++)] = static_cast<uint32_t>(carry % Base);
      carry /= Base;
    }
  }

  // Multiplies by base^power, in steps of base^step (base^step < 2^32).
  void MultiplyByPower(uint32_t base, int step, int power) {
    uint32_t big = 1;
    for (int i = 0; i < step; ++i) {
      big *= base;
    }
    for (; power >= step; power -= step) {
      MultiplyBy(big);
    }
    if (power > 0) {
      uint32_t rest = 1;
      for (; power > 0; --power) {
        rest *= base;
      }
      MultiplyBy(rest);
    }
  }

  // The decimal digits, highest first, without leading zeros.
  std::string Digits() const {
    std::string text = std::to_string(limbs_[static_cast<size_t>(size_ - 1)]);
    for (int i = size_ - 2; i >= 0; --i) {
      const std::string limb = std::to_string(limbs_[static_cast<size_t>(i)]);
      text.append(9 - limb.size(), '0');
      text += limb;
    }
    return text;
  }

 private:
  static constexpr uint64_t Base = 1000000000;
  std::array<uint32_t, 96> limbs_{};
  int size_ = 0;
};

}  // namespace

DecimalDigits ExactDigits(double value) {
  DecimalDigits result;
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0 || !std::isfinite(magnitude)) {
    return result;
  }
  // magnitude = significand x 2^power with an odd significand of at most 53 bits.
  int power = 0;
  const double fraction = std::frexp(magnitude, &power);
  uint64_t significand = static_cast<uint64_t>(std::ldexp(fraction, 53));
  power -= 53;
  const int zeroBits = std::countr_zero(significand);
  significand >>= zeroBits;
  power += zeroBits;
  LargeNumber number(significand);
  int shift = 0;  // the value is number x 10^shift
  if (power >= 0) {
    number.MultiplyByPower(2, 31, power);
  } else {
    // significand / 2^n = significand x 5^n / 10^n; odd times odd leaves no trailing zero.
    number.MultiplyByPower(5, 13, -power);
    shift = power;
  }
  result.Digits = number.Digits();
  result.Exponent = static_cast<int>(result.Digits.size()) - 1 + shift;
  while (result.Digits.back() == '0') {
    result.Digits.pop_back();
  }
  return result;
}

DecimalDigits RoundDigits(const DecimalDigits& exact, int keep) {
  DecimalDigits result;
  result.Exponent = exact.Exponent;
  if (keep < 0 || exact.Digits.empty()) {
    return result;
  }
  const size_t kept = static_cast<size_t>(keep);
  result.Digits.assign(exact.Digits, 0, std::min(kept, exact.Digits.size()));
  result.Digits.resize(kept, '0');
  // The digit after the kept ones decides: 5 or more is at least half a unit of the last
  // kept place, since the exact digits are not rounded themselves.
  if (kept >= exact.Digits.size() || exact.Digits[kept] < '5') {
    return result;
  }
  size_t i = kept;
  while (i > 0 && result.Digits[i - 1] == '9') {
    result.Digits[--i] = '0';
  }
  if (i == 0) {
    result.Digits.insert(result.Digits.begin(), '1');
    ++result.Exponent;
  } else {
    ++result.Digits[i - 1];
  }
  return result;
}

DecimalDigits SignificantDigits(double value, int count) {
  DecimalDigits result = RoundDigits(ExactDigits(value), count);
  if (count >= 0 && static_cast<int>(result.Digits.size()) > count) {
    result.Digits.pop_back();  // a carry: "1" and zeros, one zero too many
  }
  return result;
}

std::string FixedDigits(double value, int decimals) {
  const DecimalDigits exact = ExactDigits(value);
  if (exact.Digits.empty()) {
    return "0";
  }
  // The last kept digit stands at the place 10^-decimals.
  const DecimalDigits rounded = RoundDigits(exact, exact.Exponent + 1 + decimals);
  return rounded.Digits.empty() ? "0" : rounded.Digits;
}

}  // namespace common
