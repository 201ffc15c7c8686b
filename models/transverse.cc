// The transverse analysis: the damage of its time steps at the slab edge midway between
// the joints, with faulting, spalling and PSR year by year.
#include "models/transverse.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "models/driver.h"
#include "models/faulting_model.h"
#include "models/results_file.h"
#include "models/stress_model.h"
#include "models/time_steps.h"
#include "models/traffic.h"

// Single-precision operands and constants are widened to double on purpose: each formula is
// evaluated in double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace engine {
namespace {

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
  const double widening = input.ShoulderType == 3 ? input.WidenedLaneWidth : 0.0f;
  return static_cast<float>(double{input.WheelPathOffset} +
                            double{input.WheelPathDeviation} * i / 2.0f + widening);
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
    const float spread = static_cast<float>(double{input.LevelRepetitions[t][j]} * 1000.0f /
                                            (double{input.DesignLife} * 365.0f));
    std::fill(repetitions, repetitions + count, spread);
    return;
  }
  const float percent = input.LevelPercent[t][j];
  for (size_t s = 0; s < count; ++s) {
    repetitions[s] = static_cast<float>(percent * double{stepTraffics[s]} * axleFactor / 100.0f);
  }
}

// Edge stress of a level in each lateral class, for the foundation k and radius l.
void LevelStresses(const models::EngineInput& input, int32_t type, int32_t index, int32_t g,
                   const SlabFoundation& foundation, float L, float* stresses) {
  const size_t t = static_cast<size_t>(type);
  const size_t j = static_cast<size_t>(index);
  const float l = foundation.l;
  const float P = input.LevelLoad[t][j] * 1000.0f;  // one product: the same in any precision
  const float a = EquivalentLoadRadius(input, P, input.LevelTirePressure[t][j], g, l);
  const float edgeStress = SlabEdgeStress(input, foundation, P, a, L, g);
  for (int32_t i = -6; i <= 6; ++i) {
    const float d = WheelDistance(input, i);
    stresses[i + 6] = d > 0.0f ? EdgeDistanceFactor(d, a, l) * edgeStress : edgeStress;
  }
}

}  // namespace

TransverseDamageTable::TransverseDamageTable(const models::EngineInput& input, float L, float h)
    : input_(input), L_(L), h_(h), levels_(LoadLevelsOf<Level>(input)) {}

namespace {

// The damage sum `sum` with one more group: n = weight x R x days x share applications
// against N, added as DamageSumWithApplied adds it.
[[gnu::always_inline]] inline float DamageSumWith(float sum, double weight, float R, float days,
                                                  float share, float N) {
  return DamageSumWithApplied(sum, AppliedInClass(weight, R, days, share), N);
}

// Adds to the damage of each step the damages n / N of the 13 lateral classes of one level,
// with n = weight x repetitions x days x share (in that order)
// and N from `allowable` by class. A group without applications adds +0 whatever N, as
// DamageOfGroup has it; the choice is made on the bits so that the division is not held
// behind a branch and the loop over the steps runs on vector registers. Each step's sum takes
// the classes in order (-6 to 6) in a register and is stored once; the steps lie side by
// side, on the wider AVX-512 or AVX2 registers where the processor has them. Every operation
// is the same IEEE one (no fused multiply-add) as for a step alone, so are the sums.
// Each step has its own N: `allowable` holds the N of each class for every step, class by
// class.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void AddLevelDamagesOfSteps(
    const float* __restrict allowable, float days, float share, const float* __restrict repetitions,
    size_t count, float* __restrict damages) {
  for (size_t s = 0; s < count; ++s) {
    float sum = damages[s];
    const float R = repetitions[s];
#pragma GCC unroll 13
    for (int32_t i = -6; i <= 6; ++i) {
      sum = DamageSumWith(sum, LateralWeights[i < 0 ? -i : i], R, days, share,
                          allowable[static_cast<size_t>(i + 6) * count + s]);
    }
    damages[s] = sum;
  }
}

}  // namespace

