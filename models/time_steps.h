// The schedule of time steps of a run: the years of the design period, the months or
// temperature classes of each year, the steps that call a damage routine (climate case,
// age, modulus of rupture and traffic) and the cumulative ESALs after each year. Both
// analyses and the input checks take their steps from here, so that they count alike.
// Pure computations: no file or screen I/O here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "models/engine_input.h"

namespace engine {

// The time loop of a run: a distribution analysis (TemperatureMode 3) takes precedence over
// a monthly one (TemperatureMode 2 or FoundationMode 2); every other run is yearly.
enum class AnalysisKind { Yearly, Monthly, Distribution };
AnalysisKind AnalysisKindOf(const models::EngineInput& input);

// Months of the design period, trunc(DesignLife x 12), and the years that hold them,
// (months + 11) / 12; a year is 12 months except a shorter last one.
struct DesignPeriod {
  int32_t DesignMonths = 0;
  int32_t AnalysisYears = 0;
};
DesignPeriod DesignPeriodOf(const models::EngineInput& input);
int32_t MonthsInYear(const DesignPeriod& period, int32_t year);

// The calendar month of step m of a monthly year: the steps of a year run from
// trunc(OpeningMonth) for as many months as the year holds, so m runs 1..23 and wraps after
// December (m - 12 from 13 on).
int32_t CalendarMonth(int32_t m);

// ModulusOfRupture - RuptureVariation x ModulusOfRupture x 1.03 / 100 (psi).
float DesignRuptureOf(const models::EngineInput& input);

// Factor of the strength gain at `ageYears` since placement (above 0):
// 1.22 + 0.17 x - 0.05 x^2 with x = log10(age); 1 at 0.1 years, 1.22 at one year.
// Unrounded: it is one factor of the modulus of rupture of the step, which rounds once.
double StrengthFactor(float ageYears);

// Which analysis a schedule is for: the transverse one computes damage in every year, the
// longitudinal one in year 1 only and scales the later years by their traffic.
enum class CrackingAnalysis { Transverse, Longitudinal };
CrackingAnalysis CrackingAnalysisOf(const models::EngineInput& input);  // Longitudinal for mode 1

// One call of a damage routine.
struct TimeStep {
  int32_t DayNight = 1;  // J: 1 daytime, 2 nighttime (1 for a temperature class)
  int32_t Index = 1;     // calendar month 1..12, temperature class, or 1 in a yearly analysis
  float Age = 0.0f;      // years since opening, months elapsed / 12 (monthly steps, else 0)
  float Rupture = 0.0f;  // modulus of rupture of the step, psi
  float Traffic = 0.0f;  // step traffic, in the daily traffic measure of the run
};

// One year of a schedule.
struct ScheduledYear {
  int32_t Months = 12;          // 1..12, fewer in a shorter last year
  size_t FirstStep = 0;         // the year's damage steps are Steps[FirstStep .. EndStep)
  size_t EndStep = 0;           // (none in the later years of the longitudinal analysis)
  float Traffic = 0.0f;         // step traffic of the year's last step, or of the year itself
  float CumulativeEsal = 0.0f;  // millions of ESALs at the end of the year
};

// The steps of a run in their order, year by year. Monthly years step from the opening
// month, each month a daytime and a nighttime step, at an age that advances one month per
// month stepped, except in the longitudinal year 1 with repetition spectra, where the step
// traffic is 1, no ESALs accrue and the age stays 0. Distribution years step through the
// temperature classes, yearly years take a daytime and a nighttime step. The strength gain
// (StrengthGainFlag 1) raises the modulus of rupture of monthly steps by StrengthFactor of
// OpeningAge + age.
struct TimeSchedule {
  AnalysisKind Kind = AnalysisKind::Yearly;
  DesignPeriod Period;
  std::vector<TimeStep> Steps;
  std::vector<ScheduledYear> Years;  // Period.AnalysisYears of them
};

// The schedule of `input` for `analysis`. A monthly analysis needs trunc(OpeningMonth) in
// 1..12 (CheckEngineInput refuses others first); a design life of no whole month gives no
// years. The traffic model divides by DesignLife, which the reader keeps above 0.
TimeSchedule ScheduleOf(const models::EngineInput& input, CrackingAnalysis analysis);

}  // namespace engine
