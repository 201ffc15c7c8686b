// The single-precision powers of many floats against the library's, bit for bit, where the
// library is asked and where the powers are worked out, across the ends of the lists.
#include "engine/single_powers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

bool SameFloat(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float Smallest = std::numeric_limits<float>::denorm_min();

// Powers that are exact, so any correct rounding gives them, and bases and exponents the
// sums are not made for, which go to the library: zero, negative, subnormal, infinite and
// not-a-number bases, powers that leave the floats, exponents beyond 16.
TEST(SinglePowers, ExactPowersAndTheLibrarysCases) {
  struct Case {
    const char* name;
    float y;
    std::vector<float> x;
  };
  const Case cases[] = {
      {"squares and square roots", 2.0f, {1.0f, 3.0f, 0.5f, 1024.0f, 1E-10f, 3E18f}},
      {"square roots", 0.5f, {4.0f, 0.25f, 1.0f, 2.0f, 1E30f}},
      {"nought power", 0.0f, {1.0f, 7.5f, 0.0f, -3.0f, Infinity, NAN, Smallest}},
      {"odd powers of negatives", 3.0f, {-2.0f, -0.5f, -0.0f, 0.0f, -Infinity}},
      {"fractional powers of negatives", -5.3673f, {-0.5f, -1.0f, -Infinity, NAN}},
      {"subnormal bases", 0.22759861f, {Smallest, 1E-40f, 1.1754942E-38f}},
      {"overflow", 16.0f, {1E3f, 256.0f, 255.9f, 1E38f}},
      {"underflow", -16.0f, {1E3f, 256.0f, 255.9f, 1E-38f}},
      {"exponents beyond 16", 16.5f, {1.001f, 2.0f, 0.5f, 100.0f}},
      {"exponents beyond 16, below", -40.0f, {1.001f, 2.0f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> out(c.x.size());
    SinglePowers(c.x.data(), c.y, c.x.size(), out.data());
    for (size_t i = 0; i < c.x.size(); ++i) {
      const float expected = std::pow(c.x[i], c.y);
      EXPECT_TRUE(SameFloat(out[i], expected)) << c.x[i] << ": " << expected << " " << out[i];
    }
  }
}

// The powers of ten of a list are those of one value, and both the double-precision power
// rounded, for lists of every length around the vector widths and the chunks, with values
// out of range and not numbers among them.
TEST(SinglePowersOfTen, EachIsTheDoubleRoundedWhateverTheLength) {
  std::vector<float> x;
  for (float v = -45.0f; v < 45.0f; v += 0.0371f) {
    x.push_back(v);
  }
  x.insert(x.end(), {-37.0f, 38.0f, std::nextafter(-37.0f, -40.0f), std::nextafter(38.0f, 40.0f),
                     0.0f, -0.0f, Infinity, -Infinity, NAN, Smallest, 35.0f, 1E-30f});
  for (const size_t length : {size_t{0}, size_t{1}, size_t{3}, size_t{8}, size_t{255}, size_t{256},
                              size_t{257}, x.size()}) {
    SCOPED_TRACE(length);
    std::vector<float> out(length);
    SinglePowersOfTen(x.data() + (x.size() - length), length, out.data());
    for (size_t i = 0; i < length; ++i) {
      const float v = x[x.size() - length + i];
      const float expected = static_cast<float>(std::pow(10.0, static_cast<double>(v)));
      EXPECT_TRUE(SameFloat(out[i], expected)) << v << ": " << expected << " " << out[i];
      EXPECT_TRUE(SameFloat(SinglePowerOfTen(v), expected)) << v;
    }
  }
}

}  // namespace
}  // namespace engine
