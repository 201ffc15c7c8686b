// Fatigue models at their branch points, the cracking relations and the climate of a step.
#include "models/fatigue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/model_test_inputs.h"

namespace engine {
namespace {

TEST(AllowableRepetitions, BranchPointsOfTheThreeModels) {
  struct Case {
    const char* name;
    float rupture, inputRupture, curl, load;
    int32_t model;
    double expected, relativeTolerance;
  };
  const Case cases[] = {
      {"PCA below 0.45 is the fixed large number", 700, 700, 0, 0.44f * 700, PcaModel, 1410065408.0,
       0},
      {"PCA ignores curling", 700, 700, 300, 0.44f * 700, PcaModel, 1410065408.0, 0},
      {"PCA between 0.45 and 0.55", 700, 700, 0, 350, PcaModel, 762043, 1e-4},
      {"PCA at 0.55 takes the logarithmic branch", 700, 700, 0, 385, PcaModel, 124223, 1e-4},
      {"PCA uses the input rupture", 500, 700, 0, 385, PcaModel, 124223, 1e-4},
      // 248.4 / 552 and 306.9 / 558 lie just under .45 and .55 before the ratio is rounded.
      {"PCA at a ratio rounded to .45 takes the power branch", 552, 552, 0, 248.4f, PcaModel,
       62790916, 1e-4},
      {"PCA at a ratio rounded to .55 takes the logarithmic branch", 558, 558, 0, 306.9f, PcaModel,
       124223, 1e-4},
      {"beams at ST = MR give one repetition", 600, 700, 100, 600, BeamsModel, 1.0, 1e-6},
      {"beams cap at 1E35", 700, 700, -1000, 0, BeamsModel, 1E35, 1e-6},
      {"field slabs, negative total stress", 700, 700, -300, 200, FieldSlabsModel, 1E35, 1e-6},
      {"field slabs, zero total stress", 700, 700, 0, 0, FieldSlabsModel, 1E35, 1e-6},
      {"field slabs, power branch at SR 1.2", 700, 700, 140, 700, FieldSlabsModel, 181.09, 1e-3},
      {"field slabs, straight line at SR 1.25", 700, 700, 175, 700, FieldSlabsModel, 138.676, 1e-3},
      {"field slabs use the step rupture", 560, 700, 0, 700, FieldSlabsModel, 138.676, 1e-3},
      {"field slabs cap at 1E35", 700, 700, 0, 35, FieldSlabsModel, 1E35, 1e-6},
      {"any other code is field slabs", 700, 700, 175, 700, 0, 138.676, 1e-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double n = AllowableRepetitions(c.rupture, c.inputRupture, c.curl, c.load, c.model);
    EXPECT_NEAR(n, c.expected, c.expected * c.relativeTolerance);
  }
}

TEST(AllowableRepetitions, PcaKeepsTinyRepetitionsInDoublePrecision) {
  // SR = 6 gives N = 10^-61, below the single-precision range.
  const double n = AllowableRepetitions(700, 700, 0, 4200, PcaModel);
  EXPECT_GT(n, 0.0);
  EXPECT_LT(n, 1e-55);
}

TEST(AllowableRepetitions, FieldSlabsReachTheCapOnTheirCurve) {
  // Low ratios take the cap without the power curve; around the ratio where the curve
  // crosses log10 N = 35 (about 0.1273) every N must be the curve's, capped.
  for (float load = 35.0f; load < 140.0f; load += 0.25f) {
    SCOPED_TRACE(load);
    const float sr = load / 700.0f;
    const float logN = static_cast<float>(
        std::pow(-std::log10(0.5) * static_cast<double>(316.559f) *
                     std::pow(static_cast<double>(sr), static_cast<double>(-5.3673f)),
                 static_cast<double>(0.22759861f)));
    const double expected = std::pow(10.0, static_cast<double>(std::min(logN, 35.0f)));
    EXPECT_EQ(AllowableRepetitions(700, 700, 0, load, FieldSlabsModel), expected);
  }
}

TEST(AllowableRepetitions, OnlyFieldSlabsUnderLoadDependOnTheStepRupture) {
  struct Case {
    const char* name;
    float curl, load;
    int32_t model;
    bool depends;
  };
  const Case cases[] = {
      {"field slabs under load", 50, 500, FieldSlabsModel, true},
      {"field slabs past the straight line", 400, 700, FieldSlabsModel, true},
      {"field slabs, curling undoes the load", -300, 200, FieldSlabsModel, false},
      {"field slabs, no stress", 0, 0, FieldSlabsModel, false},
      {"any other code is field slabs", 50, 500, 0, true},
      {"beams", 50, 500, BeamsModel, false},
      {"PCA", 50, 500, PcaModel, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RepetitionsDependOnRupture(c.curl, c.load, c.model), c.depends);
    const double low = AllowableRepetitions(560, 700, c.curl, c.load, c.model);
    const double high = AllowableRepetitions(840, 700, c.curl, c.load, c.model);
    EXPECT_EQ(low != high, c.depends);
  }
}

// The single-precision N must be the double one rounded, bit for bit, on every branch of
// every model. The loads run finely over each model's whole range of stress ratios, so the
// powers of ten behind them cover log10 N from far below 0 up to the cap, and the list form
// is checked on the same loads, with neighbours that take different branches.
TEST(SingleAllowableRepetitions, IsTheDoubleRoundedOnEveryBranch) {
  struct Case {
    const char* name;
    float rupture, inputRupture, curl;
    int32_t model;
  };
  const Case cases[] = {
      {"field slabs", 650, 700, 0, FieldSlabsModel},
      {"field slabs under curling", 650, 700, 120, FieldSlabsModel},
      {"field slabs against curling", 650, 700, -90, FieldSlabsModel},
      {"beams", 650, 700, 35, BeamsModel},
      {"PCA", 650, 700, 0, PcaModel},
  };
  std::vector<float> loads;
  for (float load = -100.0f; load < 4000.0f; load += 0.0137f) {
    loads.push_back(load);
  }
  loads.push_back(NAN);
  loads.push_back(INFINITY);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> listed(loads.size());
    SingleAllowableRepetitions(c.rupture, c.inputRupture, c.curl, c.model, loads.data(),
                               loads.size(), listed.data());
    size_t differing = 0;
    for (size_t i = 0; i < loads.size(); ++i) {
      const float expected = static_cast<float>(
          AllowableRepetitions(c.rupture, c.inputRupture, c.curl, loads[i], c.model));
      const float single =
          SingleAllowableRepetitions(c.rupture, c.inputRupture, c.curl, loads[i], c.model);
      const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
      if (bits(single) != bits(expected) || bits(listed[i]) != bits(expected)) {
        if (++differing <= 5) {
          ADD_FAILURE() << "load " << loads[i] << ": " << expected << " " << single << " "
                        << listed[i];
        }
      }
    }
    EXPECT_EQ(differing, 0u);
  }
}

// With the strength gain each step has its own modulus of rupture: the N of every pair of a
// load and a step's modulus, worked out together, must each be the one worked out alone, on
// every branch and for lists of steps of any length.
TEST(SingleAllowableRepetitions, EachPairOfLoadAndRuptureIsAsAlone) {
  std::vector<float> loads;
  for (float load = -50.0f; load < 3000.0f; load += 0.0731f) {
    loads.push_back(load);
  }
  loads.push_back(NAN);
  const float ruptures[] = {650.0f, 655.25f, 612.5f, 700.0f, 1.0f, 701.75f, 650.0f};
  for (const int32_t model : {FieldSlabsModel, BeamsModel, PcaModel}) {
    for (const float curl : {0.0f, 120.0f, -90.0f}) {
      for (size_t steps = 1; steps <= std::size(ruptures); steps += 3) {
        SCOPED_TRACE(testing::Message()
                     << "model " << model << " curl " << curl << " steps " << steps);
        std::vector<float> paired(loads.size() * steps);
        SingleAllowableRepetitions(ruptures, steps, 700.0f, curl, model, loads.data(), loads.size(),
                                   paired.data());
        size_t differing = 0;
        for (size_t u = 0; u < loads.size(); ++u) {
          for (size_t s = 0; s < steps; ++s) {
            const float alone =
                SingleAllowableRepetitions(ruptures[s], 700.0f, curl, loads[u], model);
            if (std::bit_cast<uint32_t>(alone) != std::bit_cast<uint32_t>(paired[u * steps + s]) &&
                ++differing <= 5) {
              ADD_FAILURE() << "load " << loads[u] << " rupture " << ruptures[s] << ": " << alone
                            << " alone, " << paired[u * steps + s];
            }
          }
        }
        EXPECT_EQ(differing, 0u);
      }
    }
  }
}

// Both forms raise their own powers on the curve and the list form its powers of ten, asking
// the library only near rounding points. Under a modulus of rupture of 1 and no curling each
// load is its own stress ratio, so every float ratio on the curve, the ends included, and a
// stretch of the line beyond are given, in lists of several lengths; the single and the list
// N, and the double N, must each be the relation worked out with the library's powers.
TEST(SingleAllowableRepetitions, EveryRatioOnTheCurveIsTheLibrarysPowers) {
  const double scale = -std::log10(0.5) * static_cast<double>(316.559f);
  const auto logN = [scale](float sr) {
    const double d = static_cast<double>(sr);
    const float log =
        sr < 1.25f
            ? static_cast<float>(std::pow(scale * std::pow(d, static_cast<double>(-5.3673f)),
                                          static_cast<double>(0.22759861f)))
            : static_cast<float>(static_cast<double>(4.284f) - static_cast<double>(1.7136f) * d);
    return std::min(log, 35.0f);
  };
  constexpr size_t Batch = 4093;
  std::vector<float> loads;
  std::vector<float> listed(Batch);
  size_t differing = 0;
  size_t checked = 0;
  const float last = 1.26f;
  for (float ratio = std::nextafter(0.125f, 0.0f); ratio <= last;) {
    loads.clear();
    const size_t length = 1 + checked % Batch;
    for (; ratio <= last && loads.size() < length; ratio = std::nextafter(ratio, 2.0f)) {
      loads.push_back(ratio);
    }
    SingleAllowableRepetitions(1.0f, 700.0f, 0.0f, FieldSlabsModel, loads.data(), loads.size(),
                               listed.data());
    for (size_t i = 0; i < loads.size(); ++i) {
      const double expected = std::pow(10.0, static_cast<double>(logN(loads[i])));
      const float single =
          SingleAllowableRepetitions(1.0f, 700.0f, 0.0f, loads[i], FieldSlabsModel);
      const double wide = AllowableRepetitions(1.0f, 700.0f, 0.0f, loads[i], FieldSlabsModel);
      const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
      const uint32_t want = bits(static_cast<float>(expected));
      if ((bits(listed[i]) != want || bits(single) != want || wide != expected) &&
          ++differing <= 5) {
        ADD_FAILURE() << "ratio " << loads[i] << ": " << expected << " " << wide << " " << single
                      << " " << listed[i];
      }
    }
    checked += loads.size();
  }
  EXPECT_EQ(differing, 0u);
  EXPECT_GT(checked, size_t{27262977});  // every float from 0.125 to 1.25, and more
}

TEST(DamageOfGroup, NoApplicationsNoDamage) {
  EXPECT_EQ(DamageOfGroup(0.0f, 0.0f), 0.0f);
  EXPECT_EQ(DamageOfGroup(0.0, 0.0), 0.0);
  EXPECT_EQ(DamageOfGroup(0.0f, INFINITY), 0.0f);
  EXPECT_EQ(DamageOfGroup(5.0f, 10.0f), 0.5f);
  EXPECT_EQ(DamageOfGroup(5.0, 1e40), 5e-40);
}

// n / N at the cap without a division is the division to the last bit: every float
// significand (a power of two scales both alike), with the ends of the float range, zeros,
// the infinity and not a number.
TEST(DamageAtCap, IsTheDivisionForEveryFloat) {
  const double cap = CappedAllowableRepetitions();
  const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  size_t differing = 0;
  for (uint32_t m = 1u << 23; m < (1u << 24); ++m) {
    const float n = static_cast<float>(m);
    if (bits(DamageAtCap(n)) != bits(DamageOfGroup(static_cast<double>(n), cap)) &&
        ++differing <= 5) {
      ADD_FAILURE() << "n " << m;
    }
  }
  EXPECT_EQ(differing, 0u);
  for (const float n : {0.0f, -0.0f, 1.0f, 3.0f, 0.1f, 1E-30f, 1.4E-45f, 1.17549421E-38f,
                        3.4028235E38f, -7.5f, INFINITY, -INFINITY}) {
    EXPECT_EQ(bits(DamageAtCap(n)), bits(DamageOfGroup(static_cast<double>(n), cap))) << n;
  }
  EXPECT_TRUE(std::isnan(DamageAtCap(NAN)));
}

// Every total below the threshold has the capped N, up to the float just below it (whose
// ratio lies closest under 0.125), under any curling; the models without the ratio cap and
// ruptures too small to divide exactly have none.
TEST(CappedTotalBelow, EveryTotalBelowHasTheCap) {
  const double cap = CappedAllowableRepetitions();
  for (const float rupture : {1.0f, 3.0f, 552.0f, 650.0f, 777.7f, 0x1p-123f, 1E30f, 3E38f}) {
    SCOPED_TRACE(rupture);
    const float below = CappedTotalBelow(rupture, FieldSlabsModel);
    EXPECT_EQ(below, rupture / 8.0f);
    float total = std::nextafter(below, 0.0f);
    for (int32_t i = 0; i < 2000; ++i, total = std::nextafter(total, 0.0f)) {
      for (const float curl : {0.0f, 0.25f * total, -37.0f}) {
        ASSERT_EQ(AllowableRepetitions(rupture, 700, curl, total - curl, FieldSlabsModel), cap)
            << total << " " << curl;
      }
    }
    EXPECT_EQ(AllowableRepetitions(rupture, 700, 0, -below, FieldSlabsModel), cap);
    // Just above the threshold the ratio is 0.125 or more: it takes the curve (still past
    // the cap there), no longer the ratio test.
    EXPECT_GE(std::nextafter(below, INFINITY) / rupture, 0.125f);
  }
  EXPECT_EQ(CappedTotalBelow(INFINITY, FieldSlabsModel), INFINITY);
  for (const float rupture : {0x1p-124f, 0.0f, -650.0f, NAN}) {
    EXPECT_EQ(CappedTotalBelow(rupture, FieldSlabsModel), -INFINITY) << rupture;
  }
  EXPECT_EQ(CappedTotalBelow(650.0f, BeamsModel), -INFINITY);
  EXPECT_EQ(CappedTotalBelow(650.0f, PcaModel), -INFINITY);
}

TEST(CrackedPercent, Relations) {
  struct Case {
    const char* name;
    float damage;
    int32_t model;
    float expected, tolerance;
  };
  const Case cases[] = {
      {"D = 1, field slabs", 1.0f, FieldSlabsModel, 12.05f, 0.005f},
      {"D = 1, beams share the relation", 1.0f, BeamsModel, 12.05f, 0.005f},
      {"D = 1, PCA", 1.0f, PcaModel, 0.0f, 1e-15f},
      {"D = 1000, PCA", 1000.0f, PcaModel, 38.71f, 0.01f},
      {"D = 10 (the relation takes exp of the common logarithm)", 10.0f, FieldSlabsModel, 50.31f,
       0.005f},
      {"no damage", 0.0f, FieldSlabsModel, 0.0f, 0.0f},
      {"no damage, PCA", 0.0f, PcaModel, 0.0f, 0.0f},
      {"negative damage", -1.0f, FieldSlabsModel, 0.0f, 0.0f},
      {"infinite damage", INFINITY, FieldSlabsModel, 100.0f, 0.0f},
      {"infinite damage, PCA", INFINITY, PcaModel, 100.0f, 0.0f},
      {"tiny damage, PCA", 1e-30f, PcaModel, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(CrackedPercent(c.damage, c.model), c.expected, c.tolerance);
  }
}

TEST(ClimateOfStep, ByAnalysis) {
  models::EngineInput in = StartUpModelInput();
  in.DayDifferential[3] = 20.0f;
  in.NightDifferential[3] = -12.0f;
  in.MonthlySubgradeModulus[3] = 150.0f;
  in.ClassDifferential[4] = -6.0f;
  in.ClassFrequency[4] = 0.2f;
  struct Case {
    const char* name;
    int32_t temperatureMode, foundationMode, dayNight, index;
    float dT, k, days, share;
  };
  const Case cases[] = {
      {"yearly day", 1, 1, 1, 1, 15, 200, 365, 0.75f},
      {"yearly night", 1, 1, 2, 1, -10, 200, 365, 0.25f},
      {"monthly temperatures", 2, 1, 1, 3, 20, 150, 30, 0.75f},
      {"monthly foundation", 1, 2, 2, 3, -12, 150, 30, 0.25f},
      {"distribution", 3, 2, 1, 4, -6, 200, 365, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    in.TemperatureMode = c.temperatureMode;
    in.FoundationMode = c.foundationMode;
    const StepClimate climate = ClimateOfStep(in, c.dayNight, c.index);
    EXPECT_EQ(climate.Differential, c.dT);
    EXPECT_EQ(climate.SubgradeModulus, c.k);
    EXPECT_EQ(climate.Days, c.days);
    EXPECT_FLOAT_EQ(climate.Share, c.share);
  }
}

}  // namespace
}  // namespace engine
