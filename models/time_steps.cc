// The one schedule of the time steps of a run.
#include "models/time_steps.h"

#include <cassert>
#include <cmath>

#include "models/traffic.h"

// Single-precision operands and constants are widened to double on purpose: each formula is
// evaluated in double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace engine {

AnalysisKind AnalysisKindOf(const models::EngineInput& input) {
  // Tested first, so TemperatureMode 3 together with FoundationMode 2 is still a Distribution run,
  // and its steps carry class numbers instead of months.
  if (input.TemperatureMode == 3) {
    return AnalysisKind::Distribution;
  }
  if (input.TemperatureMode == 2 || input.FoundationMode == 2) {
    return AnalysisKind::Monthly;
  }
  return AnalysisKind::Yearly;
}

DesignPeriod DesignPeriodOf(const models::EngineInput& input) {
  DesignPeriod period;
  period.DesignMonths = static_cast<int32_t>(input.DesignLife * 12.0f);  // truncates
  // Rounds up to whole years: 246 months give 257 / 12 = 21, 240 give 251 / 12 = 20, and 0 gives
  // none.
  period.AnalysisYears = (period.DesignMonths + 11) / 12;
  return period;
}

int32_t MonthsInYear(const DesignPeriod& period, int32_t year) {
  // The last year takes what the full years leave: 246 - 20 * 12 = 6 months, or 240 - 19 * 12 = 12
  // when the period ends on a whole year.
  return year < period.AnalysisYears ? 12 : period.DesignMonths - (period.AnalysisYears - 1) * 12;
}

int32_t CalendarMonth(int32_t m) { return m <= 12 ? m : m - 12; }

float DesignRuptureOf(const models::EngineInput& input) {
  const double mr = input.ModulusOfRupture;
  return static_cast<float>(mr - input.RuptureVariation * mr * 1.03f / 100.0f);
}

double StrengthFactor(float ageYears) {
  // The logarithm is rounded to single precision before the polynomial runs in double; dropping
  // the cast could change the last bits of the result.
  const double x = static_cast<float>(std::log10(double{ageYears}));
  return 1.22f + 0.17f * x - 0.05f * x * x;
}

CrackingAnalysis CrackingAnalysisOf(const models::EngineInput& input) {
  return input.CrackingMode == 1 ? CrackingAnalysis::Longitudinal : CrackingAnalysis::Transverse;
}

TimeSchedule ScheduleOf(const models::EngineInput& input, CrackingAnalysis analysis) {
  TimeSchedule schedule;
  schedule.Kind = AnalysisKindOf(input);
  schedule.Period = DesignPeriodOf(input);
  const TrafficModel traffic = TrafficModelOf(input);
  const float designRupture = DesignRuptureOf(input);
  const bool longitudinal = analysis == CrackingAnalysis::Longitudinal;
  // The longitudinal analysis counts repetition spectra as one unit of traffic a step and
  // no ESALs, except in the later years of a monthly run, which are scaled by their yearly
  // traffic in every case.
  const bool unitTraffic = longitudinal && traffic.Case == TrafficCase::Repetitions;
  const int32_t firstMonth = static_cast<int32_t>(input.OpeningMonth);
  int32_t monthsElapsed = 0;  // not reset between years
  float cumulativeEsal = 0.0f;
  std::vector<TimeStep>& steps = schedule.Steps;
  for (int32_t year = 1; year <= schedule.Period.AnalysisYears; ++year) {
    ScheduledYear thisYear;
    thisYear.Months = MonthsInYear(schedule.Period, year);
    thisYear.FirstStep = steps.size();
    // Later longitudinal years take the else branch below whatever the kind: they add no steps, so
    // FirstStep equals EndStep, but still record their traffic.
    const bool damageYear = !longitudinal || year == 1;
    if (schedule.Kind == AnalysisKind::Monthly && damageYear) {
      assert(firstMonth >= 1 && firstMonth <= models::Months);
      // With firstMonth 10 and 12 months, m runs 10..21, which is October to December and then
      // January to September. Every year can restart at firstMonth because only the last one may
      // be short.
      for (int32_t m = firstMonth; m <= firstMonth + thisYear.Months - 1; ++m) {
        const int32_t month = CalendarMonth(m);
        float stepTraffic = 1.0f;
        if (!unitTraffic) {
          // Advanced before use, so the first month has its traffic and age taken at 1/12 year,
          // and the first month of year 2 at 13/12.
          ++monthsElapsed;
          stepTraffic = MonthStepTraffic(traffic, static_cast<float>(monthsElapsed) / 12.0f,
                                         input.MonthlyTruckPercent[static_cast<size_t>(month)]);
          cumulativeEsal =
              static_cast<float>(cumulativeEsal + MonthEsal(input.EquivalencyFactor, stepTraffic));
        }
        const float age = static_cast<float>(monthsElapsed) / 12.0f;
        const float rupture =
            input.StrengthGainFlag == 1
                ? static_cast<float>(designRupture * StrengthFactor(input.OpeningAge + age))
                : designRupture;
        // Both steps carry the month's full traffic; its ESALs were added once above, outside this
        // loop, so they are not counted twice.
        for (int32_t J = 1; J <= 2; ++J) {
          steps.push_back({J, month, age, rupture, stepTraffic});
        }
        thisYear.Traffic = stepTraffic;
      }
    } else {
      // A monthly run arrives here only for later longitudinal years, and those take their real
      // yearly traffic even with repetition spectra.
      const bool unitYear = unitTraffic && schedule.Kind != AnalysisKind::Monthly;
      const float stepTraffic = unitYear ? 1.0f : YearStepTraffic(traffic, year, thisYear.Months);
      if (!unitYear) {
        cumulativeEsal =
            static_cast<float>(cumulativeEsal + YearEsal(input.EquivalencyFactor, stepTraffic));
      }
      if (damageYear && schedule.Kind == AnalysisKind::Distribution) {
        // Each class step carries the whole year's traffic, with no share by class applied here. A
        // count of 0 adds no steps, yet the year is still recorded.
        for (int32_t q = 1; q <= input.TemperatureClassCount; ++q) {
          steps.push_back({1, q, 0.0f, designRupture, stepTraffic});
        }
      } else if (damageYear) {
        for (int32_t J = 1; J <= 2; ++J) {
          steps.push_back({J, 1, 0.0f, designRupture, stepTraffic});
        }
      }
      thisYear.Traffic = stepTraffic;
    }
    thisYear.EndStep = steps.size();
    thisYear.CumulativeEsal = cumulativeEsal;
    schedule.Years.push_back(thisYear);
  }
  return schedule;
}

}  // namespace engine
