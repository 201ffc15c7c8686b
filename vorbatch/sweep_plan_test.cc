// The ranges of a sweep, its grid and sample, its rows and the sensitivity index.
#include "vorbatch/sweep_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorbatch {
namespace {

using models::DesignInput;

// One Variation and one error string serve all the calls, so the order matters: the second
// successful read also shows that nothing of the first survives.
TEST(ReadVariation, ReadsRangesAndRefusesWhatNoRunCanUse) {
  Variation v;
  std::string error;
  ASSERT_TRUE(ReadVariation("SlabLength[2]=144:240:24", &v, &error)) << error;
  EXPECT_EQ((models::InputRef{DesignInput::SlabLength, 2}), v.Input);
  EXPECT_EQ(144.0, v.From);
  EXPECT_EQ(240.0, v.To);
  EXPECT_EQ(24.0, v.Step);
  // The previous read left a step of 24 in v. A range without a step must clear it, which works
  // because the whole Variation is replaced on success.
  ASSERT_TRUE(ReadVariation("ThermalCoefficient=3e-6:6E-6", &v, &error)) << error;
  EXPECT_FALSE(v.Step);

  struct Case {
    const char* text;
    const char* error;
  };
  // The texts follow the order of the checks: a missing '=', too few or too many parts, unreadable
  // numbers, a step of 0, reversed ends, then bounds. Hexadecimal and "inf" are refused as
  // numbers, although common C conversions accept both. The bounds cases cover both a start too
  // low and an end too high, and both wordings of the message.
  const Case cases[] = {
      {"SlabThickness", "--vary takes NAME=FROM:TO[:STEP], found \"SlabThickness\""},
      {"SlabThickness=8",
       "--vary SlabThickness: the range must be FROM:TO or FROM:TO:STEP, found "
       "\"8\""},
      {"SlabThickness=8:x:1",
       "--vary SlabThickness: the range must be FROM:TO or FROM:TO:STEP, "
       "found \"8:x:1\""},
      {"SlabThickness=8:10:1:2",
       "--vary SlabThickness: the range must be FROM:TO or "
       "FROM:TO:STEP, found \"8:10:1:2\""},
      {"SlabThickness=0x8:1e1:1",
       "--vary SlabThickness: the range must be FROM:TO or FROM:TO:STEP, found "
       "\"0x8:1e1:1\""},
      {"SlabThickness=8:inf:1",
       "--vary SlabThickness: the range must be FROM:TO or FROM:TO:STEP, found "
       "\"8:inf:1\""},
      {"SlabThickness=8:10:0", "--vary SlabThickness: STEP must be above 0"},
      {"SlabThickness=10:8:1", "--vary SlabThickness: FROM must not be above TO"},
      {"SlabThickness=3:8:1",
       "--vary SlabThickness: the range must lie within 4 to 20, the "
       "bounds the design screens allow"},
      {"SlabLength=96:1300:12",
       "--vary SlabLength: the range must lie within 96 to 1200, the "
       "bounds the design screens allow"},
      // The screens take a CV up to 100; the analysis refuses one that leaves no strength.
      {"RuptureVariation=0:100:25",
       "--vary RuptureVariation: the range must lie within 0 to 97.08, the values the "
       "analysis accepts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(ReadVariation(c.text, &v, &error));
    EXPECT_EQ(c.error, error);
  }
  // The message lists the input names, so only its start and one stretch of the list are compared
  // rather than the whole text.
  EXPECT_FALSE(ReadVariation("Thickness=8:10:1", &v, &error));
  EXPECT_EQ(0u, error.find("--vary: unknown input \"Thickness\"; the inputs are: ModulusOfRupture, "
                           "RuptureVariation, "))
      << error;
  EXPECT_NE(std::string::npos, error.find("SlabThickness[c], SlabLength[c], SubgradeModulus"));
}

// Ranges are counted before a value is made, whatever the step, and a step the values
// cannot hold is seen.
TEST(GridCount, CountedFirstForAnyStep) {
  struct Case {
    double from, to, step;
    uint64_t limit;
    std::optional<uint64_t> count;
  };
  // The limit cases sit on both sides of the edge: ten values from 0:9:1 fit a limit of 10, and
  // the eleven of 0:10:1 do not. A step of 0 gives no count at all, while reversed ends give a
  // count of 0.
  const Case cases[] = {
      {6, 7, .1, 100, 11},  // the sums fall short of 7, the millionth reaches it
      {8, 10, 3, 100, 1},   // TO off the grid
      {8, 8, 1, 100, 1},
      {4, 20, 1e-9, MaxSweepRuns, std::nullopt},
      {4, 20, 1e-300, MaxSweepRuns, std::nullopt},     // the quotient is past every count
      {1, 1e300, 1e-300, MaxSweepRuns, std::nullopt},  // and infinity
      {0, 9, 1, 10, 10},
      {0, 10, 1, 10, std::nullopt},
      {8, 10, 0, 100, std::nullopt},
      {10, 8, 1, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << ":" << c.to << ":" << c.step);
    EXPECT_EQ(c.count, GridCount(c.from, c.to, c.step, c.limit));
  }
  // Near 20, single-precision values lie about 1.9e-6 apart, so a step of 1e-5 is above the
  // spacing and 1e-6 below it.
  EXPECT_FALSE(StepBelowPrecision(4, 20, 1e-5));
  EXPECT_TRUE(StepBelowPrecision(4, 20, 1e-6));  // 20 + 1e-6 is 20 in single precision
  EXPECT_TRUE(StepBelowPrecision(2e-6, 1e-5, 1e-45));
  // The spacing is relative to the size of the values: near 1e-5 it is about 9.1e-13, so even a
  // step of 1e-12 can be held.
  EXPECT_FALSE(StepBelowPrecision(2e-6, 1e-5, 1e-12));
  // FROM equals TO here, and the answer still depends on the spacing at that value, which near
  // 1e30 is far larger than .5.
  EXPECT_TRUE(StepBelowPrecision(1e30, 1e30, .5));

  // 16 / 1e-9 is 1.6e10 steps, past MaxSweepRuns, so the result is empty without any value being
  // made.
  Variation wide{{DesignInput::SlabThickness, 1}, 4.0, 20.0, 1e-9};
  EXPECT_TRUE(GridValues(wide).empty());
  // floor(2 / 3) is 0 steps, which leaves FROM alone; this grid does not add TO as an extra value.
  Variation offGrid{{DesignInput::SlabThickness, 1}, 8.0, 10.0, 3.0};
  EXPECT_EQ((std::vector<float>{8.0f}), GridValues(offGrid));
}

TEST(GridRun, EveryCombinationTheLastInputFastest) {
  Variation thickness{{DesignInput::SlabThickness, 1}, 6.0, 6.2, 0.1};
  const std::vector<float> values = GridValues(thickness);
  EXPECT_EQ((std::vector<float>{6.0f, 6.1f, 6.2f}), values);  // 6 + 2 x .1 reaches TO
  const std::vector<std::vector<float>> grid = {{1.0f, 2.0f}, {10.0f, 20.0f, 30.0f}};
  ASSERT_EQ(6u, GridRunCount(grid, 100));
  // The product is 6, one past the limit of 5, so there is no count rather than a shortened one.
  EXPECT_FALSE(GridRunCount(grid, 5));
  std::vector<std::vector<float>> runs;
  for (uint64_t i = 0; i < 6; ++i) {
    runs.push_back(GridRun(grid, i));
  }
  // The expected order is that of two nested loops: the second list runs through 10, 20, 30 before
  // the first moves from 1 to 2.
  EXPECT_EQ((std::vector<std::vector<float>>{{1, 10}, {1, 20}, {1, 30}, {2, 10}, {2, 20}, {2, 30}}),
            runs);
}

TEST(LatinHypercube, EveryStratumOnceAndTheSameForOneSeed) {
  // The two ranges differ in both start and width, so the shares below come out right only if each
  // column is scaled with its own range.
  const std::vector<Variation> variations = {{{DesignInput::SlabThickness, 1}, 8.0, 12.0, {}},
                                             {{DesignInput::SubgradeModulus, 1}, 100.0, 300.0, {}}};
  const size_t runs = 50;
  const auto sample = LatinHypercube(variations, runs, 42);
  ASSERT_EQ(runs, sample.size());
  for (size_t j = 0; j < variations.size(); ++j) {
    std::set<int> strata;
    for (const std::vector<float>& run : sample) {
      const double share = (static_cast<double>(run[j]) - variations[j].From) /
                           (variations[j].To - variations[j].From);
      ASSERT_GE(share, 0.0);
      ASSERT_LE(share, 1.0);
      // The share times 50, cut to a whole number, is the stratum. Rounding to single precision
      // can put a value exactly on TO, where the share is 1 and the product 50; the minimum counts
      // it in stratum 49.
      strata.insert(std::min(static_cast<int>(share * runs), static_cast<int>(runs) - 1));
    }
    // There are 50 runs, so 50 distinct strata mean that none is empty and none is used twice.
    EXPECT_EQ(runs, strata.size()) << "each of the equal strata holds one run";
  }
  // The same seed must repeat the sample exactly, down to the last bit of each value, and a
  // neighbouring seed must not.
  EXPECT_EQ(sample, LatinHypercube(variations, runs, 42));
  EXPECT_NE(sample, LatinHypercube(variations, runs, 43));
  // The inputs are not drawn in step: their strata come in different orders.
  std::vector<size_t> first, second;
  // Only the two orders are compared here, so the cut to a whole number needs no cap at the last
  // stratum.
  for (const std::vector<float>& run : sample) {
    first.push_back(static_cast<size_t>((static_cast<double>(run[0]) - 8.0) / 4.0 * runs));
    second.push_back(static_cast<size_t>((static_cast<double>(run[1]) - 100.0) / 200.0 * runs));
  }
  EXPECT_NE(first, second);
}

TEST(SweepLine, InputsThenEachSlabCase) {
  EXPECT_EQ(
      "SlabThickness,SlabLength[2],cracked_percent_1,faulting_in_1,spalling_per_mile_1,psr_1,"
      "cracked_percent_2,faulting_in_2,spalling_per_mile_2,psr_2",
      SweepHeader({{{DesignInput::SlabThickness, 1}, 8, 9, 1},
                   {{DesignInput::SlabLength, 2}, 144, 180, 12}},
                  2));
  // The second case has only its cracking cell, and its three empty cells still take their commas.
  // Result cells such as ".02" and "4.0" pass through as printed, while the inputs are formatted
  // from numbers.
  EXPECT_EQ("8.5,180,12.3,.02,1,3.9,4.0,,,\n",
            SweepLine({8.5f, 180.0f}, {{"12.3", ".02", "1", "3.9"}, {"4.0", "", "", ""}}, 2));
  EXPECT_EQ("2.5E-06,,,,\n", SweepLine({2.5e-6f}, {}, 1)) << "a failed run: empty results";
}

TEST(SensitivityIndex, ScaledChangesAndOneSidedAtABound) {
  // Thickness 10 +- .5: cracking 30 -> 10 against a limit of 15:
  // S = ((10 - 30) / 15) / (1 / 10) = -13.333...
  const Variation thickness{{DesignInput::SlabThickness, 1}, 8.0, 12.0, 0.5};
  // The last argument is false, so the points move by the step of .5 rather than by 5 %, which for
  // a base of 10 would happen to give the same distance.
  const SensitivityPoints points = PointsOf(thickness, 10.0f, false);
  EXPECT_EQ(9.5f, points.Low);
  EXPECT_EQ(10.5f, points.High);
  EXPECT_NEAR(-13.3333333, *SensitivityIndex(points, "30", "18", "10", 15.0), 1e-6);
  // Without a limit the base result scales: ((10 - 30) / 18) / .1.
  EXPECT_NEAR(-11.1111111, *SensitivityIndex(points, "30", "18", "10", std::nullopt), 1e-6);
  // Nothing to divide by, or nothing read: no index.
  EXPECT_FALSE(SensitivityIndex(points, "30", "0", "10", std::nullopt));
  // A missing low result gives no index even though the base result and the limit are both there.
  EXPECT_FALSE(SensitivityIndex(points, "", "18", "10", 15.0));
  // 5 % of 0 is no move at all, so both points stay at the base and dX is 0.
  EXPECT_FALSE(SensitivityIndex(PointsOf(thickness, 0.0f, true), "1", "1", "2", 15.0));

  // 5 % either way in a sample; at the screens' upper bound only the lower side moves.
  const SensitivityPoints sampled = PointsOf(thickness, 20.0f, true);
  EXPECT_EQ(19.0f, sampled.Low);
  EXPECT_EQ(20.0f, sampled.High);
  // The points are 19 and 20, so dX is 1 rather than 2, and the index is (-2 / 15) / (1 / 20),
  // about -2.667.
  EXPECT_NEAR(((4.0 - 6.0) / 15.0) / (1.0 / 20.0), *SensitivityIndex(sampled, "6", "4", "4", 15.0),
              1e-9);
}

TEST(SensitivityText, NamesEveryIndexOrADash) {
  SensitivityRow row;
  row.Input = "SlabThickness";
  row.Points = {10.0f, 9.5f, 10.5f};
  row.LowEnd = {"30", ".05", "2", "3.5"};
  row.BaseEnd = {"18", ".04", "2", "3.6"};
  row.HighEnd = {"10", ".03", "2", "3.7"};
  // Cracking has a limit and faulting has none, so one row shows both ways of scaling.
  const DistressLimits limits{15.0, std::nullopt};
  ComputeIndices(limits, &row);
  ASSERT_TRUE(row.Index[Cracking]);
  EXPECT_NEAR(-13.333333, *row.Index[Cracking], 1e-5);
  // Scaled by the base result of .04: (-.02 / .04) / .1 = -5.
  EXPECT_NEAR(((0.03 - 0.05) / 0.04) / 0.1, *row.Index[Faulting], 1e-9);
  // Equal results at both ends give an index of 0, which is a value: the tables print "0.000" for
  // it, not a dash.
  EXPECT_EQ(0.0, *row.Index[Spalling]);
  const std::string text = SensitivityText({row}, limits, false);
  // The run of blanks is part of the check: it shows the right-aligned fields of nine characters
  // and the blank between them.
  EXPECT_NE(std::string::npos, text.find("-13.333    -5.000     0.000     0.556")) << text;
  // The faulting, spalling and psr lines have an empty limit cell between two commas, so every
  // line keeps its ten columns.
  EXPECT_EQ(
      "input,base,low,high,distress,limit,result_low,result_base,result_high,index\n"
      "SlabThickness,10,9.5,10.5,cracking,15,30,18,10,-13.333\n"
      "SlabThickness,10,9.5,10.5,faulting,,.05,.04,.03,-5.000\n"
      "SlabThickness,10,9.5,10.5,spalling,,2,2,2,0.000\n"
      "SlabThickness,10,9.5,10.5,psr,,3.5,3.6,3.7,0.556\n",
      SensitivityCsv({row}, limits));
}

}  // namespace
}  // namespace vorbatch
