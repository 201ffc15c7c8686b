// The time loops of the damage analysis and the transverse-path damage of one step.
#include "engine/driver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/fatigue.h"
#include "engine/faulting.h"
#include "engine/results_file.h"
#include "engine/stress_model.h"

namespace engine {

AnalysisKind AnalysisKindOf(const models::EngineInput& input) {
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
  period.AnalysisYears = (period.DesignMonths + 11) / 12;
  return period;
}

int32_t MonthsInYear(const DesignPeriod& period, int32_t year) {
  return year < period.AnalysisYears ? 12 : period.DesignMonths - (period.AnalysisYears - 1) * 12;
}

int32_t CalendarMonth(int32_t m) { return m <= 12 ? m : m - 12; }

float DesignRuptureOf(const models::EngineInput& input) {
  return input.ModulusOfRupture - input.RuptureVariation * input.ModulusOfRupture * 1.03f / 100.0f;
}

float StrengthFactor(float ageYears) {
  const float x = std::log10(ageYears);
  return 1.22f + 0.17f * x - 0.05f * x * x;
}

namespace {

constexpr int LateralClasses = 13;  // i = -6..6

// The loaded levels that a damage routine loops over, in its order: with m = TrafficMode
// (0 or 1) axle types 0..3m and levels m..LevelCount[t] m, geometry g = t - m + 1, so ESAL
// traffic has one level, the standard axle as a single axle with dual tires.
template <typename Level>
std::vector<Level> LoadLevelsOf(const models::EngineInput& input) {
  std::vector<Level> levels;
  const int32_t m = input.TrafficMode == 1 ? 1 : 0;
  for (int32_t t = 0; t <= 3 * m; ++t) {
    for (int32_t j = m; j <= input.LevelCount[static_cast<size_t>(t)] * m; ++j) {
      if (CarriesLoad(input.LevelLoad[static_cast<size_t>(t)][static_cast<size_t>(j)])) {
        levels.push_back({t, j, t - m + 1});
      }
    }
  }
  return levels;
}

// Distance of the outer wheel from the slab edge in lateral class i (-6..6).
float WheelDistance(const models::EngineInput& input, int32_t i) {
  float d = input.WheelPathOffset + input.WheelPathDeviation * static_cast<float>(i) / 2.0f;
  if (input.ShoulderType == 3) {
    d += input.WidenedLaneWidth;
  }
  return d;
}

// Daily repetitions of a level in each of `count` steps: spread over the design life for
// repetition spectra, else its share of the step traffic. The level's values are read once,
// so that the loop over the steps runs on vector registers.
void DailyRepetitionsOfSteps(const models::EngineInput& input, int32_t type, int32_t index,
                             float axleFactor, const float* __restrict stepTraffics, size_t count,
                             float* __restrict repetitions) {
  const size_t t = static_cast<size_t>(type);
  const size_t j = static_cast<size_t>(index);
  if (input.TrafficMode == 1 && input.SpectraGivenAs == 0) {
    const float spread = input.LevelRepetitions[t][j] * 1000.0f / (input.DesignLife * 365.0f);
    std::fill(repetitions, repetitions + count, spread);
    return;
  }
  const float percent = input.LevelPercent[t][j];
  for (size_t s = 0; s < count; ++s) {
    repetitions[s] = percent * stepTraffics[s] * axleFactor / 100.0f;
  }
}

float DailyRepetitions(const models::EngineInput& input, int32_t type, int32_t index,
                       float axleFactor, float stepTraffic) {
  float repetitions = 0.0f;
  DailyRepetitionsOfSteps(input, type, index, axleFactor, &stepTraffic, 1, &repetitions);
  return repetitions;
}

// Edge stress of a level in each lateral class, for the foundation k and radius l.
void LevelStresses(const models::EngineInput& input, int32_t type, int32_t index, int32_t g,
                   float k, float l, float L, float h, float* stresses) {
  const size_t t = static_cast<size_t>(type);
  const size_t j = static_cast<size_t>(index);
  const float P = input.LevelLoad[t][j] * 1000.0f;
  const float a = EquivalentLoadRadius(input, P, input.LevelTirePressure[t][j], g, l);
  const float edgeStress = SlabEdgeStress(input, P, k, a, L, h, g);
  for (int32_t i = -6; i <= 6; ++i) {
    const float d = WheelDistance(input, i);
    stresses[i + 6] = d > 0.0f ? EdgeDistanceFactor(d, a, l) * edgeStress : edgeStress;
  }
}

float Allowable(const models::EngineInput& input, float ruptureOfStep, float curl, float stress) {
  return static_cast<float>(AllowableRepetitions(ruptureOfStep, input.ModulusOfRupture, curl,
                                                 stress, input.FatigueModel));
}

float LateralWeight(int32_t i) { return LateralWeights[i < 0 ? -i : i]; }

// Adds the line end itself, so callers pass lines without one; an empty `line` becomes a bare line
// end.
void AppendLine(std::string* text, const std::string& line) {
  *text += line;
  *text += ResultsLineEnd;
}

// Heading of a slab case: first to the screen, then to the results file.
void WriteCaseHeader(const models::EngineInput& input, int32_t slabCase, float radius,
                     float jointSpacingFeet, std::string* results, Echo& echo) {
  for (const std::string& line :
       CaseHeaderLines(ScreenMarker, input, radius, jointSpacingFeet, slabCase)) {
    echo.ShowLine(line);
  }
  for (const std::string& line :
       CaseHeaderLines(FileMarker, input, radius, jointSpacingFeet, slabCase)) {
    AppendLine(results, line);
  }
}

void WriteRow(const std::string& line, std::string* results, Echo& echo) {
  AppendLine(results, line);
  echo.ShowLine(line);
}

void EndCase(std::string* results, Echo& echo) {
  AppendLine(results, "");
  // Not `ShowLine("")`: `CaseEndEcho` ignores `ShowLine`, so its blank line per case depends on
  // this call.
  echo.EndCase();
  AppendLine(results, PageBreakLine());
}

// The modulus of rupture of a monthly step at `age` years since opening.
float RuptureOfMonth(const models::EngineInput& input, float designRupture, float age) {
  if (input.StrengthGainFlag == 1) {
    return designRupture * StrengthFactor(input.OpeningAge + age);
  }
  return designRupture;
}

}  // namespace

float TransverseDamage(const models::EngineInput& input, int32_t J, int32_t q, float ruptureOfStep,
                       float axleFactor, float stepTraffic, float L, float h) {
  const StepClimate climate = ClimateOfStep(input, J, q);
  const float k = climate.SubgradeModulus;
  const float l = StiffnessRadius(input, h, k);
  const float curl = CurlingStress(input, k, climate.Differential, l, L);
  float damage = 0.0f;
  float stresses[LateralClasses];
  struct Level {
    int32_t Type, Index, Geometry;
  };
  for (const Level& level : LoadLevelsOf<Level>(input)) {
    LevelStresses(input, level.Type, level.Index, level.Geometry, k, l, L, h, stresses);
    const float R = DailyRepetitions(input, level.Type, level.Index, axleFactor, stepTraffic);
    for (int32_t i = -6; i <= 6; ++i) {
      const float n = LateralWeight(i) * R * climate.Days * climate.Share;
      damage += DamageOfGroup(n, Allowable(input, ruptureOfStep, curl, stresses[i + 6]));
    }
  }
  return damage;
}

TransverseDamageTable::TransverseDamageTable(const models::EngineInput& input, float L, float h)
    : input_(input), L_(L), h_(h), levels_(LoadLevelsOf<Level>(input)) {}

namespace {

// Adds to the damage of each step the damages n / N of the 13 lateral classes of one level,
// with n = weight x repetitions x days x share (in that order, as TransverseDamage forms it)
// and N from `allowable` by class. A group without applications adds +0 whatever N, as
// DamageOfGroup has it; the choice is made on the bits so that the division is not held
// behind a branch and the loop over the steps runs on vector registers. Where the processor
// has them, the wider AVX2 registers take twice the steps per division; every operation is
// the same IEEE single-precision one (no fused multiply-add), so are the sums.
__attribute__((target_clones("avx2", "default"))) void AddLevelDamages(
    const float* allowable, float days, float share, const float* __restrict repetitions,
    size_t count, float* __restrict damages) {
  for (int32_t i = -6; i <= 6; ++i) {
    const float weight = LateralWeights[i < 0 ? -i : i];
    const float N = allowable[i + 6];
    for (size_t s = 0; s < count; ++s) {
      const float n = weight * repetitions[s] * days * share;
      const uint32_t keep = n == 0.0f ? 0u : ~0u;
      damages[s] += std::bit_cast<float>(std::bit_cast<uint32_t>(n / N) & keep);
    }
  }
}

}  // namespace

float TransverseDamageTable::Damage(int32_t J, int32_t q, float ruptureOfStep, float axleFactor,
                                    float stepTraffic) {
  float damage = 0.0f;
  Damages(J, q, ruptureOfStep, axleFactor, &stepTraffic, 1, &damage);
  return damage;
}

// The steps are summed side by side: each keeps its own sum over levels and lateral classes
// in the order of TransverseDamage, so every sum is the one that routine forms.
void TransverseDamageTable::Damages(int32_t J, int32_t q, float ruptureOfStep, float axleFactor,
                                    const float* stepTraffics, size_t count, float* damages) {
  const Climate& climate = ClimateOf(J, q, ruptureOfStep);
  const float days = climate.Step.Days;
  const float share = climate.Step.Share;
  repetitions_.resize(count);
  float* repetitions = repetitions_.data();
  for (size_t s = 0; s < count; ++s) {
    damages[s] = 0.0f;
  }
  for (size_t e = 0; e < levels_.size(); ++e) {
    DailyRepetitionsOfSteps(input_, levels_[e].Type, levels_[e].Index, axleFactor, stepTraffics,
                            count, repetitions);
    AddLevelDamages(&climate.Allowable[e * LateralClasses], days, share, repetitions, count,
                    damages);
  }
}

// The stresses depend on the foundation k alone: the months of one k share them.
const TransverseDamageTable::Stresses& TransverseDamageTable::StressesOf(float k) {
  for (const Stresses& entry : stresses_) {
    if (std::bit_cast<uint32_t>(entry.K) == std::bit_cast<uint32_t>(k)) {
      return entry;
    }
  }
  Stresses& entry = stresses_.emplace_back();
  entry.K = k;
  entry.Radius = StiffnessRadius(input_, h_, k);
  entry.Stress.resize(levels_.size() * LateralClasses);
  for (size_t e = 0; e < levels_.size(); ++e) {
    LevelStresses(input_, levels_[e].Type, levels_[e].Index, levels_[e].Geometry, k, entry.Radius,
                  L_, h_, &entry.Stress[e * LateralClasses]);
  }
  return entry;
}

// The allowable repetitions of a climate case are worked out again only when the modulus of
// rupture of the step changes (the strength gain), and then only those that depend on it.
const TransverseDamageTable::Climate& TransverseDamageTable::ClimateOf(int32_t J, int32_t q,
                                                                       float ruptureOfStep) {
  const size_t key = static_cast<size_t>(q) * 2 + static_cast<size_t>(J - 1);
  if (climates_.size() <= key) {
    climates_.resize(key + 1);
  }
  Climate& entry = climates_[key];
  if (entry.Ready && entry.Rupture == ruptureOfStep) {
    return entry;
  }
  if (!entry.Ready) {
    entry.Step = ClimateOfStep(input_, J, q);
  }
  const Stresses& stresses = StressesOf(entry.Step.SubgradeModulus);
  if (!entry.Ready) {
    entry.Curl = CurlingStress(input_, entry.Step.SubgradeModulus, entry.Step.Differential,
                               stresses.Radius, L_);
  }
  // Neighbouring classes often bear the same stress (the wheel at or beyond the edge, or
  // far enough in for no stress at all); their N is the same.
  const bool fresh = !entry.Ready;
  entry.Allowable.resize(stresses.Stress.size());
  for (size_t x = 0; x < stresses.Stress.size(); ++x) {
    const float stress = stresses.Stress[x];
    if (x > 0 && stress == stresses.Stress[x - 1]) {
      entry.Allowable[x] = entry.Allowable[x - 1];
    } else if (fresh || RepetitionsDependOnRupture(entry.Curl, stress, input_.FatigueModel)) {
      entry.Allowable[x] = Allowable(input_, ruptureOfStep, entry.Curl, stress);
    }
  }
  entry.Rupture = ruptureOfStep;
  entry.Ready = true;
  return entry;
}

namespace {

// One call of the transverse damage routine: its climate case, modulus of rupture and
// traffic. Steps are the same for every slab case.
struct TransverseStep {
  int32_t J = 1;
  int32_t Index = 1;
  float Rupture = 0.0f;
  float Traffic = 0.0f;
};

// The steps of one year (a range of the step list) and its cumulative ESALs.
struct TransverseYear {
  size_t FirstStep = 0;
  size_t EndStep = 0;
  float CumulativeEsal = 0.0f;
};

// The steps of the transverse analysis in their order, year by year.
void ScheduleTransverseSteps(const models::EngineInput& input, std::vector<TransverseStep>* steps,
                             std::vector<TransverseYear>* years) {
  const AnalysisKind kind = AnalysisKindOf(input);
  const DesignPeriod period = DesignPeriodOf(input);
  const TrafficModel traffic = TrafficModelOf(input);
  const float designRupture = DesignRuptureOf(input);
  const int32_t firstMonth = static_cast<int32_t>(input.OpeningMonth);
  int32_t stepMonthsElapsed = 0;
  float cumulativeEsal = 0.0f;
  for (int32_t year = 1; year <= period.AnalysisYears; ++year) {
    const int32_t months = MonthsInYear(period, year);
    TransverseYear thisYear;
    thisYear.FirstStep = steps->size();
    if (kind == AnalysisKind::Distribution) {
      const float stepTraffic = YearStepTraffic(traffic, year, months);
      cumulativeEsal += YearEsal(input.EquivalencyFactor, stepTraffic);
      for (int32_t q = 1; q <= input.TemperatureClassCount; ++q) {
        steps->push_back({1, q, designRupture, stepTraffic});
      }
    } else if (kind == AnalysisKind::Monthly) {
      for (int32_t m = firstMonth; m <= firstMonth + months - 1; ++m) {
        const int32_t month = CalendarMonth(m);
        ++stepMonthsElapsed;
        const float age = static_cast<float>(stepMonthsElapsed) / 12.0f;
        const float stepTraffic =
            MonthStepTraffic(traffic, age, input.MonthlyTruckPercent[static_cast<size_t>(month)]);
        cumulativeEsal += MonthEsal(input.EquivalencyFactor, stepTraffic);
        const float rupture = RuptureOfMonth(input, designRupture, age);
        for (int32_t J = 1; J <= 2; ++J) {
          steps->push_back({J, month, rupture, stepTraffic});
        }
      }
    } else {
      const float stepTraffic = YearStepTraffic(traffic, year, months);
      cumulativeEsal += YearEsal(input.EquivalencyFactor, stepTraffic);
      for (int32_t J = 1; J <= 2; ++J) {
        steps->push_back({J, 1, designRupture, stepTraffic});
      }
    }
    thisYear.EndStep = steps->size();
    thisYear.CumulativeEsal = cumulativeEsal;
    years->push_back(thisYear);
  }
}

// The damage of every step of one slab case: the steps that share their climate case and
// modulus of rupture are worked out together.
std::vector<float> TransverseStepDamages(TransverseDamageTable& table,
                                         const std::vector<TransverseStep>& steps,
                                         const std::vector<size_t>& grouped, float axleFactor) {
  std::vector<float> damages(steps.size());
  std::vector<float> traffics;
  std::vector<float> groupDamages;
  for (size_t first = 0; first < grouped.size();) {
    const TransverseStep& key = steps[grouped[first]];
    size_t end = first;
    traffics.clear();
    while (end < grouped.size() && steps[grouped[end]].J == key.J &&
           steps[grouped[end]].Index == key.Index && steps[grouped[end]].Rupture == key.Rupture) {
      traffics.push_back(steps[grouped[end]].Traffic);
      ++end;
    }
    groupDamages.resize(traffics.size());
    table.Damages(key.J, key.Index, key.Rupture, axleFactor, traffics.data(), traffics.size(),
                  groupDamages.data());
    for (size_t g = first; g < end; ++g) {
      damages[grouped[g]] = groupDamages[g - first];
    }
    first = end;
  }
  return damages;
}

}  // namespace

void RunTransverseAnalysis(const models::EngineInput& input, std::string* results, Echo& echo) {
  const TrafficModel traffic = TrafficModelOf(input);
  const float spallingRate = SpallingRate(input);
  std::vector<TransverseStep> steps;
  std::vector<TransverseYear> years;
  ScheduleTransverseSteps(input, &steps, &years);
  // Step numbers ordered by climate case and modulus of rupture, in step order within each.
  std::vector<size_t> grouped(steps.size());
  for (size_t s = 0; s < steps.size(); ++s) {
    grouped[s] = s;
  }
  std::stable_sort(grouped.begin(), grouped.end(), [&steps](size_t x, size_t y) {
    const TransverseStep& a = steps[x];
    const TransverseStep& b = steps[y];
    if (a.J != b.J) {
      return a.J < b.J;
    }
    if (a.Index != b.Index) {
      return a.Index < b.Index;
    }
    return a.Rupture < b.Rupture;
  });
  for (int32_t c = 1; c <= input.SlabCaseCount; ++c) {
    const float h = input.SlabThickness[static_cast<size_t>(c)];
    const float L = input.SlabLength[static_cast<size_t>(c)];
    const float jointSpacingFeet = L / 12.0f;
    const float jointsPerMile = 5280.0f / jointSpacingFeet;
    const float radius = StiffnessRadius(input, h, input.SubgradeModulus);
    WriteCaseHeader(input, c, radius, jointSpacingFeet, results, echo);
    TransverseDamageTable table(input, L, h);
    const std::vector<float> damages =
        TransverseStepDamages(table, steps, grouped, traffic.AxleFactor);
    float cumulativeDamage = 0.0f;
    for (size_t y = 0; y < years.size(); ++y) {
      float damageOfYear = 0.0f;
      for (size_t s = years[y].FirstStep; s < years[y].EndStep; ++s) {
        damageOfYear += damages[s];
      }
      cumulativeDamage += damageOfYear;
      const float cumulativeEsal = years[y].CumulativeEsal;
      const int32_t year = static_cast<int32_t>(y) + 1;
      const float yearNumber = static_cast<float>(year);
      const float spalledJoints = SpalledJoints(spallingRate, yearNumber, jointsPerMile);
      const float coefficient =
          FaultingCoefficient(input, cumulativeEsal, input.SubgradeModulus, L, h);
      YearRow row;
      row.Year = year;
      row.CumulativeEsal = cumulativeEsal;
      row.CumulativeDamage = cumulativeDamage;
      row.CrackedPercent = CrackedPercent(cumulativeDamage, input.FatigueModel);
      row.FaultPerJoint = FaultPerJoint(input, coefficient, cumulativeEsal);
      row.SpalledJointsPerMile = SpalledJointsPerMile(spalledJoints);
      row.Psr =
          Psr(row.FaultPerJoint, jointsPerMile, yearNumber, row.CrackedPercent, spalledJoints);
      WriteRow(TransverseRowLine(input, row), results, echo);
    }
    EndCase(results, echo);
  }
}

void RunLongitudinalAnalysis(const models::EngineInput& input, std::string* results,
                             std::ostream* trace, Echo& echo) {
  const AnalysisKind kind = AnalysisKindOf(input);
  const DesignPeriod period = DesignPeriodOf(input);
  const TrafficModel traffic = TrafficModelOf(input);
  const bool repetitions = traffic.Case == TrafficCase::Repetitions;
  const float designRupture = DesignRuptureOf(input);
  const int32_t firstMonth = static_cast<int32_t>(input.OpeningMonth);
  std::vector<std::string> traceLines;
  std::vector<std::string>* traceOfStep = input.TraceFlag == 1 && trace ? &traceLines : nullptr;
  for (int32_t c = 1; c <= input.SlabCaseCount; ++c) {
    const float h = input.SlabThickness[static_cast<size_t>(c)];
    const float L = input.SlabLength[static_cast<size_t>(c)];
    const float jointSpacingFeet = L / 12.0f;
    const float radius = StiffnessRadius(input, h, input.SubgradeModulus);
    WriteCaseHeader(input, c, radius, jointSpacingFeet, results, echo);
    // The damage of the steps of year 1, summed in their order. Without a trace the steps
    // are worked out together; with one, step by step, each step's lines going to the trace
    // text as they come.
    std::vector<LongitudinalStep> stepsOfYear;
    const auto damageOfSteps = [&]() {
      std::vector<float> damages(stepsOfYear.size());
      if (traceOfStep) {
        for (size_t s = 0; s < stepsOfYear.size(); ++s) {
          const LongitudinalStep& step = stepsOfYear[s];
          damages[s] = LongitudinalDamage(input, step.DayNight, step.Index, step.Rupture,
                                          traffic.AxleFactor, step.Traffic, L, h, traceOfStep);
          for (const std::string& line : traceLines) {
            *trace << line << ResultsLineEnd;
          }
          traceLines.clear();
        }
      } else {
        LongitudinalDamages(input, stepsOfYear.data(), stepsOfYear.size(), traffic.AxleFactor, L, h,
                            damages.data());
      }
      float damage = 0.0f;
      for (const float d : damages) {
        damage += d;
      }
      return damage;
    };
    int32_t stepMonthsElapsed = 0;
    float cumulativeEsal = 0.0f;
    float cumulativeDamage = 0.0f;
    float damagePerTraffic = 0.0f;  // U, the damage of year 1 per unit of its last traffic
    for (int32_t year = 1; year <= period.AnalysisYears; ++year) {
      const int32_t months = MonthsInYear(period, year);
      float stepTraffic = 0.0f;
      float damageOfYear = 0.0f;
      stepsOfYear.clear();
      if (kind == AnalysisKind::Monthly && year == 1) {
        for (int32_t m = firstMonth; m <= firstMonth + months - 1; ++m) {
          const int32_t month = CalendarMonth(m);
          if (repetitions) {
            stepTraffic = 1.0f;
          } else {
            ++stepMonthsElapsed;
            stepTraffic = MonthStepTraffic(traffic, static_cast<float>(stepMonthsElapsed) / 12.0f,
                                           input.MonthlyTruckPercent[static_cast<size_t>(month)]);
            cumulativeEsal += MonthEsal(input.EquivalencyFactor, stepTraffic);
          }
          const float rupture =
              RuptureOfMonth(input, designRupture, static_cast<float>(stepMonthsElapsed) / 12.0f);
          for (int32_t J = 1; J <= 2; ++J) {
            stepsOfYear.push_back({J, month, rupture, stepTraffic});
          }
        }
        damageOfYear = damageOfSteps();
      } else if (kind == AnalysisKind::Monthly) {
        // Later years of a monthly run are scaled by their yearly traffic in every case.
        stepTraffic = YearStepTraffic(traffic, year, months);
        cumulativeEsal += YearEsal(input.EquivalencyFactor, stepTraffic);
      } else {
        stepTraffic = repetitions ? 1.0f : YearStepTraffic(traffic, year, months);
        if (!repetitions) {
          cumulativeEsal += YearEsal(input.EquivalencyFactor, stepTraffic);
        }
        if (year == 1 && kind == AnalysisKind::Distribution) {
          for (int32_t q = 1; q <= input.TemperatureClassCount; ++q) {
            stepsOfYear.push_back({1, q, designRupture, stepTraffic});
          }
          damageOfYear = damageOfSteps();
        } else if (year == 1) {
          for (int32_t J = 1; J <= 2; ++J) {
            stepsOfYear.push_back({J, 1, designRupture, stepTraffic});
          }
          damageOfYear = damageOfSteps();
        }
      }
      if (year == 1) {
        // The damage sum never starts at 0, so year 1 without traffic is told by its traffic.
        damagePerTraffic = stepTraffic > 0.0f ? damageOfYear / stepTraffic : 0.0f;
      } else {
        // No traffic, no damage, even where U is infinite.
        damageOfYear = stepTraffic > 0.0f ? stepTraffic * damagePerTraffic : 0.0f;
      }
      cumulativeDamage += damageOfYear;
      YearRow row;
      row.Year = year;
      row.CumulativeEsal = cumulativeEsal;
      row.CumulativeDamage = cumulativeDamage;
      row.CrackedPercent = CrackedPercent(cumulativeDamage, input.FatigueModel);
      WriteRow(LongitudinalRowLine(input, row), results, echo);
    }
    EndCase(results, echo);
  }
}

}  // namespace engine
