// The start-up design data set and its companion values.
#include "vorlane/design_data.h"

#include <gtest/gtest.h>

#include "models/engine_input.h"

namespace vorlane {
namespace {

using models::AxleTypes;
using models::EngineInput;

// Pins the start-up design by building one through InitDesignData and reading it back. Values are
// compared exactly, except where a sum or product may round. The axle load table is checked first
// as a whole and then at single levels, followed by the monthly values, the dowel values and the
// companions.
DesignData InitialDesign() {
  DesignData design;
  InitDesignData(design);
  return design;
}

TEST(InitDesignData, InitialAxleLoadDistributionAndCompanions) {
  const DesignData design = InitialDesign();
  const EngineInput& v = design.Values;
  EXPECT_EQ((std::array<int32_t, AxleTypes>{2, 9, 10, 8}), v.LevelCount);
  float sum = 0.0f;
  for (int t = 0; t < AxleTypes; ++t) {
    // Axle types count from 0 but levels from 1, so the two loops together visit 2 + 9 + 10 + 8 =
    // 29 levels.
    for (int j = 1; j <= v.LevelCount[t]; ++j) {
      sum += v.LevelPercent[t][j];
      EXPECT_EQ(100.0f, v.LevelTirePressure[t][j]);
      // Repetitions follow from the percentage: 22 percent gives 20 * 22 = 440.
      EXPECT_FLOAT_EQ(20.0f * v.LevelPercent[t][j], v.LevelRepetitions[t][j]);
    }
    EXPECT_EQ(88.0f, v.TransverseSpacing[t]);
    EXPECT_EQ(12.0f, v.DualSpacing[t]);
    EXPECT_EQ(48.0f, v.LongitudinalSpacing[t]);
  }
  // The percentages add up to 100 over all axle types together, not within each type; the
  // tolerance absorbs the rounding of the float additions.
  EXPECT_NEAR(100.0f, sum, 0.001f);
  // Spot levels from the initial table: type 0 level 1 is 18-20 kips, type 1 level 4
  // 9-12 kips at 22 percent (440 thousand repetitions), tridem level 1 0-20 kips.
  EXPECT_EQ(18.0f, v.LevelLowerLoad[0][1]);
  EXPECT_EQ(20.0f, v.LevelLoad[0][1]);
  EXPECT_EQ(9.0f, v.LevelLowerLoad[1][4]);
  EXPECT_EQ(12.0f, v.LevelLoad[1][4]);
  EXPECT_EQ(440.0f, v.LevelRepetitions[1][4]);
  // Level 10 is the last one of type 2, as level 8 is of type 3, so these checks also catch a
  // table that is shifted or cut short.
  EXPECT_EQ(50.0f, v.LevelLoad[2][10]);
  EXPECT_EQ(0.0f, v.LevelLowerLoad[3][1]);
  EXPECT_EQ(20.0f, v.LevelLoad[3][1]);
  EXPECT_EQ(55.0f, v.LevelLoad[3][8]);
  // Members the initial design file does not hold.
  EXPECT_EQ(25.0f, v.NighttimeTruckPercent);
  for (int m = 1; m <= models::Months; ++m) {
    EXPECT_EQ(15.0f, v.DayDifferential[m]);
    EXPECT_EQ(-10.0f, v.NightDifferential[m]);
    EXPECT_EQ(200.0f, v.MonthlySubgradeModulus[m]);
    // Twelve equal shares of 8.333 make 99.996, not exactly 100.
    EXPECT_EQ(8.333f, v.MonthlyTruckPercent[m]);
  }
  EXPECT_EQ(1.25f, v.DowelDiameter);
  EXPECT_EQ(29000000.0f, v.DowelModulus);
  EXPECT_EQ(1500000.0f, v.DowelSupportModulus);
  // From here on the values come from DesignData's own member initializers, not from the engine's
  // start-up input.
  EXPECT_EQ("inputs.def", design.DesignFileName);
  EXPECT_EQ("REPORTS.PRN", design.OutputFileName);
  EXPECT_EQ("JOINTS.PRN", design.JointReportFileName);
  EXPECT_EQ(18000.0f, design.StressAxleLoad);
  EXPECT_EQ(100.0f, design.StressTirePressure);
  EXPECT_EQ(25.0f, design.StressTemperatureDifferential);
  EXPECT_EQ(0.8f, design.JointEsalFirstYear);
  EXPECT_EQ(1.2f, design.JointEsalLastYear);
}

}  // namespace
}  // namespace vorlane
