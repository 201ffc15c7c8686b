// The draws of the runs, the nearest-rank percentiles and the shares that meet the limits.
#include "vorbatch/reliability.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vorbatch {
namespace {

using models::DesignInput;

// Checks the path from an option text to the finished table on cases small enough to work out by
// hand. The spreads are read and refused with their exact messages, the draws are repeated from a
// fixed seed, and percentiles are taken from hand-made counts. The last test feeds four runs
// through a tally and compares the table, the text and the CSV made from it.
TEST(ReadSpread, ReadsNamesAndRefusesBadSpreads) {
  Spread spread;
  std::string error;
  ASSERT_TRUE(ReadSpread("SlabThickness[2]=5", true, &spread, &error)) << error;
  EXPECT_EQ((models::InputRef{DesignInput::SlabThickness, 2}), spread.Input);
  EXPECT_TRUE(spread.Percent);
  EXPECT_EQ(5.0, spread.Value);
  EXPECT_EQ(0.35, StandardDeviation(spread, 7.0f));
  ASSERT_TRUE(ReadSpread("SubgradeModulus=25", false, &spread, &error)) << error;
  EXPECT_EQ(25.0, StandardDeviation(spread, 200.0f));

  EXPECT_FALSE(ReadSpread("SlabThickness=-1", true, &spread, &error));
  EXPECT_EQ("--cv SlabThickness: the spread must be a number not below 0, found \"-1\"", error);
  // Hexadecimal is refused, although the C library's strtod would read it as 5.
  EXPECT_FALSE(ReadSpread("SlabThickness=0x5", true, &spread, &error));
  EXPECT_EQ("--cv SlabThickness: the spread must be a number not below 0, found \"0x5\"", error);
  EXPECT_FALSE(ReadSpread("SlabThickness", false, &spread, &error));
  EXPECT_EQ("--sd takes NAME=VALUE, found \"SlabThickness\"", error);
  EXPECT_FALSE(ReadSpread("Depth=3", true, &spread, &error));
  // Only the start of the message is compared, so inputs listed after the first may change freely.
  EXPECT_EQ(0u, error.find("--cv: unknown input \"Depth\"; the inputs are: ModulusOfRupture"));
}

TEST(DrawRun, RunKTakesTheDrawsFromKTimesTheInputsOn) {
  const std::vector<Spread> spreads = {{{DesignInput::SlabThickness, 1}, true, 10.0},
                                       {{DesignInput::ModulusOfRupture, 1}, false, 0.0}};
  // 10 percent of 10.0 is a standard deviation of 1.0, so the bounds 4 and 20 checked below lie 6
  // and 10 deviations from the mean.
  const std::vector<float> means = {10.0f, 650.0f};
  std::mt19937_64 generator(99);
  std::vector<std::vector<float>> runs;
  for (int k = 0; k < 3; ++k) {
    runs.push_back(DrawRun(spreads, means, generator));
  }
  // Run 2 alone, from a generator moved on by 2 x 2 draws: the same values.
  std::mt19937_64 fresh(99);
  fresh.discard(4);
  EXPECT_EQ(runs[2], DrawRun(spreads, means, fresh));
  // A spread of 0 keeps the design's value but still takes its draw.
  EXPECT_EQ(650.0f, runs[0][1]);
  EXPECT_NE(runs[0][0], runs[1][0]);
  for (const std::vector<float>& run : runs) {
    EXPECT_GE(run[0], 4.0f);
    EXPECT_LE(run[0], 20.0f);
  }
}

TEST(NearestRank, TakesTheCellAtTheCeilingRank) {
  CellCounts counts;
  for (int i = 1; i <= 10; ++i) {
    ++counts[std::to_string(i) + ".0"];
  }
  // Numbers, not texts, are ranked: "10.0" is the highest.
  EXPECT_EQ("5.0", NearestRank(counts, 50.0));
  // 90 percent of 10 is rank 9 exactly; 95 percent is 9.5, rounded up to 10.
  EXPECT_EQ("9.0", NearestRank(counts, 90.0));
  EXPECT_EQ("10.0", NearestRank(counts, 95.0));
  // An empty cell (a field that did not fit) ranks above every number.
  ++counts[""];
  // The empty cell makes 11: 95 percent is 10.45, so rank 11, the empty cell itself, and 50
  // percent is 5.5, so rank 6.
  EXPECT_EQ("", NearestRank(counts, 95.0));
  EXPECT_EQ("6.0", NearestRank(counts, 50.0));
  EXPECT_EQ(".3", NearestRank({{".3", 1}}, 95.0));
  EXPECT_EQ("", NearestRank({}, 50.0));
}

TEST(ReliabilityTally, PercentilesAndSharesPerYear) {
  const ReliabilityLimits limits{10.0, 0.05};
  ReliabilityTally tally(limits);
  // Four runs of two years; the order of the runs does not matter.
  tally.Add({{"1", "2"}, {"1.0", "12.0"}, {".01", ".06"}});
  tally.Add({{"1", "2"}, {"2.0", "4.0"}, {".01", ".02"}});
  tally.Add({{"1", "2"}, {"3.0", "9.0"}, {".01", ".07"}});
  tally.Add({{"1", "2"}, {"4.0", "10.0"}, {".01", ".03"}});
  const ReliabilityTable table = tally.Table();
  EXPECT_EQ(4u, table.Runs);
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), table.Years);
  // Of four runs the 50th percentile is the second lowest value, while the 90th and 95th (3.6 and
  // 3.8, rounded up) are both the highest.
  EXPECT_EQ((std::vector<std::string>{"2.0", "4.0", "4.0"}), table.Cracked[0]);
  // Sorted by value the year is 4.0, 9.0, 10.0, 12.0; as texts "10.0" and "12.0" would come first.
  EXPECT_EQ((std::vector<std::string>{"9.0", "12.0", "12.0"}), table.Cracked[1]);
  EXPECT_EQ((std::vector<std::string>{".03", ".07", ".07"}), table.Faulting[1]);
  EXPECT_EQ(3u, table.MeetCracking[1]);  // 10.0 is within the limit
  // Only .02 and .03 are within 0.05.
  EXPECT_EQ(2u, table.MeetFaulting[1]);
  EXPECT_EQ(2u, table.MeetBoth[1]);  // runs 2 and 4
  const std::string text = ReliabilityText(table, limits);
  EXPECT_NE(std::string::npos, text.find("cracking within 10 %: 75.0 % (3 of 4 runs)")) << text;
  EXPECT_NE(std::string::npos, text.find("faulting within .05 in.: 50.0 % (2 of 4 runs)"));
  EXPECT_NE(std::string::npos, text.find("both limits met: 50.0 % (2 of 4 runs)"));
  // In year 1 all four runs meet both limits, so the shares are 1; in year 2 they are 3, 2 and 2
  // of 4.
  EXPECT_EQ(
      "year,cracked_p50,cracked_p90,cracked_p95,faulting_p50,faulting_p90,faulting_p95,"
      "meets_cracking,meets_faulting,meets_both\n"
      "1,2.0,4.0,4.0,.01,.01,.01,1,1,1\n"
      "2,9.0,12.0,12.0,.03,.07,.07,.75,.5,.5\n",
      ReliabilityCsv(table, limits));
  // The same table with no limits passed loses its share columns, although the tally counted them.
  EXPECT_EQ(
      "year,cracked_p50,cracked_p90,cracked_p95,faulting_p50,faulting_p90,faulting_p95\n"
      "1,2.0,4.0,4.0,.01,.01,.01\n"
      "2,9.0,12.0,12.0,.03,.07,.07\n",
      ReliabilityCsv(table, {}));
}

}  // namespace
}  // namespace vorbatch
