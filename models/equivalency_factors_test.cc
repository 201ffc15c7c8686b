/*
 * Checks the default equivalency factors, the mean factor built from them and the percentage
 * check. The factor of a single load is tested first, inside the table and beyond it; the later
 * tests run whole spectra through DefaultLevelFactors, MeanEquivalencyFactor and LevelPercentSum,
 * which count only levels 1 to LevelCount of each type.
 */
#include "models/equivalency_factors.h"

#include <gtest/gtest.h>

#include "models/engine_input.h"

namespace models {
namespace {

TEST(DefaultEquivalencyFactor, TakesTheFactorAtTheUpperLoad) {
  struct Case {
    const char* name;
    int type;
    float upperLoad;  // kips
    float factor;     // expected, within 0.05 %
  };
  // The index is the whole part of half the load: 51.9 gives 25, the last single entry, while 52
  // gives 26 and so 67.8 x (26/25)^4 = 79.3164.
  const Case cases[] = {
      {"no load", 0, 0.0f, 0.0f},
      {"below the first entry", 1, 1.9f, 0.0f},
      {"2 kips, single", 0, 2.0f, 0.0002f},
      {"18 to 20 kips takes the factor at 20", 0, 20.0f, 1.57f},
      {"21 kips rounds down to 20", 1, 21.0f, 1.57f},
      {"types 0 and 1 share the column", 1, 22.0f, 2.34f},
      {"last single entry, 50 kips", 1, 51.9f, 67.8f},
      {"tandem 10 kips", 2, 10.0f, 0.013f},
      {"tridem 55 kips", 3, 55.0f, 4.0f},
      {"last tandem entry, 90 kips", 2, 91.0f, 105.0f},
      {"last tridem entry, 90 kips", 3, 90.0f, 30.7f},
      // Beyond the table: the last entry times the fourth power of the load ratio.
      {"single 52 kips: 67.8 x 1.04^4", 0, 52.0f, 79.3164f},
      {"single 100 kips: 67.8 x 2^4", 1, 100.0f, 1084.8f},
      {"tandem 92 kips: 105 x (46/45)^4", 2, 92.0f, 114.6491f},
      {"tridem 100 kips: 30.7 x (50/45)^4", 3, 100.0f, 46.7916f},
      {"negative load", 2, -4.0f, 0.0f},
      {"no such type", 4, 20.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tolerance scales with the factor, so an expected 0 must be met exactly.
    EXPECT_NEAR(c.factor, DefaultEquivalencyFactor(c.type, c.upperLoad), c.factor * 5e-4f);
  }
}

TEST(MeanEquivalencyFactor, StartUpSpectraWithDefaultFactors) {
  const EngineInput v = StartUpInput();
  // Upper loads of 20 and 22 kips give the indexes 10 and 11 in the single axle table.
  const LevelFactors factors = DefaultLevelFactors(v);
  // The single-tire levels end at 20 and 22 kips.
  EXPECT_FLOAT_EQ(1.57f, factors[0][1]);
  EXPECT_FLOAT_EQ(2.34f, factors[0][2]);
  // By hand: single tires .05 x (1.57 + 2.34) = .1955; dual tires 10.2331; tandem
  // 64.3294; tridem .05 x 11.008 = .5504; together 75.3084 percent-factors, / 100.
  EXPECT_NEAR(0.753084f, MeanEquivalencyFactor(v, factors), 2e-5f);
}

TEST(MeanEquivalencyFactor, UsesTheGivenFactorsOverTheLevelCounts) {
  EngineInput v{};
  v.LevelCount = {1, 0, 2, 0};
  v.LevelPercent[0][1] = 50.0f;
  v.LevelPercent[2][1] = 30.0f;
  v.LevelPercent[2][2] = 20.0f;
  // If it were counted, it would add 99 x 1000 / 100 = 990 to the mean.
  v.LevelPercent[1][1] = 99.0f;  // beyond the count of type 1: not counted
  LevelFactors factors{};
  factors[0][1] = 2.0f;
  factors[2][1] = 1.0f;
  factors[2][2] = 0.5f;
  factors[1][1] = 1000.0f;
  // .5 x 2 + .3 x 1 + .2 x .5
  EXPECT_FLOAT_EQ(1.4f, MeanEquivalencyFactor(v, factors));
}

TEST(LevelPercentSum, StartUpSpectraAddUpAndHalfAPercentDoesNot) {
  EngineInput v = StartUpInput();
  EXPECT_NEAR(100.0f, LevelPercentSum(v), 1e-3f);
  EXPECT_TRUE(PercentagesAddUp(LevelPercentSum(v)));
  // Half a percent is far outside the .01 allowed on either side of 100.
  v.LevelPercent[1][4] += 0.5f;
  EXPECT_NEAR(100.5f, LevelPercentSum(v), 1e-3f);
  EXPECT_FALSE(PercentagesAddUp(LevelPercentSum(v)));
}

TEST(PercentagesAddUp, BoundsAreInclusive) {
  struct Case {
    float sum;
    bool valid;
  };
  // 99.99f and 100.01f are the same floats as the limits in the function, so these two cases fail
  // if either comparison becomes strict.
  const Case cases[] = {{99.98f, false}, {99.99f, true},   {100.0f, true},
                        {100.01f, true}, {100.02f, false}, {0.0f, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.valid, PercentagesAddUp(c.sum)) << c.sum;
  }
}

}  // namespace
}  // namespace models
