// Single-precision powers for loops over many values: each power is 2^p worked out in
// double precision from a table of 2^(j / 32) and a short Taylor sum, which lies far closer
// to the true value than half the spacing of floats. Rounded to a float it is the nearest
// one, and so the library's, unless the true value lies near a point halfway between two
// floats; a lane says so, and the caller asks the library for that value alone. The lane
// functions hold no branch and no call, so that a loop of them runs on vector registers;
// compiled with no fused multiply-add, each lane does the IEEE double-precision operations
// of one value alone. Pure.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

// static_cast<float>(std::pow(10.0, x)) for one float x, to the last bit: PowerOfTenLane,
// the library asked where the lane says so.
float SinglePowerOfTen(float x);

// `a` where `first`, else `b`: chosen on the bits, as a choice of values that could trap the
// compiler would keep as a branch, and no loop of it would run on vector registers.
[[gnu::always_inline]] inline float ChooseLane(bool first, float a, float b) {
  const uint32_t keep = first ? ~0u : 0u;
  return std::bit_cast<float>((std::bit_cast<uint32_t>(a) & keep) |
                              (std::bit_cast<uint32_t>(b) & ~keep));
}

// --- How the lanes work; the two lane functions are at the end.

// log2 10 in two parts. The high part has 28 significant bits, so a float (24) times it is
// exact in double precision; the low part is the rest.
inline constexpr double Log2TenHigh = 0x1.a934f0ap+1;
inline constexpr double Log2TenLow = -0x1.0cb91d406db50p-28;
inline constexpr double Ln2 = 0x1.62e42fefa39efp-1;
inline constexpr double InverseLn2 = 0x1.71547652b82fep+0;
// 2^(j / 32) for j = 0..31, each the double nearest the true value.
inline constexpr int PowersOfTwoBits = 5;
inline constexpr double PowersOfTwo[1 << PowersOfTwoBits] = {
    0x1.0000000000000p+0, 0x1.059b0d3158574p+0, 0x1.0b5586cf9890fp+0, 0x1.11301d0125b51p+0,
    0x1.172b83c7d517bp+0, 0x1.1d4873168b9aap+0, 0x1.2387a6e756238p+0, 0x1.29e9df51fdee1p+0,
    0x1.306fe0a31b715p+0, 0x1.371a7373aa9cbp+0, 0x1.3dea64c123422p+0, 0x1.44e086061892dp+0,
    0x1.4bfdad5362a27p+0, 0x1.5342b569d4f82p+0, 0x1.5ab07dd485429p+0, 0x1.6247eb03a5585p+0,
    0x1.6a09e667f3bcdp+0, 0x1.71f75e8ec5f74p+0, 0x1.7a11473eb0187p+0, 0x1.82589994cce13p+0,
    0x1.8ace5422aa0dbp+0, 0x1.93737b0cdc5e5p+0, 0x1.9c49182a3f090p+0, 0x1.a5503b23e255dp+0,
    0x1.ae89f995ad3adp+0, 0x1.b7f76f2fb5e47p+0, 0x1.c199bdd85529cp+0, 0x1.cb720dcef9069p+0,
    0x1.d5818dcfba487p+0, 0x1.dfc97337b9b5fp+0, 0x1.ea4afa2a490dap+0, 0x1.f50765b6e4540p+0};
// Adding this to a double below 2^51 rounds it to a whole number, held in the low bits.
inline constexpr double RoundingShift = 0x1.8p52;
// The exponent bias of doubles in units of 1/32, so that a whole number k of 32nds from
// -32736 up, taken from the bits without its sign, shifts to the exponent field of 2^(k / 32).
inline constexpr uint64_t BiasInThirtySeconds = uint64_t{1023} << PowersOfTwoBits;
// The 29 bits a double has beyond a float, at a point halfway between two floats.
inline constexpr uint64_t DroppedBits = (uint64_t{1} << 29) - 1;
inline constexpr uint64_t HalfwayBits = uint64_t{1} << 28;
// How far from a halfway point a power may lie and still be rounded here: 2^20 units in its
// last place, a thousand times the error of the sums. About one value in 250 is that near.
// The reference there is the library's double-precision pow, within a unit of the true
// value.
inline constexpr uint64_t PowerOfTenMargin = uint64_t{1} << 20;
// 2^(p + low) for |p| below 127, |low| tiny, to within 2E-12 of its value: p = k / 32 + r,
// k whole and |r| <= 1/64 exactly, the power of two from the table and e^((r + low) ln 2) by
// a Taylor sum of five terms, whose remainder is below 1.3E-12.
[[gnu::always_inline]] inline double PowerOfTwo(double p, double low) {
  const double scaled = p * (1 << PowersOfTwoBits);  // exact
  const double shifted = scaled + RoundingShift;
  const double whole = shifted - RoundingShift;
  const uint64_t k = std::bit_cast<uint64_t>(shifted) - std::bit_cast<uint64_t>(RoundingShift);
  const double r = (p - whole / (1 << PowersOfTwoBits)) + low;
  const double g = r * Ln2;
  const double g2 = g * g;
  const double e = 1.0 + g + g2 * (0.5 + g * (1.0 / 6.0) + g2 * (1.0 / 24.0));
  const uint64_t exponent = (k + BiasInThirtySeconds) >> PowersOfTwoBits;
  return PowersOfTwo[k & ((1 << PowersOfTwoBits) - 1)] * e * std::bit_cast<double>(exponent << 52);
}