// With the strength gain the steps of a climate case each have their own modulus of rupture.
// Summed one by one, each step's sum is one long chain of additions, each waiting for the one
// before; so the N of every step are laid side by side and the steps summed together, each
// still in the order of a step alone.
void TransverseDamageTable::Damages(int32_t J, int32_t q, const float* ruptures, float axleFactor,
                                    const float* stepTraffics, size_t count, float* damages) {
  const size_t size = levels_.size() * LateralClasses;
  columns_.resize(size * count);
  // The N of the first step fill every step's place; those that depend on the modulus of
  // rupture are worked out for all the steps at once, and the repeated ones follow the class
  // before them.
  const Climate& first = ClimateOf(J, q, ruptures[0]);
  const float days = first.Step.Days;
  const float share = first.Step.Share;
  for (size_t x = 0; x < size; ++x) {
    std::fill_n(&columns_[x * count], count, first.Allowable[x]);
  }
  allowable_.resize(first.Dependent.size() * count);
  SingleAllowableRepetitions(ruptures, count, input_.ModulusOfRupture, first.Curl,
                             input_.FatigueModel, first.DependentLoads.data(),
                             first.DependentLoads.size(), allowable_.data());
  for (size_t u = 0; u < first.Dependent.size(); ++u) {
    std::copy_n(&allowable_[u * count], count, &columns_[first.Dependent[u] * count]);
  }
  for (const uint32_t x : first.Repeated) {
    std::copy_n(&columns_[(x - 1) * count], count, &columns_[x * count]);
  }
  repetitions_.resize(count);
  float* repetitions = repetitions_.data();
  for (size_t s = 0; s < count; ++s) {
    damages[s] = 0.0f;
  }
  for (size_t e = 0; e < levels_.size(); ++e) {
    DailyRepetitionsOfSteps(input_, levels_[e].Type, levels_[e].Index, axleFactor, stepTraffics,
                            count, repetitions);
    AddLevelDamagesOfSteps(&columns_[e * LateralClasses * count], days, share, repetitions, count,
                           damages);
  }
}

StepRepetitions TransverseDamageTable::RepetitionsOf(int32_t J, int32_t q, float axleFactor,
                                                     const float* stepTraffics, size_t count,
                                                     std::vector<float>& storage) const {
  const StepClimate climate = ClimateOfStep(input_, J, q);
  StepRepetitions steps;
  steps.Levels = levels_.size();
  steps.Stride = (count + DamageSumBlock - 1) / DamageSumBlock * DamageSumBlock;
  steps.Count = count;
  steps.Days = climate.Days;
  steps.Share = climate.Share;
  storage.assign(steps.Levels * steps.Stride, 0.0f);
  for (size_t e = 0; e < levels_.size(); ++e) {
    DailyRepetitionsOfSteps(input_, levels_[e].Type, levels_[e].Index, axleFactor, stepTraffics,
                            count, &storage[e * steps.Stride]);
  }
  steps.Repetitions = storage.data();
  return steps;
}

const float* TransverseDamageTable::AllowableOf(int32_t J, int32_t q, float ruptureOfStep) {
  return ClimateOf(J, q, ruptureOfStep).Allowable.data();
}

void TransverseDamageTable::Damages(int32_t J, int32_t q, float ruptureOfStep, float axleFactor,
                                    const float* stepTraffics, size_t count, float* damages) {
  DamageSums sums;
  sums.SetSteps(RepetitionsOf(J, q, axleFactor, stepTraffics, count, repetitions_));
  sums.Sum(AllowableOf(J, q, ruptureOfStep), damages);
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
  // The radius and the layers are the same for every level.
  const SlabFoundation foundation = SlabFoundationOf(input_, h_, k);
  entry.Radius = foundation.l;
  // The stresses themselves are kept only while the classes are sorted: five slab cases
  // keep theirs side by side, and the memory of a short run is much of its time.
  std::vector<float>& stress = stressScratch_;
  stress.resize(levels_.size() * LateralClasses);
  for (size_t e = 0; e < levels_.size(); ++e) {
    LevelStresses(input_, levels_[e].Type, levels_[e].Index, levels_[e].Geometry, foundation, L_,
                  &stress[e * LateralClasses]);
  }
  // Neighbouring classes often bear the same stress (the wheel at or beyond the edge, or far
  // enough in for no stress at all); their N is the same.
  const size_t size = stress.size();
  entry.Classes = size;
  size_t repeated = 0;
  for (size_t x = 1; x < size; ++x) {
    repeated += stress[x] == stress[x - 1] ? 1 : 0;
  }
  entry.Repeated.reserve(repeated);
  entry.Loads.reserve(size - repeated);
  entry.Places.reserve(size - repeated);
  for (size_t x = 0; x < size; ++x) {
    if (x > 0 && stress[x] == stress[x - 1]) {
      entry.Repeated.push_back(static_cast<uint32_t>(x));
      continue;
    }
    entry.Loads.push_back(stress[x]);
    entry.Places.push_back(static_cast<uint32_t>(x));
  }
  return entry;
}

