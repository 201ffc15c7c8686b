// The longitudinal damage of the time steps: the integration of the fatigue damage over the
// lateral position of the wheel path, level by level, for one step or for many at once.
#include "models/longitudinal_damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "models/stress_model.h"

// Single-precision operands and constants are widened to double on purpose: each formula is
// evaluated in double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace engine {

namespace {

constexpr double StartingDamageSum = 1E-31;
constexpr double StartingNmin = 1E100;
constexpr double NegligibleShare = 0.0001;  // an interval this small a share of the sum ends
constexpr float MaxPathDeviations = 10.0f;  // no interval is looked at farther out than this
constexpr float TirePressurePi = 3.14159f;

// One set of tires of an axle as it rolls in the lateral band.
struct TireSet {
  int32_t Geometry = 0;
  int32_t Count = 1;
  std::array<float, 2> Offset{};  // of each tire from the outer one, inches
  float Z = 0.0f;                 // reference distance of the tires, inches
  float HalfSpacing = 0.0f;       // tandem only
  float DualSpacing = 0.0f;       // tandem only
  float FactorA0 = 0.0f;          // tandem reference factors
  float FactorB0 = 0.0f;
};

// The fixed values of one load level on the foundation of the steps being summed.
struct Level {
  const models::EngineInput* Input = nullptr;
  TireSet Tires;
  TireRatios Ratios;
  float Radius = 0.0f;  // tire contact radius a
  float EdgeStress = 0.0f;
  float MeanDistance = 0.0f;
  float l = 0.0f;
  double Cap = CappedAllowableRepetitions();
};

// What one lateral interval of a level is on a given foundation, the same for every step
// on it: the shift, the last tire (whose curling stress counts), the load factor and stress
// and the probability of the interval.
struct IntervalPlace {
  float P = 0.0f;
  TirePosition Last;
  float Factor = 0.0f;
  float Load = 0.0f;
  float Probability = 0.0f;
};

// One time step being summed: its climate, modulus of rupture, traffic and running sums.
struct StepState {
  int32_t DayNight = 1;
  int32_t Index = 1;
  StepClimate Climate;
  JointCurlScale Curl;
  float Rupture = 0.0f;
  float CappedTotal = 0.0f;  // a total stress below it has the capped N
  float Traffic = 0.0f;
  double Sum = StartingDamageSum;
  float Repetitions = 0.0f;    // daily, of the level being summed
  double Nmin = StartingNmin;  // of the level being summed
  float Start = 0.0f;          // first shift of the direction being summed
  bool Active = false;
};

// What one lateral interval contributed to a step.
struct Interval {
  double Allowable = 0.0;
  bool Counts = false;  // its n / N over the damage sum that includes it above NegligibleShare
};

// The bounds 2^-40 either side of NegligibleShare: a product with the sum is rounded by far
// less, so a damage above the upper one times the sum has a share that rounds above
// NegligibleShare, one below the lower one a share that rounds to it or below.
constexpr double ShareAbove = NegligibleShare * (1.0 + 0x1p-40);
constexpr double ShareBelow = NegligibleShare * (1.0 - 0x1p-40);

// damage / sum > NegligibleShare, told by a product unless the share lies near it or the sum
// is not a positive normal number.
[[gnu::always_inline]] inline bool CountsInSum(double damage, double sum) {
  const bool normal = sum >= 0x1p-900;
  if (damage > sum * ShareAbove && normal) {
    return true;
  }
  if (damage < sum * ShareBelow && normal) {
    return false;
  }
  return damage / sum > NegligibleShare;
}

// The distance x of a tire at `offset` from the outer one from the slab edge, and its y from
// the joint reference, at mid-shift c.
float TireDistance(const Level& lv, float c, float offset) {
  return static_cast<float>(double{lv.MeanDistance} + c - offset);
}
float TireReference(const Level& lv, float c, float offset) {
  return static_cast<float>(double{lv.Tires.Z} - c + offset);
}

// Between the two reference positions of a tandem the factor runs straight from B0 to A0.
float BetweenFactor(const TireSet& tires, float y) {
  const double b0 = tires.FactorB0;
  return static_cast<float>(b0 - (b0 - tires.FactorA0) / tires.DualSpacing *
                                     (double{y} - tires.Z + tires.HalfSpacing));
}

// The interval of wheel-path shift from p to p + dp with probability `probability`.
IntervalPlace PlaceOf(const Level& lv, float p, float dp, float probability) {
  const float S = lv.Input->JointStiffness;
  const TireSet& tires = lv.Tires;
  const float c = p + dp / 2.0f;
  IntervalPlace place;
  place.P = p;
  place.Probability = probability;
  float factor = 0.0f;
  for (int32_t i = 0; i < tires.Count; ++i) {
    const float x = TireDistance(lv, c, tires.Offset[i]);
    const float y = TireReference(lv, c, tires.Offset[i]);
    place.Last = TirePositionOf(x, y, lv.l, tires.Geometry);
    const TirePosition& at = place.Last;
    if (tires.Geometry < 2) {
      factor += std::min(PositionFactorA(S, at, lv.Ratios, tires.Geometry),
                         PositionFactorB(S, at, lv.Ratios, tires.Geometry));
    } else if (y > tires.Z + tires.HalfSpacing) {
      factor = PositionFactorA(S, at, lv.Ratios, tires.Geometry);
    } else if (y < tires.Z - tires.HalfSpacing) {
      factor = PositionFactorB(S, at, lv.Ratios, tires.Geometry);
    } else {
      factor = BetweenFactor(tires, y);
    }
  }
  place.Factor = factor;
  place.Load = place.Last.X > 0.0f ? lv.EdgeStress * factor : 0.0f;
  return place;
}

// What the intervals of a level take of a step, widened once for all of them (the loop over
// the intervals would read and widen each again: it cannot tell that no store in it changes
// them).
struct StepLevel {
  double Repetitions = 0.0;
  double Days = 0.0;
  double Share = 0.0;
  float Rupture = 0.0f;
  float CappedTotal = 0.0f;
};

StepLevel StepLevelOf(const StepState& step) {
  return StepLevel{step.Repetitions, step.Climate.Days, step.Climate.Share, step.Rupture,
                   step.CappedTotal};
}

// Adds to `sum`, the damage sum of `step`, that of the interval at shift p with probability
// `probability` (y / l of its last tire `lastU2`, load factor `factor`, load stress `load`)
// under the curling stress `curl`, and traces it.
[[gnu::always_inline]] inline Interval AddInterval(const Level& lv, float p, float probability,
                                                   float lastU2, float factor, float load,
                                                   float curl, const StepLevel& step, double& sum,
                                                   std::vector<TraceRecord>* trace) {
  const models::EngineInput& in = *lv.Input;
  const float applied = static_cast<float>(step.Repetitions * probability * step.Days * step.Share);
  // Most intervals bear too little stress to come near the cap, which is told first.
  double allowable = lv.Cap;
  double damage = 0.0;
  if (load + curl < step.CappedTotal) {
    damage = DamageAtCap(applied);
  } else {
    allowable =
        AllowableRepetitions(step.Rupture, in.ModulusOfRupture, curl, load, in.FatigueModel);
    damage = DamageOfGroup(static_cast<double>(applied), allowable);
  }
  sum += damage;
  if (trace != nullptr) {
    const float ratio = static_cast<float>((double{load} + curl) / step.Rupture);
    trace->push_back(TracePosition{p, lastU2, factor, load, ratio, allowable, applied,
                                   static_cast<float>(damage), static_cast<float>(sum)});
  }
  return Interval{allowable, CountsInSum(damage, sum)};
}

// Adds the damage of the interval at `place` to the sum of `step` and traces it.
Interval EvaluateInterval(const Level& lv, const IntervalPlace& place, StepState& step,
                          std::vector<TraceRecord>* trace) {
  const float curl = JointCurlStress(step.Curl, lv.Input->JointStiffness, place.Last, lv.Ratios,
                                     lv.Tires.Geometry);
  return AddInterval(lv, place.P, place.Probability, place.Last.U2, place.Factor, place.Load, curl,
                     StepLevelOf(step), step.Sum, trace);
}

// PositionLanes intervals that follow one another, as PlaceOf places each.
struct IntervalPlaces {
  const float* P = nullptr;  // PositionLanes shifts and their probabilities, held elsewhere
  const float* Probability = nullptr;
  TirePositions Last;
  float Factor[PositionLanes];
  float Load[PositionLanes];
};

// Places the intervals from each P to P + dp of `places` (P and Probability given), to the
// last bit as PlaceOf places one. Inlined into the loop over the intervals, which it feeds.
[[gnu::always_inline]] inline void PlacesOf(const Level& lv, float dp, IntervalPlaces& places) {
  const float S = lv.Input->JointStiffness;
  const TireSet& tires = lv.Tires;
  const int32_t g = tires.Geometry;
  float c[PositionLanes];
  float factor[PositionLanes];
  for (size_t b = 0; b < PositionLanes; ++b) {
    c[b] = places.P[b] + dp / 2.0f;
    factor[b] = 0.0f;
  }
  float x[PositionLanes];
  float y[PositionLanes];
  float factorA[PositionLanes] = {};
  float factorB[PositionLanes] = {};
  for (int32_t i = 0; i < tires.Count; ++i) {
    for (size_t b = 0; b < PositionLanes; ++b) {
      x[b] = TireDistance(lv, c[b], tires.Offset[i]);
      y[b] = TireReference(lv, c[b], tires.Offset[i]);
    }
    // Only the last tire's curling counts.
    TirePositionsOf(x, y, lv.l, g, i + 1 == tires.Count, places.Last);
    // A tandem takes A beyond its reference positions, B before them and neither between:
    // each is worked out only where some interval of the block takes it.
    bool wanted[PositionLanes];
    bool anyA = false;
    bool anyB = g < 2;
    for (size_t b = 0; b < PositionLanes; ++b) {
      wanted[b] = g < 2 || y[b] > tires.Z + tires.HalfSpacing;
      anyA |= wanted[b];
      anyB |= y[b] < tires.Z - tires.HalfSpacing;
    }
    if (anyA) {
      PositionFactorsA(S, places.Last, lv.Ratios, g, wanted, factorA);
    }
    if (anyB) {
      PositionFactorsB(S, places.Last, lv.Ratios, g, factorB);
    }
    if (g < 2) {
      for (size_t b = 0; b < PositionLanes; ++b) {
        factor[b] += std::min(factorA[b], factorB[b]);
      }
    } else {
      for (size_t b = 0; b < PositionLanes; ++b) {
        const float between = BetweenFactor(tires, y[b]);
        factor[b] = y[b] > tires.Z + tires.HalfSpacing   ? factorA[b]
                    : y[b] < tires.Z - tires.HalfSpacing ? factorB[b]
                                                         : between;
      }
    }
  }
  for (size_t b = 0; b < PositionLanes; ++b) {
    places.Factor[b] = factor[b];
    places.Load[b] = places.Last.X[b] > 0.0f ? lv.EdgeStress * factor[b] : 0.0f;
  }
}

// The probability of the interval from p to p + dp by the trapezoid rule: the densities at
// p / sigma and (p + dp) / sigma, each argument rounded as it is passed.
float ProbabilityOf(float p, float dp, float sigma) {
  const double start = NormalDensity(p / sigma);
  const double end = NormalDensity(static_cast<float>((double{p} + dp) / sigma));
  return static_cast<float>((start + end) * std::fabs(double{dp} / sigma) / 2.0f);
}

// Makes `shifts` hold at least `count` intervals, continuing from the last one held.
void ExtendShifts(LateralShifts::Direction& shifts, float dp, float sigma, size_t count) {
  float p = shifts.NextP;
  while (shifts.P.size() < count) {
    shifts.P.push_back(p);
    shifts.Probability.push_back(ProbabilityOf(p, dp, sigma));
    p = p + dp;
  }
  shifts.NextP = p;
}

// Integrates the damage of one level over the lateral position of the wheel path, each
// direction from its start until its intervals no longer count, for every step at once.
// The shifts are the same for every step (a step that moves its start moves it to the next
// shift), so each interval is placed once for all the steps still summing it; each step
// keeps its own sum, bound and start, as if it were integrated alone. The intervals are
// placed PositionLanes at a time, ahead of the steps; those placed past the end of every
// step's integration go unused.
void IntegrateLevel(const Level& lv, LateralShifts::Level& levelShifts,
                    std::vector<StepState>& steps, std::vector<TraceRecord>* trace) {
  const float sigma = lv.Input->WheelPathDeviation;
  const float farOut = MaxPathDeviations * sigma;
  const float a = lv.Radius;
  for (StepState& step : steps) {
    step.Nmin = StartingNmin;
  }
  IntervalPlaces places;
  float curls[PositionLanes];
  for (size_t direction = 0; direction < 2; ++direction) {
    const float e = direction == 0 ? -1.0f : 1.0f;
    const float start =
        static_cast<float>(double{lv.Tires.Z} - (lv.Tires.Geometry < 2 ? 0.75f : 1.5f) * double{a});
    const float dp = static_cast<float>(double{e} * 0.1f * a);
    for (StepState& step : steps) {
      step.Start = start;
      step.Active = true;
    }
    LateralShifts::Direction& shifts = levelShifts[direction];
    if (shifts.P.empty()) {
      shifts.NextP = start;
    }
    size_t active = steps.size();
    for (size_t first = 0; active > 0; first += PositionLanes) {
      ExtendShifts(shifts, dp, sigma, first + PositionLanes);
      places.P = &shifts.P[first];
      places.Probability = &shifts.Probability[first];
      PlacesOf(lv, dp, places);
      for (StepState& step : steps) {
        if (!step.Active) {
          continue;
        }
        JointCurlStresses(step.Curl, lv.Input->JointStiffness, places.Last, lv.Ratios,
                          lv.Tires.Geometry, curls);
        // The sum is kept in a register over the block, not stored after every interval.
        double sum = step.Sum;
        const StepLevel stepLevel = StepLevelOf(step);
        for (size_t b = 0; b < PositionLanes && step.Active; ++b) {
          const float at = places.P[b];
          const Interval interval =
              AddInterval(lv, at, places.Probability[b], places.Last.U2[b], places.Factor[b],
                          places.Load[b], curls[b], stepLevel, sum, trace);
          if (e * at > farOut) {
            // Far out on this side the position regressions grow without bound while the
            // probability vanishes; nothing there may keep the integration going.
            step.Active = false;
          } else if (interval.Counts) {
            // It still counts: on to the next interval.
          } else if (at == step.Start && interval.Allowable < step.Nmin) {
            // The first interval counted for nothing: move the start out while N keeps
            // falling.
            step.Nmin = interval.Allowable;
            step.Start = step.Start + dp;
          } else {
            step.Active = false;
          }
        }
        step.Sum = sum;
        active -= step.Active ? 0 : 1;
      }
    }
    if (trace != nullptr) {
      trace->push_back(TraceDirectionEnd{});
    }
  }
}

// Sums the damage of every step in `steps` (all on the foundation k) into its Sum, level by
// level in the order of a single step. A trace is taken for a single step only. Inlined into
// both callers, so that the integration of the many steps is compiled knowing that it takes
// no trace.
[[gnu::always_inline]] inline void SumSteps(const models::EngineInput& input, float k,
                                            float axleFactor, float L, float h,
                                            LateralShifts& shifts, std::vector<StepState>& steps,
                                            std::vector<TraceRecord>* trace) {
  assert(trace == nullptr || steps.size() == 1);
  const float l = StiffnessRadius(input, h, k);
  for (StepState& step : steps) {
    // The curling of a step depends on its differential alone: worked out once per step.
    step.Curl = JointCurlScaleOf(input, step.Climate.Differential, l, L);
    step.Sum = StartingDamageSum;
  }
  if (trace != nullptr) {
    const StepState& step = steps.front();
    trace->push_back(TraceClimate{l, k, step.Climate.Differential, step.Index, step.DayNight});
  }

  Level lv;
  lv.Input = &input;
  lv.MeanDistance = input.WheelPathOffset;
  if (input.ShoulderType == 3) {
    lv.MeanDistance += input.WidenedLaneWidth;
  }
  lv.l = l;

  const int32_t m = input.TrafficMode == 1 ? 1 : 0;
  const bool repetitions = m == 1 && input.SpectraGivenAs == 0;
  size_t levels = 0;
  // Tridem axles (type 3) are not counted by this analysis.
  for (int32_t t = 0; t <= 2 * m; ++t) {
    const int32_t lastLevel = input.LevelCount[t] * m;
    assert(lastLevel <= models::MaxLevels);
    for (int32_t j = m; j <= lastLevel; ++j) {
      if (!CarriesLoad(input.LevelLoad[t][j])) {
        continue;
      }
      const size_t levelNumber = levels++;
      const int32_t g = t - m + 1;
      // 2, 4 or 8 tires share the load.
      const float tireLoad = static_cast<float>(double{input.LevelLoad[t][j]} * 1000.0f /
                                                static_cast<float>(1 << (g + 1)));
      const float a = static_cast<float>(
          std::sqrt(double{tireLoad} / (double{input.LevelTirePressure[t][j]} * TirePressurePi)));
      lv.Radius = a;
      lv.Ratios = TireRatiosOf(a, l);
      lv.EdgeStress = TireEdgeStress(input, tireLoad, k, a, h);
      for (StepState& step : steps) {
        step.Repetitions = static_cast<float>(
            repetitions ? double{input.LevelRepetitions[t][j]} * 1000.0f /
                              (double{input.DesignLife} * 365.0f)
                        : double{input.LevelPercent[t][j]} * step.Traffic * axleFactor / 100.0f);
        if (trace != nullptr) {
          trace->push_back(TraceAxle{g, tireLoad, step.Repetitions});
        }
      }

      TireSet tires;
      tires.Geometry = g;
      if (g == 0) {
        tires.Z = a;
      } else if (g == 1) {
        tires.Count = 2;
        tires.Offset = {0.0f, -input.DualSpacing[1]};
        tires.Z = input.DualSpacing[1] / 2.0f + a;
      } else {
        tires.DualSpacing = input.DualSpacing[2];
        tires.HalfSpacing = tires.DualSpacing / 2.0f;
        tires.Z = tires.HalfSpacing + a;
        const float hs = tires.HalfSpacing;
        tires.FactorA0 =
            PositionFactorA(input.JointStiffness, lv.MeanDistance - hs, tires.Z + hs, a, l, g);
        tires.FactorB0 =
            PositionFactorB(input.JointStiffness, lv.MeanDistance + hs, tires.Z - hs, a, l, g);
      }
      lv.Tires = tires;
      if (trace != nullptr) {
        trace->push_back(
            TraceLevel{a, lv.MeanDistance, tires.Z, lv.EdgeStress, steps.front().Rupture});
      }

      if (input.WheelPathDeviation > 0.0f) {
        if (shifts.Levels.size() <= levelNumber) {
          shifts.Levels.resize(levelNumber + 1);
        }
        IntegrateLevel(lv, shifts.Levels[levelNumber], steps, trace);
      } else {
        // One position on the mean path, with probability 1.
        const IntervalPlace place = PlaceOf(lv, 0.0f, 0.0f, 1.0f);
        for (StepState& step : steps) {
          EvaluateInterval(lv, place, step, trace);
        }
      }
    }
  }
}

StepState StateOf(const models::EngineInput& input, const TimeStep& step) {
  StepState state;
  state.DayNight = step.DayNight;
  state.Index = step.Index;
  state.Climate = ClimateOfStep(input, step.DayNight, step.Index);
  state.Rupture = step.Rupture;
  state.CappedTotal = CappedTotalBelow(step.Rupture, input.FatigueModel);
  state.Traffic = step.Traffic;
  return state;
}

}  // namespace