// True where the float nearest `value` (within the normal floats) may not be the one nearest
// the power it stands for, `margin` units in the last place being the error allowed.
[[gnu::always_inline]] inline bool NearHalfway(double value, uint64_t margin) {
  const uint64_t dropped = std::bit_cast<uint64_t>(value) & DroppedBits;
  return (dropped > HalfwayBits - margin) & (dropped < HalfwayBits + margin);
}

// --- Natural logarithms of floats: x = 2^e m, 1 <= m < 2, and m = (m c) / c with c near m
// from a table of 128, so that m c - 1 is small and ln(1 + (m c - 1)) a short sum.

inline constexpr int LogTableBits = 7;
inline constexpr size_t LogPoints = size_t{1} << LogTableBits;
inline constexpr uint32_t FloatMantissa = (uint32_t{1} << 23) - 1;
inline constexpr uint32_t SmallestNormal = 0x00800000u;  // the bits of the smallest positive normal
inline constexpr uint32_t NormalSpan = 0x7f000000u;      // from it to the infinity

// ln x for x in [1/2, 1] as 2 atanh((x - 1) / (x + 1)), summed while compiling to within a
// few units in the last place.
constexpr double TableLogarithm(double x) {
  const double z = (x - 1.0) / (x + 1.0);
  const double z2 = z * z;
  double term = z;
  double sum = 0.0;
  for (int j = 1; j < 80; j += 2) {
    sum += term / j;
    term *= z2;
  }
  return 2.0 * sum;
}

// For the interval of m from 1 + i / 128: c near the inverse of its middle, with 20 bits
// after the point so that m c is exact in double precision, and -ln c.
struct LogTable {
  double Inverse[LogPoints];
  double MinusLog[LogPoints];
};

constexpr LogTable LogTableOf() {
  LogTable table{};
  constexpr double Scale = 1 << 20;
  for (size_t i = 0; i < LogPoints; ++i) {
    const double middle = 1.0 + (static_cast<double>(i) + 0.5) / LogPoints;
    const double inverse = static_cast<double>(static_cast<int64_t>(Scale / middle + 0.5)) / Scale;
    table.Inverse[i] = inverse;
    table.MinusLog[i] = -TableLogarithm(inverse);
  }
  return table;
}

inline constexpr LogTable Logs = LogTableOf();

// ln x for the bits of a positive normal float, to within 2E-13 and a few units in the last
// place of max(|ln x|, 1): |m c - 1| < 0.0040, so the remainder of the sum to the fourth
// power is below 2E-13.
[[gnu::always_inline]] inline double LogarithmOfBits(uint32_t bits) {
  const int32_t e = static_cast<int32_t>(bits >> 23) - 127;
  const size_t i = static_cast<size_t>(bits >> (23 - LogTableBits)) & (LogPoints - 1);
  const double m = 1.0 + static_cast<double>(static_cast<int32_t>(bits & FloatMantissa)) * 0x1p-23;
  const double r = m * Logs.Inverse[i] - 1.0;  // exact
  const double sum = r * (1.0 + r * (-0.5 + r * (1.0 / 3.0 + r * -0.25)));
  return (static_cast<double>(e) * Ln2 + Logs.MinusLog[i]) + sum;
}