void TransverseDamageTable::ReleaseStresses() { stresses_.clear(); }

void TransverseDamageTable::Release(int32_t J, int32_t q) {
  const size_t key = static_cast<size_t>(q) * 2 + static_cast<size_t>(J - 1);
  if (key < climates_.size()) {
    climates_[key] = Climate();
  }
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
    const Stresses& stresses = StressesOf(entry.Step.SubgradeModulus);
    entry.Curl = CurlingStress(input_, entry.Step.SubgradeModulus, entry.Step.Differential,
                               stresses.Radius, L_);
    // Of the classes whose stress is not the one before, those whose N depends on the
    // modulus of rupture are listed for the later steps.
    entry.Repeated = stresses.Repeated;
    for (size_t u = 0; u < stresses.Places.size(); ++u) {
      if (RepetitionsDependOnRupture(entry.Curl, stresses.Loads[u], input_.FatigueModel)) {
        entry.Dependent.push_back(stresses.Places[u]);
        entry.DependentLoads.push_back(stresses.Loads[u]);
      }
    }
    entry.Allowable.resize(stresses.Classes);
    SetAllowable(entry, ruptureOfStep, stresses.Loads, stresses.Places);
  } else {
    SetAllowable(entry, ruptureOfStep, entry.DependentLoads, entry.Dependent);
  }
  entry.Rupture = ruptureOfStep;
  entry.Ready = true;
  return entry;
}

// Works out the N of `loads` together and puts them at `places`, then copies each into the
// repeated classes after it.
void TransverseDamageTable::SetAllowable(Climate& entry, float ruptureOfStep,
                                         const std::vector<float>& loads,
                                         const std::vector<uint32_t>& places) {
  allowable_.resize(loads.size());
  SingleAllowableRepetitions(ruptureOfStep, input_.ModulusOfRupture, entry.Curl,
                             input_.FatigueModel, loads.data(), loads.size(), allowable_.data());
  for (size_t p = 0; p < places.size(); ++p) {
    entry.Allowable[places[p]] = allowable_[p];
  }
  for (const uint32_t x : entry.Repeated) {
    entry.Allowable[x] = entry.Allowable[x - 1];
  }
}

namespace {

// The damage of every step of every slab case (one table each): the steps that share their
// climate case are worked out together, and with one modulus of rupture their applications
// once for all the slab cases.
std::vector<std::vector<float>> TransverseStepDamages(std::vector<TransverseDamageTable>& tables,
                                                      const std::vector<TimeStep>& steps,
                                                      const std::vector<size_t>& grouped,
                                                      const std::vector<uint32_t>& foundations,
                                                      float axleFactor) {
  std::vector<std::vector<float>> damages(tables.size(), std::vector<float>(steps.size()));
  std::vector<float> traffics;
  std::vector<float> ruptures;
  std::vector<float> groupDamages;
  std::vector<float> repetitions;
  std::vector<const float*> caseAllowables;
  std::vector<float*> caseDamages;
  DamageSums sums;
  for (size_t first = 0; first < grouped.size();) {
    const TimeStep& key = steps[grouped[first]];
    size_t end = first;
    traffics.clear();
    ruptures.clear();
    while (end < grouped.size() && steps[grouped[end]].DayNight == key.DayNight &&
           steps[grouped[end]].Index == key.Index) {
      traffics.push_back(steps[grouped[end]].Traffic);
      ruptures.push_back(steps[grouped[end]].Rupture);
      ++end;
    }
    groupDamages.resize(tables.size() * traffics.size());
    caseAllowables.resize(tables.size());
    caseDamages.resize(tables.size());
    for (size_t c = 0; c < tables.size(); ++c) {
      caseDamages[c] = &groupDamages[c * traffics.size()];
    }
    if (first > 0 && foundations[grouped[first]] != foundations[grouped[first - 1]]) {
      // No later step is on the foundation before.
      for (TransverseDamageTable& table : tables) {
        table.ReleaseStresses();
      }
    }
    if (ruptures.front() == ruptures.back()) {
      if (!tables.empty()) {
        sums.SetSteps(tables.front().RepetitionsOf(key.DayNight, key.Index, axleFactor,
                                                   traffics.data(), traffics.size(), repetitions));
      }
      for (size_t c = 0; c < tables.size(); ++c) {
        caseAllowables[c] = tables[c].AllowableOf(key.DayNight, key.Index, key.Rupture);
      }
      sums.Sum(caseAllowables.data(), tables.size(), caseDamages.data());
    } else {
      for (size_t c = 0; c < tables.size(); ++c) {
        tables[c].Damages(key.DayNight, key.Index, ruptures.data(), axleFactor, traffics.data(),
                          traffics.size(), caseDamages[c]);
      }
    }
    for (size_t c = 0; c < tables.size(); ++c) {
      for (size_t g = first; g < end; ++g) {
        damages[c][grouped[g]] = caseDamages[c][g - first];
      }
      // No later step has this climate case: its memory serves the next one.
      tables[c].Release(key.DayNight, key.Index);
    }
    first = end;
  }
  return damages;
}

}  // namespace

