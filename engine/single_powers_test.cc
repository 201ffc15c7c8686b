// The lanes of the single-precision powers: which values they leave to the library, and
// that the others are the library's, bit for bit.
#include "models/single_powers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float Smallest = std::numeric_limits<float>::denorm_min();

// Exact powers, which any correct rounding gives and no halfway point is near, and the bases
// and powers the lane leaves to the library: zero, negative, subnormal, infinite and
// not-a-number bases, and powers beyond the normal floats.
TEST(PowerOfPowerLane, ExactPowersAndWhatItLeaves) {
  struct Case {
    const char* name;
    double x;
    double c, y, z;
    bool asked;
  };
  const Case cases[] = {
      {"square", 3.0f, 1.0, 2.0, 1.0, false},
      {"square of a small number", 0.5f, 1.0, 2.0, 1.0, false},
      {"square root", 0.25f, 1.0, 0.5, 1.0, false},
      {"cube of a scaled square", 2.0f, 4.0, 2.0, 3.0, false},
      {"one", 1.0f, 1.0, -5.3673, 0.22759861, false},
      {"nought power", 7.5f, 1.0, 0.0, 1.0, false},
      {"inverse", 8.0f, 1.0, -1.0, 1.0, false},
      {"power of sixteen", 2.0f, 1.0, 16.0, 1.0, false},
      {"zero", 0.0f, 1.0, 2.0, 1.0, true},
      {"negative zero", -0.0f, 1.0, 3.0, 1.0, true},
      {"negative", -2.0f, 1.0, 3.0, 1.0, true},
      {"negative, fractional power", -0.5f, 1.0, -5.3673, 0.22759861, true},
      {"smallest subnormal float", Smallest, 1.0, 0.22759861, 1.0, true},
      {"largest subnormal float", std::nextafter(1.17549435E-38f, 0.0f), 1.0, 0.5, 1.0, true},
      {"beyond the floats", 1E39, 1.0, 0.5, 1.0, true},
      {"infinity", Infinity, 1.0, 0.5, 1.0, true},
      {"not a number", NAN, 1.0, 2.0, 1.0, true},
      {"beyond the largest float", 1E3f, 1.0, 16.0, 1.0, true},
      {"below the smallest normal", 1E3f, 1.0, -16.0, 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool asked = false;
    const float power = PowerOfPowerLane(c.x, std::log2(c.c), c.y, c.z, asked);
    EXPECT_EQ(asked, c.asked);
    if (!c.asked) {
      const float expected = static_cast<float>(std::pow(c.c * std::pow(c.x, c.y), c.z));
      EXPECT_EQ(std::bit_cast<uint32_t>(power), std::bit_cast<uint32_t>(expected));
    }
  }
}

// Where the lane keeps a power of ten it is the double-precision power rounded, and so is
// the power of one value, over the whole range the lane takes and beyond it.
TEST(PowerOfTenLane, IsTheDoubleRoundedWhereKept) {
  size_t kept = 0;
  size_t total = 0;
  for (float x = -45.0f; x < 45.0f; x += 0.00371f) {
    const float expected = static_cast<float>(std::pow(10.0, static_cast<double>(x)));
    bool asked = false;
    const float power = PowerOfTenLane(x, asked);
    if (!asked) {
      ++kept;
      ASSERT_EQ(std::bit_cast<uint32_t>(power), std::bit_cast<uint32_t>(expected)) << x;
    }
    ASSERT_EQ(std::bit_cast<uint32_t>(SinglePowerOfTen(x)), std::bit_cast<uint32_t>(expected)) << x;
    ++total;
  }
  EXPECT_GT(kept, total * 8 / 10);  // -37 to 38 but the halfway points
  for (const float x :
       {std::nextafter(-37.0f, -40.0f), std::nextafter(38.0f, 40.0f), Infinity, -Infinity, NAN}) {
    bool asked = false;
    PowerOfTenLane(x, asked);
    EXPECT_TRUE(asked) << x;
    const float expected = static_cast<float>(std::pow(10.0, static_cast<double>(x)));
    EXPECT_TRUE(std::isnan(x) || SinglePowerOfTen(x) == expected) << x;
  }
}

// Where the lane keeps a logarithm it is the double-precision log10 rounded, and so is the
// logarithm of one value: a seventh of the floats from 1E-6 to 1E6 (all significands alike),
// and the values it leaves: near 1, not positive, subnormal, infinite, not a number.
TEST(LogTenLane, IsTheDoubleRoundedWhereKept) {
  size_t kept = 0;
  size_t total = 0;
  const uint32_t last = std::bit_cast<uint32_t>(1E6f);
  for (uint32_t b = std::bit_cast<uint32_t>(1E-6f); b <= last; b += 7) {
    const float x = std::bit_cast<float>(b);
    const uint32_t expected =
        std::bit_cast<uint32_t>(static_cast<float>(std::log10(static_cast<double>(x))));
    bool asked = false;
    const float lane = LogTenLane(x, asked);
    if (!asked) {
      ++kept;
      ASSERT_EQ(std::bit_cast<uint32_t>(lane), expected) << x;
    }
    ASSERT_EQ(std::bit_cast<uint32_t>(SingleLogTen(x)), expected) << x;
    ++total;
  }
  EXPECT_GT(kept, total * 9 / 10);
  for (const float x :
       {1.0f, std::nextafter(1.0f, 2.0f), 1.01f, 0.99f, 0.0f, -0.0f, -2.5f, Smallest,
        std::nextafter(1.17549435E-38f, 0.0f), Infinity, -Infinity, NAN}) {
    bool asked = false;
    LogTenLane(x, asked);
    EXPECT_TRUE(asked) << x;
    const float expected = static_cast<float>(std::log10(static_cast<double>(x)));
    EXPECT_TRUE(std::isnan(expected)
                    ? std::isnan(SingleLogTen(x))
                    : std::bit_cast<uint32_t>(SingleLogTen(x)) == std::bit_cast<uint32_t>(expected))
        << x;
  }
}

}  // namespace
}  // namespace engine
