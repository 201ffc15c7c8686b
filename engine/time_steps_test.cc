// The schedule of time steps: the design period, the months, ages, moduli of rupture and
// traffic of the steps of both analyses, and the ESALs after each year.
#include "models/time_steps.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine_test_support.h"

namespace engine {
namespace {

using testing::FixtureInput;

TEST(DesignPeriod, MonthsYearsAndTheShorterLastYear) {
  struct Case {
    const char* name;
    float life;
    int32_t months, years, lastYearMonths;
  };
  const Case cases[] = {
      {"half a year more", 20.5f, 246, 21, 6},    {"whole years", 20.0f, 240, 20, 12},
      {"the longest life", 50.0f, 600, 50, 12},   {"under one year", 0.5f, 6, 1, 6},
      {"months are truncated", 1.99f, 23, 2, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models::EngineInput input;
    input.DesignLife = c.life;
    const DesignPeriod period = DesignPeriodOf(input);
    EXPECT_EQ(c.months, period.DesignMonths);
    EXPECT_EQ(c.years, period.AnalysisYears);
    EXPECT_EQ(c.lastYearMonths, MonthsInYear(period, period.AnalysisYears));
    if (period.AnalysisYears > 1) {
      EXPECT_EQ(12, MonthsInYear(period, 1));
    }
  }
}

TEST(DesignPeriod, AnalysisKindFollowsTheModes) {
  models::EngineInput input;
  input.TemperatureMode = 1;
  input.FoundationMode = 1;
  EXPECT_EQ(AnalysisKind::Yearly, AnalysisKindOf(input));
  input.FoundationMode = 2;  // monthly k forces monthly steps
  EXPECT_EQ(AnalysisKind::Monthly, AnalysisKindOf(input));
  input.TemperatureMode = 3;  // the distribution wins
  EXPECT_EQ(AnalysisKind::Distribution, AnalysisKindOf(input));
  input.TemperatureMode = 2;
  input.FoundationMode = 1;
  EXPECT_EQ(AnalysisKind::Monthly, AnalysisKindOf(input));
}

TEST(StrengthGain, FactorAtTheWorkedAges) {
  // 1.22 + 0.17 x - 0.05 x^2 with x = log10(age): x = -1 gives 1, x = 0 gives 1.22;
  // OpeningAge .1 and one month: x = log10(.18333) = -.73676, 1.22 - .12525 - .02714 = 1.06761.
  EXPECT_NEAR(1.0f, StrengthFactor(0.1f), 1e-6f);
  EXPECT_FLOAT_EQ(1.22f, static_cast<float>(StrengthFactor(1.0f)));
  EXPECT_NEAR(1.06761f, StrengthFactor(0.1f + 1.0f / 12.0f), 2e-5f);
}

TEST(DesignRupture, ReducedByTheVariation) {
  models::EngineInput input;
  input.ModulusOfRupture = 650.0f;
  input.RuptureVariation = 15.0f;
  // 650 - 15 x 650 x 1.03 / 100 = 650 - 100.425
  EXPECT_FLOAT_EQ(549.575f, DesignRuptureOf(input));
}

// The calendar months of the daytime steps of year `y` (0-based) of `schedule`.
std::vector<int32_t> MonthsOfYear(const TimeSchedule& schedule, size_t y) {
  std::vector<int32_t> months;
  for (size_t s = schedule.Years[y].FirstStep; s < schedule.Years[y].EndStep; ++s) {
    if (schedule.Steps[s].DayNight == 1) {
      months.push_back(schedule.Steps[s].Index);
    }
  }
  return months;
}

TEST(ScheduleOf, MonthlyYearsStepFromTheOpeningMonth) {
  // 1.5 years opening in July (7.9 truncates): year 1 steps July..June, year 2 July..December,
  // each month a day and a night step, the age one month further at each month.
  models::EngineInput input = FixtureInput("transverse_spectra_monthly");
  input.DesignLife = 1.5f;
  input.OpeningMonth = 7.9f;
  const TimeSchedule schedule = ScheduleOf(input, CrackingAnalysis::Transverse);
  EXPECT_EQ(AnalysisKind::Monthly, schedule.Kind);
  ASSERT_EQ(2u, schedule.Years.size());
  EXPECT_EQ((std::vector<int32_t>{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}),
            MonthsOfYear(schedule, 0));
  EXPECT_EQ((std::vector<int32_t>{7, 8, 9, 10, 11, 12}), MonthsOfYear(schedule, 1));
  EXPECT_EQ(6, schedule.Years[1].Months);
  ASSERT_EQ(36u, schedule.Steps.size());
  EXPECT_EQ(2, schedule.Steps[1].DayNight);
  EXPECT_EQ(schedule.Steps[0].Index, schedule.Steps[1].Index);
  EXPECT_EQ(1.0f / 12.0f, schedule.Steps[0].Age);
  EXPECT_EQ(13.0f / 12.0f, schedule.Steps[24].Age);  // the first step of year 2
  // Strength gain: 627.9 psi (700 less 10.3 percent) x StrengthFactor(.1 + 1 / 12).
  EXPECT_EQ(
      static_cast<float>(double{DesignRuptureOf(input)} * StrengthFactor(0.1f + 1.0f / 12.0f)),
      schedule.Steps[0].Rupture);
  // ADTT 800 to 1200 over 1.5 years, 9 percent of the trucks in July, one month in:
  // (266.67 / 12 + 800) x 9 x .12 = 888; 888 x 1.2 x 30 / 1E6 ESALs so far.
  EXPECT_FLOAT_EQ(888.0f, schedule.Steps[0].Traffic);
  EXPECT_EQ(schedule.Steps[22].Traffic, schedule.Years[0].Traffic);  // the last month's
}

TEST(ScheduleOf, LongitudinalYearOneAloneCallsTheDamageRoutine) {
  struct Case {
    const char* name;
    const char* fixture;
    size_t yearOneSteps;
    float laterTraffic;  // of year 2
    bool esalsInYearTwo;
  };
  // Repetition spectra count one unit of traffic a step and no ESALs, except in the later
  // years of a monthly run, which count their yearly traffic (1 a day, 12 months of 12).
  const Case cases[] = {
      {"monthly repetitions", "longitudinal_spectra_monthly", 24, 1.0f, true},
      {"distribution repetitions", "longitudinal_repetitions_distribution", 3, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models::EngineInput input = FixtureInput(c.fixture);
    input.SpectraGivenAs = 0;
    input.DesignLife = 3.0f;
    input.StrengthGainFlag = 1;
    const TimeSchedule schedule = ScheduleOf(input, CrackingAnalysis::Longitudinal);
    ASSERT_EQ(3u, schedule.Years.size());
    EXPECT_EQ(c.yearOneSteps, schedule.Steps.size());
    EXPECT_EQ(0.0f, schedule.Years[0].CumulativeEsal);
    EXPECT_EQ(schedule.Years[1].FirstStep, schedule.Years[1].EndStep);
    EXPECT_EQ(c.laterTraffic, schedule.Years[1].Traffic);
    EXPECT_EQ(c.esalsInYearTwo, schedule.Years[1].CumulativeEsal > 0.0f);
    for (const TimeStep& step : schedule.Steps) {
      EXPECT_EQ(1.0f, step.Traffic);
      EXPECT_EQ(0.0f, step.Age);  // the age of the strength gain stays at the opening
    }
    if (schedule.Kind == AnalysisKind::Monthly) {
      EXPECT_EQ(
          static_cast<float>(double{DesignRuptureOf(input)} * StrengthFactor(input.OpeningAge)),
          schedule.Steps.front().Rupture);
    }
  }
}

TEST(ScheduleOf, YearlyAndDistributionYears) {
  // ESALs .6 to 1.2 million over 2.5 years, yearly: (Y x 657.53 + 1643.84) a day, the half
  // year 3 half of that.
  models::EngineInput input = FixtureInput("transverse_esal_yearly");
  input.DesignLife = 2.5f;
  TimeSchedule schedule = ScheduleOf(input, CrackingAnalysis::Transverse);
  ASSERT_EQ(3u, schedule.Years.size());
  EXPECT_EQ(6u, schedule.Steps.size());
  EXPECT_NEAR(2301.37f, schedule.Years[0].Traffic, 0.01f);
  EXPECT_NEAR(1808.22f, schedule.Years[2].Traffic, 0.01f);  // (3 x 657.53 + 1643.84) / 2
  EXPECT_NEAR(2301.37f * 365.0f / 1E6f, schedule.Years[0].CumulativeEsal, 1e-5f);
  EXPECT_EQ(DesignRuptureOf(input), schedule.Steps[5].Rupture);

  input = FixtureInput("transverse_repetitions_distribution");
  schedule = ScheduleOf(input, CrackingAnalysis::Transverse);
  ASSERT_EQ(5u, schedule.Years.size());
  ASSERT_EQ(20u, schedule.Steps.size());  // four classes a year, daytime only
  for (size_t s = 0; s < schedule.Steps.size(); ++s) {
    EXPECT_EQ(1, schedule.Steps[s].DayNight);
    EXPECT_EQ(static_cast<int32_t>(s % 4) + 1, schedule.Steps[s].Index);
  }
}

TEST(ScheduleOf, NoWholeMonthNoYear) {
  models::EngineInput input = FixtureInput("transverse_spectra_monthly");
  input.DesignLife = 0.08f;  // .96 months
  const TimeSchedule schedule = ScheduleOf(input, CrackingAnalysis::Transverse);
  EXPECT_TRUE(schedule.Years.empty());
  EXPECT_TRUE(schedule.Steps.empty());
}

}  // namespace
}  // namespace engine