void RunTransverseAnalysis(const models::EngineInput& input, std::string* results, Echo& echo) {
  const TrafficModel traffic = TrafficModelOf(input);
  const float spallingRate = SpallingRate(input);
  const TimeSchedule schedule = ScheduleOf(input, CrackingAnalysis::Transverse);
  const std::vector<TimeStep>& steps = schedule.Steps;
  // Step numbers ordered by climate case and modulus of rupture, in step order within each.
  std::vector<size_t> grouped(steps.size());
  for (size_t s = 0; s < steps.size(); ++s) {
    grouped[s] = s;
  }
  // Those of one foundation k next to each other, so that the stresses of a k are kept only
  // while its steps are summed.
  std::vector<uint32_t> foundations(steps.size());
  for (size_t s = 0; s < steps.size(); ++s) {
    foundations[s] = std::bit_cast<uint32_t>(
        ClimateOfStep(input, steps[s].DayNight, steps[s].Index).SubgradeModulus);
  }
  std::stable_sort(grouped.begin(), grouped.end(), [&steps, &foundations](size_t x, size_t y) {
    const TimeStep& a = steps[x];
    const TimeStep& b = steps[y];
    if (foundations[x] != foundations[y]) {
      return foundations[x] < foundations[y];
    }
    if (a.DayNight != b.DayNight) {
      return a.DayNight < b.DayNight;
    }
    if (a.Index != b.Index) {
      return a.Index < b.Index;
    }
    return a.Rupture < b.Rupture;
  });
  std::vector<TransverseDamageTable> tables;
  tables.reserve(static_cast<size_t>(std::max(input.SlabCaseCount, 0)));
  for (int32_t c = 1; c <= input.SlabCaseCount; ++c) {
    const SlabCase slabCase = SlabCaseOf(input, c);
    tables.emplace_back(input, slabCase.L, slabCase.h);
  }
  const std::vector<std::vector<float>> caseDamages =
      TransverseStepDamages(tables, steps, grouped, foundations, traffic.AxleFactor);
  for (int32_t c = 1; c <= input.SlabCaseCount; ++c) {
    const SlabCase slabCase = SlabCaseOf(input, c);
    const float h = slabCase.h;
    const float L = slabCase.L;
    const float jointsPerMile = 5280.0f / slabCase.JointSpacingFeet;
    WriteCaseHeader(input, slabCase, results, echo);
    const std::vector<float>& damages = caseDamages[static_cast<size_t>(c - 1)];
    float cumulativeDamage = 0.0f;
    for (size_t y = 0; y < schedule.Years.size(); ++y) {
      const ScheduledYear& thisYear = schedule.Years[y];
      float damageOfYear = 0.0f;
      for (size_t s = thisYear.FirstStep; s < thisYear.EndStep; ++s) {
        damageOfYear += damages[s];
      }
      cumulativeDamage += damageOfYear;
      const float cumulativeEsal = thisYear.CumulativeEsal;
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

}  // namespace engine
