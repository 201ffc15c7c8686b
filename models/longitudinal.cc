// The longitudinal analysis: the damage of year 1 from its time steps, and the later years
// scaled by their traffic.
#include "models/longitudinal.h"

#include <ostream>
#include <string>
#include <vector>

#include "models/driver.h"
#include "models/fatigue.h"
#include "models/longitudinal_damage.h"
#include "models/results_file.h"
#include "models/time_steps.h"
#include "models/traffic.h"

namespace engine {
namespace {

// The damage of the steps [first, end) of `schedule`, summed in their order. Without a trace
// the steps are worked out together; with one, step by step, each step's trace lines going
// to `*trace` as they come. `shifts` is kept from one slab case to the next.
float DamageOfSteps(const models::EngineInput& input, const TimeSchedule& schedule, size_t first,
                    size_t end, float axleFactor, const SlabCase& slabCase, LateralShifts& shifts,
                    std::ostream* trace) {
  std::vector<float> damages(end - first);
  if (trace != nullptr) {
    std::vector<TraceRecord> records;
    for (size_t s = first; s < end; ++s) {
      const TimeStep& step = schedule.Steps[s];
      damages[s - first] =
          LongitudinalDamage(input, step.DayNight, step.Index, step.Rupture, axleFactor,
                             step.Traffic, slabCase.L, slabCase.h, &records);
      for (const TraceRecord& record : records) {
        for (const std::string& line : TraceLines(record)) {
          *trace << line << ResultsLineEnd;
        }
      }
      records.clear();
    }
  } else {
    LongitudinalDamages(input, schedule.Steps.data() + first, end - first, axleFactor, slabCase.L,
                        slabCase.h, shifts, damages.data());
  }
  float damage = 0.0f;
  for (const float d : damages) {
    damage += d;
  }
  return damage;
}

}  // namespace

void RunLongitudinalAnalysis(const models::EngineInput& input, std::string* results,
                             std::ostream* trace, Echo& echo) {
  const TrafficModel traffic = TrafficModelOf(input);
  const TimeSchedule schedule = ScheduleOf(input, CrackingAnalysis::Longitudinal);
  std::ostream* traceOfSteps = input.TraceFlag == 1 ? trace : nullptr;
  LateralShifts shifts;
  for (int32_t c = 1; c <= input.SlabCaseCount; ++c) {
    const SlabCase slabCase = SlabCaseOf(input, c);
    WriteCaseHeader(input, slabCase, results, echo);
    float cumulativeDamage = 0.0f;
    float damagePerTraffic = 0.0f;  // U, the damage of year 1 per unit of its last traffic
    for (size_t y = 0; y < schedule.Years.size(); ++y) {
      const ScheduledYear& thisYear = schedule.Years[y];
      float damageOfYear = 0.0f;
      if (y == 0) {
        damageOfYear = DamageOfSteps(input, schedule, thisYear.FirstStep, thisYear.EndStep,
                                     traffic.AxleFactor, slabCase, shifts, traceOfSteps);
        // The damage sum never starts at 0, so year 1 without traffic is told by its traffic.
        damagePerTraffic = thisYear.Traffic > 0.0f ? damageOfYear / thisYear.Traffic : 0.0f;
      } else {
        // No traffic, no damage, even where U is infinite.
        damageOfYear = thisYear.Traffic > 0.0f ? thisYear.Traffic * damagePerTraffic : 0.0f;
      }
      cumulativeDamage += damageOfYear;
      YearRow row;
      row.Year = static_cast<int32_t>(y) + 1;
      row.CumulativeEsal = thisYear.CumulativeEsal;
      row.CumulativeDamage = cumulativeDamage;
      row.CrackedPercent = CrackedPercent(cumulativeDamage, input.FatigueModel);
      WriteRow(LongitudinalRowLine(input, row), results, echo);
    }
    EndCase(results, echo);
  }
}

}  // namespace engine
