// The normal quantile against published values and the distribution function, and the
// truncated draws inside their bounds.
#include "vorbatch/random_draws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vorbatch {
namespace {

TEST(NormalQuantile, MatchesPublishedValuesAndInvertsTheDistribution) {
  // Quantiles to 16 digits from the tables of the normal distribution.
  struct Case {
    double p, z;
  };
  const Case cases[] = {
      {0.5, 0.0},
      {0.975, 1.959963984540054},
      {0.95, 1.6448536269514722},
      {0.9, 1.2815515655446004},
      {0.001, -3.090232306167813},
      {1e-10, -6.361340902404056},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_NEAR(c.z, NormalQuantile(c.p), 1e-13 * std::max(1.0, std::fabs(c.z)));
  }
  // Each of the three rational pieces (past sqrt(-log p) = 5 from p = 1.4E-11 down) against
  // the distribution function.
  for (double p : {1e-300, 1e-100, 1e-20}) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(p, NormalCdf(NormalQuantile(p)), 1e-12 * p);
  }
  for (double p = 1e-12; p < 1.0; p = p < 0.01 ? p * 3.0 : p + 0.0137) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(p, NormalCdf(NormalQuantile(p)), 1e-13 * std::min(p, 1.0 - p) + 1e-16);
  }
  EXPECT_EQ(-std::numeric_limits<double>::infinity(), NormalQuantile(0.0));
  EXPECT_EQ(std::numeric_limits<double>::infinity(), NormalQuantile(1.0));
}

TEST(UnitDraw, LiesStrictlyInsideZeroAndOne) {
  EXPECT_EQ(0x1p-53, UnitDraw(0));
  EXPECT_LT(UnitDraw(~uint64_t{0}), 1.0);
  EXPECT_EQ(0.5 + 0x1p-53, UnitDraw(uint64_t{1} << 63));
}

TEST(TruncatedNormal, StaysWithinTheBoundsAndFollowsTheDraw) {
  // A spread of 0 is the mean itself, whatever the draw.
  EXPECT_EQ(7.0, TruncatedNormal(7.0, 0.0, 4.0, 20.0, 0.9));
  // Bounds far away: the plain normal quantile.
  EXPECT_NEAR(10.0 + 2.0 * 1.6448536269514722, TruncatedNormal(10.0, 2.0, -1e9, 1e9, 0.95), 1e-9);
  // Bounds either side of the mean: the median of a symmetric truncation is the mean.
  EXPECT_NEAR(10.0, TruncatedNormal(10.0, 5.0, 8.0, 12.0, 0.5), 1e-12);
  // The extreme draws stay within the bounds, and the draws keep their order.
  double before = 8.0;
  for (double u : {UnitDraw(0), 0.1, 0.5, 0.9, UnitDraw(~uint64_t{0})}) {
    const double value = TruncatedNormal(10.0, 5.0, 8.0, 12.0, u);
    EXPECT_GE(value, before);
    EXPECT_LE(value, 12.0);
    before = value;
  }
  // A mean on a bound: every draw lies on its side.
  EXPECT_GE(TruncatedNormal(4.0, 1.0, 4.0, 20.0, 0.01), 4.0);
}

TEST(BoundedDraw, CoversEveryValueAndNoOther) {
  std::mt19937_64 generator(3);
  int seen[7] = {};
  for (int i = 0; i < 7000; ++i) {
    const uint64_t k = BoundedDraw(generator, 7);
    ASSERT_LT(k, 7u);
    ++seen[k];
  }
  for (int count : seen) {
    EXPECT_GT(count, 850);  // 1000 expected; about 30 either way is one standard deviation
  }
  EXPECT_EQ(0u, BoundedDraw(generator, 1));
}

}  // namespace
}  // namespace vorbatch