float LongitudinalDamage(const models::EngineInput& input, int32_t dayNight, int32_t index,
                         float rupture, float axleFactor, float stepTraffic, float L, float h,
                         std::vector<TraceRecord>* trace) {
  TimeStep step;
  step.DayNight = dayNight;
  step.Index = index;
  step.Rupture = rupture;
  step.Traffic = stepTraffic;
  std::vector<StepState> steps = {StateOf(input, step)};
  LateralShifts shifts;
  SumSteps(input, steps.front().Climate.SubgradeModulus, axleFactor, L, h, shifts, steps, trace);
  return static_cast<float>(steps.front().Sum);
}

void LongitudinalDamages(const models::EngineInput& input, const TimeStep* steps, size_t count,
                         float axleFactor, float L, float h, LateralShifts& shifts,
                         float* damages) {
  // The steps are summed together by foundation: on one k every interval is placed once.
  std::vector<bool> done(count, false);
  std::vector<StepState> group;
  std::vector<size_t> members;
  for (size_t first = 0; first < count; ++first) {
    if (done[first]) {
      continue;
    }
    group.clear();
    members.clear();
    const float k = ClimateOfStep(input, steps[first].DayNight, steps[first].Index).SubgradeModulus;
    for (size_t s = first; s < count; ++s) {
      if (done[s]) {
        continue;
      }
      StepState state = StateOf(input, steps[s]);
      if (std::bit_cast<uint32_t>(state.Climate.SubgradeModulus) == std::bit_cast<uint32_t>(k)) {
        group.push_back(state);
        members.push_back(s);
        done[s] = true;
      }
    }
    SumSteps(input, k, axleFactor, L, h, shifts, group, nullptr);
    for (size_t g = 0; g < group.size(); ++g) {
      damages[members[g]] = static_cast<float>(group[g].Sum);
    }
  }
}

}  // namespace engine
