// The random numbers of the batch studies, the same on every machine and with every standard
// library: the 64-bit Mersenne Twister (whose sequence the language fixes), and the
// conversions to uniform, bounded and normal draws written out here rather than taken from
// the library's distributions, whose outputs differ between libraries. Pure.
#pragma once

#include <cstdint>
#include <random>

namespace vorbatch {

// A uniform draw strictly inside (0, 1) from one 64-bit output: its top 52 bits and a half,
// times 2^-52.
double UnitDraw(uint64_t bits);

// A uniform whole number 0..n-1 (n at least 1) from `generator`, without the bias of a plain
// remainder: outputs below 2^64 mod n are drawn again.
uint64_t BoundedDraw(std::mt19937_64& generator, uint64_t n);

// The standard normal distribution function, Phi(x) = erfc(-x / sqrt 2) / 2.
double NormalCdf(double x);

// The standard normal quantile, the inverse of NormalCdf, for 0 < p < 1 (Wichura's
// algorithm AS 241, about 16 significant digits); -infinity at 0 and +infinity at 1.
double NormalQuantile(double p);

// The value of a normal distribution of `mean` and standard deviation `sd`, truncated to
// [low, high], at the uniform draw `u` in (0, 1): the quantile of Phi(a) + u (Phi(b) - Phi(a))
// with a and b the bounds in standard units, so that one draw gives one value. With sd 0 the
// mean itself. The mean must lie within the bounds.
double TruncatedNormal(double mean, double sd, double low, double high, double u);

}  // namespace vorbatch
