// The temperature tables as data and text: the editor's sides, the distribution file, the
// sum line and the menu and month labels.
#include "vorlane/climate_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "models/engine_input.h"

namespace vorlane {
namespace {

// Checks the distribution tables and labels against worked values, with most distributions built
// by WithClasses. It fills the class arrays from slot 1, as the code under test reads them, and
// takes the total from the number of differentials. The negative and positive counts are passed
// separately, so a test can hand over counts that contradict the total. Both vectors must be
// equally long, because the loop runs over the differentials and reads a frequency for each.
models::EngineInput WithClasses(const std::vector<float>& differentials,
                                const std::vector<float>& frequencies, int negative, int positive) {
  models::EngineInput values;
  for (size_t i = 0; i < differentials.size(); ++i) {
    values.ClassDifferential[i + 1] = differentials[i];
    values.ClassFrequency[i + 1] = frequencies[i];
  }
  values.TemperatureClassCount = static_cast<int32_t>(differentials.size());
  values.NegativeClassCount = negative;
  values.PositiveClassCount = positive;
  return values;
}

TEST(DistributionFileText, IsTheDistributionTextFileByteForByte) {
  // A negative, a zero and a fractional differential pass through the number format. The counts 1
  // and 2 have no effect on the text, which follows the total alone.
  const models::EngineInput values = WithClasses({-3.0f, 0.0f, 12.5f}, {0.25f, 0.5f, 0.25f}, 1, 2);
  // The whole text is compared, so the empty first line, the column positions and the line ends
  // all count.
  EXPECT_EQ(common::ReadText(std::filesystem::path(VORLANE_TESTDATA) / "distribution.txt"),
            DistributionFileText(values));
}

TEST(SplitDistribution, LeftSideTakesTheLargerShare) {
  struct Case {
    const char* name;
    int negative, positive;
    size_t left, right;
  };
  // All cases have 5 classes. Counts 1 and 2 give max(1, 5 - 2) = 3 on the left; 9 and 0 give 9,
  // cut to 5; 0 and 9 give max(0, -4) = 0, leaving all 5 on the right.
  const Case cases[] = {
      {"counts that add up", 2, 3, 2, 3},
      {"counts below the total: the left side takes the rest", 1, 2, 3, 2},
      {"more negatives than classes", 9, 0, 5, 0},
      {"more positives than classes", 0, 9, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const models::EngineInput values = WithClasses(
        {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}, {0.1f, 0.2f, 0.4f, 0.2f, 0.1f}, c.negative, c.positive);
    const DistributionSides sides = SplitDistribution(values);
    EXPECT_EQ(c.left, sides.Left.Differential.size());
    EXPECT_EQ(c.right, sides.Right.Differential.size());
    // An empty side has no first or last element to read, so the end checks run only on sides that
    // hold classes. They show that the left side starts with the first class and the right one
    // ends with the last.
    if (c.left > 0) {
      EXPECT_EQ(-4.0f, sides.Left.Differential[0]);
    }
    if (c.right > 0) {
      EXPECT_EQ(4.0f, sides.Right.Differential.back());
    }
  }
}

TEST(StoreDistribution, StoresLeftThenRightAndRefusesMoreThanForty) {
  models::EngineInput values = WithClasses({-1.0f, 1.0f}, {0.5f, 0.5f}, 1, 1);
  DistributionSides sides = {{{-6.0f, -3.0f}, {0.2f, 0.3f}},
                             {{0.0f, 3.0f, 6.0f}, {0.2f, 0.2f, 0.1f}}};
  ASSERT_TRUE(StoreDistribution(sides, &values));
  EXPECT_EQ(5, values.TemperatureClassCount);
  EXPECT_EQ(2, values.NegativeClassCount);
  EXPECT_EQ(3, values.PositiveClassCount);
  // Slot 2 holds the last left class and slot 3 the first right one, which pins down the order and
  // the one-based start.
  EXPECT_EQ(-3.0f, values.ClassDifferential[2]);
  EXPECT_EQ(0.0f, values.ClassDifferential[3]);
  EXPECT_EQ(0.1f, values.ClassFrequency[5]);
  // Adding in single precision can miss 1 by a rounding step, so the comparison allows a few units
  // in the last place.
  EXPECT_FLOAT_EQ(1.0f, FrequencySum(values));

  // The copy is taken after the successful store, so the later comparison covers the classes as
  // well as the counts.
  const models::EngineInput before = values;
  DistributionSides tooMany;
  // 21 and 20 make 41 classes, one more than fits.
  tooMany.Left.Differential.assign(21, -1.0f);
  tooMany.Left.Frequency.assign(21, 0.02f);
  tooMany.Right.Differential.assign(20, 1.0f);
  tooMany.Right.Frequency.assign(20, 0.02f);
  EXPECT_FALSE(StoreDistribution(tooMany, &values));
  EXPECT_EQ(before, values);
  // Taking one class off the left, from both vectors to keep them paired, brings the total to
  // exactly 40, which must still be accepted.
  tooMany.Left.Differential.pop_back();
  tooMany.Left.Frequency.pop_back();
  EXPECT_TRUE(StoreDistribution(tooMany, &values));
  EXPECT_EQ(40, values.TemperatureClassCount);
}

TEST(ReadDistributionSide, SkipsEmptyRowsAndStopsAtTheMarker) {
  // The second row has a frequency but no differential and is skipped whole; the third has no
  // frequency and stays. The row with -2 follows the marker and is never reached.
  const DistributionSide side = ReadDistributionSide({"-12", "", "-8", "-6", "~~~~~~~", "-2"},
                                                     {".25", ".5", "", ".25", "~~~~~~~", ".5"});
  EXPECT_EQ((std::vector<float>{-12.0f, -8.0f, -6.0f}), side.Differential);
  // An empty frequency reads as 0; the frequency of a row without a differential is lost.
  EXPECT_EQ((std::vector<float>{0.25f, 0.0f, 0.25f}), side.Frequency);
}

TEST(FrequenciesAddUp, AllowsOneHundredth) {
  // The accepted sums are off by at most 0.005 and the refused ones by at least 0.02, so no case
  // hangs on how 0.01 itself rounds in a float.
  EXPECT_TRUE(FrequenciesAddUp(1.0f));
  EXPECT_TRUE(FrequenciesAddUp(0.995f));
  EXPECT_TRUE(FrequenciesAddUp(1.005f));
  EXPECT_FALSE(FrequenciesAddUp(0.95f));
  EXPECT_FALSE(FrequenciesAddUp(1.02f));
}

TEST(DistributionSumLine, FollowsTheThreeDecimalPattern) {
  struct Case {
    float sum;
    const char* number;
  };
  // 0.5625 is exact in binary and so a true tie at three decimals. The pairs around 99.9995 and
  // -9.9995 lie on either side of the step where rounding makes the number one character too long.
  // 3E+38 is finite and is caught by its length, while the infinities and the NaN are answered
  // before any formatting.
  const Case cases[] = {
      {0.95f, "0.950"},
      {1.5f, "1.500"},
      {0.0f, "0.000"},
      {-0.5f, "-.500"},
      {12.5f, "%12.500"},
      {-1.25f, "%-1.250"},
      {0.5625f, "0.563"},   // a tie goes away from zero
      {-0.0001f, "-.000"},  // a negative sum keeps its sign when it rounds to zero
      // Sums wider than the 7 characters the line has room for, and sums past the reals.
      {99.9994f, "%99.999"},
      {99.9996f, ">99.999"},
      {-9.9994f, "%-9.999"},
      {-9.9996f, "<-9.999"},
      {3E+38f, ">99.999"},
      {std::numeric_limits<float>::infinity(), ">99.999"},
      {-std::numeric_limits<float>::infinity(), "<-9.999"},
      {std::numeric_limits<float>::quiet_NaN(), "*******"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    EXPECT_EQ(std::string("Temperature Distribution adds up to ") + c.number,
              DistributionSumLine(c.sum));
  }
}

TEST(ThicknessMenuItem, PutsTheHotLetterOnTheFourthCharacter) {
  // The doubled backslash is a single character in the string. The marker stands before the 8,
  // before the 0 of 10 and before the 9 of 9.5, each time at index 3.
  EXPECT_EQ("   \\8 inch", ThicknessMenuItem(8.0f));
  EXPECT_EQ("  1\\0 inch", ThicknessMenuItem(10.0f));
  EXPECT_EQ("   \\9.5 inch", ThicknessMenuItem(9.5f));
}

TEST(MonthlyTableHeaders, JoinTheShownColumnsHeads) {
  EXPECT_EQ(
      (std::vector<std::string>{std::string(18, ' '), "Month    % Trucks ", std::string(18, ' ')}),
      MonthlyTableHeaders(false, false));
  // The foundation block comes before the temperature block on every line, giving 18 + 13 + 26 =
  // 57 characters each.
  EXPECT_EQ((std::vector<std::string>{
                std::string(18, ' ') + "  Foundation " + "  Temperature Differential",
                "Month    % Trucks     Support        through the slab    ",
                std::string(18, ' ') + "  k (psi/in) " + "  Daytime(+)  Nighttime(-)"}),
            MonthlyTableHeaders(true, true));
}

}  // namespace
}  // namespace vorlane