// ln x for a positive normal double x, to within 3E-13 and a few units in the last place
// of max(|ln x|, 1), as LogarithmOfBits: |m c - 1| < 0.0040, and m c is now rounded, by
// half a unit in the last place of a double.
[[gnu::always_inline]] inline double LogarithmOfDouble(double x) {
  const uint64_t bits = std::bit_cast<uint64_t>(x);
  const int64_t e = static_cast<int64_t>(bits >> 52) - 1023;
  const size_t i = static_cast<size_t>(bits >> (52 - LogTableBits)) & (LogPoints - 1);
  const double m =
      std::bit_cast<double>((bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1023} << 52));
  const double r = m * Logs.Inverse[i] - 1.0;
  // The sum in two halves side by side: a chain of products would wait for each one before.
  const double r2 = r * r;
  const double sum = (r + r2 * -0.5) + (r2 * r) * (1.0 / 3.0 + r * -0.25);
  return (static_cast<double>(e) * Ln2 + Logs.MinusLog[i]) + sum;
}

// log10 x rounded to single precision for a float x, with `asked` set where x is not a
// positive normal float, where |log10 x| is below 1/64 (there the logarithm's error, 2E-13,
// is no longer far below the margin) or where it lies within PowerOfTenMargin of a halfway
// point; elsewhere the double-precision log10 rounded (the single-power tests check a
// seventh of the floats from 1E-6 to 1E6).
inline constexpr double InverseLn10 = 0x1.bcb7b1526e50ep-2;
[[gnu::always_inline]] inline float LogTenLane(float x, bool& asked) {
  const uint32_t bits = std::bit_cast<uint32_t>(x);
  const bool normal = bits - SmallestNormal < NormalSpan;  // not a number too
  const double value = LogarithmOfBits(normal ? bits : std::bit_cast<uint32_t>(2.0f)) * InverseLn10;
  asked = !normal | !(value >= 0x1p-6 || value <= -0x1p-6) | NearHalfway(value, PowerOfTenMargin);
  return static_cast<float>(value);
}

// static_cast<float>(std::log10(x)) for one float x, to the last bit: LogTenLane, the
// library asked where the lane says so. Inline, as its callers take it lane by lane.
[[gnu::always_inline]] inline float SingleLogTen(float x) {
  bool asked = false;
  const float logarithm = LogTenLane(x, asked);
  return asked ? static_cast<float>(std::log10(static_cast<double>(x))) : logarithm;
}

// (c x^y)^z rounded to single precision for a double x, given log2 c: 2^(z (log2 c +
// y log2 x)) in double precision, with `asked` set where the library must be asked for it
// instead: where x is not a positive normal double of the float range, where the power
// leaves the normal floats, or where it lies within PowerOfTenMargin of a halfway point.
// Elsewhere the value is static_cast<float>(std::pow(c * std::pow(x, y), z)), the library's
// double-precision powers rounded once (the fatigue tests check every float ratio on the
// curve of field slabs). For |y| and |z| up to about 16 the sums lie within 1E-12 of the
// true power.
[[gnu::always_inline]] inline float PowerOfPowerLane(double x, double log2c, double y, double z,
                                                     bool& asked) {
  const bool normal = (x >= 0x1p-126) & (x <= 0x1p+127);  // false for not a number too
  // Out of range x is replaced by 1 on the bits: a choice of values could trap, so the
  // compiler would keep it a branch.
  const uint64_t keepX = normal ? ~uint64_t{0} : 0;
  const double inX = std::bit_cast<double>((std::bit_cast<uint64_t>(x) & keepX) |
                                           (std::bit_cast<uint64_t>(1.0) & ~keepX));
  // z log2 c does not wait for the logarithm.
  const double p = z * log2c + (z * y * InverseLn2) * LogarithmOfDouble(inX);
  const bool inRange = (p >= -125.0) & (p <= 127.0);  // a normal float
  const uint64_t keep = inRange ? ~uint64_t{0} : 0;
  const double value = PowerOfTwo(std::bit_cast<double>(std::bit_cast<uint64_t>(p) & keep), 0.0);
  asked = !normal | !inRange | NearHalfway(value, PowerOfTenMargin);
  return static_cast<float>(value);
}

// 10^x rounded to single precision for a float x, with `asked` set outside [-37, 38] (not a number
// included) or within PowerOfTenMargin of a halfway point; elsewhere the double-precision pow
// rounded.
[[gnu::always_inline]] inline float PowerOfTenLane(float x, bool& asked) {
  const bool inRange = (x >= -37.0f) & (x <= 38.0f);
  const uint32_t keep = inRange ? ~0u : 0u;
  const double xd = static_cast<double>(std::bit_cast<float>(std::bit_cast<uint32_t>(x) & keep));
  const double value = PowerOfTwo(xd * Log2TenHigh, xd * Log2TenLow);
  asked = !inRange | NearHalfway(value, PowerOfTenMargin);
  return static_cast<float>(value);
}

}  // namespace engine
