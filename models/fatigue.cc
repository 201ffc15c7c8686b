// Fatigue models, Miner's damage, the cracking relations and the climate of a step.
#include "models/fatigue.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "models/single_powers.h"

// Single-precision operands and constants are widened to double on purpose: each formula is
// evaluated in double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace engine {

namespace {

constexpr float MaxLogRepetitions = 35.0f;  // log10 N of field slabs and beams stops here
// N at that cap, from the same call as every other N. Most lateral positions bear no load
// stress worth the name, so most N are this one; it is worked out once.
const double MaxRepetitions = std::pow(10.0, static_cast<double>(MaxLogRepetitions));
const float CappedRepetitions = static_cast<float>(MaxRepetitions);
// Below this stress ratio the power curve of field slabs lies above the cap (log10 N is
// 35.78 at 0.125 and rises as the ratio falls; checked for every single-precision ratio
// below it), so N is the capped one without working the curve out.
constexpr float CappedStressRatio = 0.125f;
constexpr double PcaEnduranceRepetitions = 1410065408.0;

// N of the PCA model, from the input's modulus of rupture alone. The stress ratio SR is a
// value of its own, rounded to single precision when stored; its branches part at the
// single-precision .45 and .55 (a stress of 248.4 against 552, a ratio a little under .45
// before rounding, is .45 once rounded and takes the power branch).
double PcaRepetitions(float inputRupture, float load) {
  const float sr = load / inputRupture;
  if (sr < 0.45f) {
    return PcaEnduranceRepetitions;
  }
  if (sr < 0.55f) {
    return std::pow(4.2577f / (double{sr} - 0.4325f), double{3.268f});
  }
  return std::pow(10.0, (0.9718f - double{sr}) / 0.0828f);
}

// The two parts of the field-slab relation: a power curve up to a stress ratio of 1.25,
// a straight line beyond.
constexpr float CurveEndRatio = 1.25f;
constexpr float CurvePower = -5.3673f;
constexpr float CurveRoot = 0.22759861f;
// -log10(0.5) x 316.559, the scale of the curve's inner power.
const double CurveScale = -std::log10(double{0.5f}) * 316.559f;
const double CurveScaleLog2 = std::log2(CurveScale);
// The library's two powers rounded once; the lane's one power of two gives the same float
// except near a rounding point, where it asks for them.
float CurveLogRepetitions(float sr) {
  bool asked = false;
  const float root = PowerOfPowerLane(sr, CurveScaleLog2, CurvePower, CurveRoot, asked);
  if (!asked) {
    return root;
  }
  return static_cast<float>(
      std::pow(CurveScale * std::pow(double{sr}, double{CurvePower}), double{CurveRoot}));
}
float LineLogRepetitions(float sr) { return static_cast<float>(4.284f - 1.7136f * double{sr}); }

// log10 N of field slabs and beams; MaxLogRepetitions or more means the cap.
float LogRepetitions(float rupture, float inputRupture, float curl, float load, int32_t model) {
  const float total = load + curl;
  if (model == BeamsModel) {
    return static_cast<float>(17.61f - 17.61f * double{total} / inputRupture);
  }
  if (total <= 0.0f) {
    return MaxLogRepetitions;
  }
  // SR, rounded when stored as every named value is.
  const float sr = total / rupture;
  if (sr < CappedStressRatio) {
    return MaxLogRepetitions;
  }
  if (sr < CurveEndRatio) {
    return CurveLogRepetitions(sr);
  }
  return LineLogRepetitions(sr);
}

}  // namespace

double CappedAllowableRepetitions() { return MaxRepetitions; }

// A total below rupture / 8 is either 0 or less, or has a ratio that rounds below 0.125: the
// float just below rupture / 8 gives at most 0.125 (1 - 2^-24), short of the point halfway to
// 0.125, and a smaller total no more.
float CappedTotalBelow(float rupture, int32_t model) {
  if (model == BeamsModel || model == PcaModel || !(rupture >= 0x1p-123f)) {
    return -std::numeric_limits<float>::infinity();
  }
  return rupture * CappedStressRatio;
}

// The inverse of the capped N in two parts: the first has 29 significant bits, so that a
// float times it is exact in double precision, the second is the rest, rounded. A float n
// times each, the two summed, rounds as n / N does: the fatigue tests check it for every
// float significand, and a power of two scales both alike (all of them stay normal doubles).
// n = 0 gives +0 either way. They are the parts of the N the library gives here; any other N
// is divided.
constexpr double CapForInverse = 0x1.3426172c74d82p+116;
constexpr double CapInverseHigh = 0x1.a95a5b8p-117;
constexpr double CapInverseLow = -0x1.e17c34bdd48cfp-151;
const bool CapInverseFits = MaxRepetitions == CapForInverse;

double DamageAtCap(float applied) {
  const double n = applied;
  if (CapInverseFits && std::fabs(n) <= double{std::numeric_limits<float>::max()}) {
    return n * CapInverseHigh + n * CapInverseLow;
  }
  return DamageOfGroup(n, MaxRepetitions);
}

double AllowableRepetitions(float rupture, float inputRupture, float curl, float load,
                            int32_t model) {
  if (model == PcaModel) {
    return PcaRepetitions(inputRupture, load);
  }
  const float logN = LogRepetitions(rupture, inputRupture, curl, load, model);
  if (logN >= MaxLogRepetitions) {
    return MaxRepetitions;
  }
  return std::pow(10.0, static_cast<double>(logN));
}

float SingleAllowableRepetitions(float rupture, float inputRupture, float curl, float load,
                                 int32_t model) {
  if (model == PcaModel) {
    return static_cast<float>(PcaRepetitions(inputRupture, load));
  }
  const float logN = LogRepetitions(rupture, inputRupture, curl, load, model);
  if (logN >= MaxLogRepetitions) {
    return CappedRepetitions;
  }
  return SinglePowerOfTen(logN);
}

namespace {

// N of field slabs under the total stress `total` and modulus of rupture `rupture`, as
// SingleAllowableRepetitions has it, with `asked` set where a power of the lane lay too near a
// rounding point (that N is then to be worked out alone). Every stress goes through the curve
// and the power of ten, used or not, so that a loop of it holds no branch and runs on vector
// registers.
[[gnu::always_inline]] inline float FieldSlabLane(float total, float rupture, uint8_t& asked) {
  // As LogRepetitions: a ratio that is not a number goes with the line.
  const float sr = total / rupture;
  const bool pastCap = !(total <= 0.0f) & !(sr < CappedStressRatio);
  const bool curve = pastCap & (sr < CurveEndRatio);
  bool curveAsked = false;
  bool powerAsked = false;
  const float root = PowerOfPowerLane(sr, CurveScaleLog2, CurvePower, CurveRoot, curveAsked);
  const float logN = ChooseLane(curve, root, LineLogRepetitions(sr));
  const float power = PowerOfTenLane(ChooseLane(MaxLogRepetitions < logN, MaxLogRepetitions, logN),
                                     powerAsked);  // min
  const bool raised = pastCap & !(logN >= MaxLogRepetitions);
  asked = ((curve & curveAsked) | (raised & powerAsked)) ? 1 : 0;
  return ChooseLane(raised, power, CappedRepetitions);
}

// N of field slabs of `count` loads under one curling stress and modulus of rupture.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void FieldSlabLanes(
    float rupture, float curl, const float* __restrict loads, size_t count,
    float* __restrict allowable, uint8_t* __restrict asked) {
  for (size_t i = 0; i < count; ++i) {
    allowable[i] = FieldSlabLane(loads[i] + curl, rupture, asked[i]);
  }
}

// N of field slabs of `count` pairs of a load and a modulus of rupture, under one curling
// stress.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void FieldSlabPairLanes(
    const float* __restrict loads, const float* __restrict ruptures, float curl, size_t count,
    float* __restrict allowable, uint8_t* __restrict asked) {
  for (size_t i = 0; i < count; ++i) {
    allowable[i] = FieldSlabLane(loads[i] + curl, ruptures[i], asked[i]);
  }
}

// Calls `alone(i)` for each of the `count` lanes that `asked` marks, eight marks at a time:
// most chunks have none.
template <typename Alone>
void ForEachAsked(const uint8_t* asked, size_t count, Alone alone) {
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t marks = 0;
    std::memcpy(&marks, asked + i, sizeof marks);
    if (marks == 0) {
      continue;
    }
    for (size_t b = i; b < i + 8; ++b) {
      if (asked[b] != 0) {
        alone(b);
      }
    }
  }
  for (; i < count; ++i) {
    if (asked[i] != 0) {
      alone(i);
    }
  }
}

}  // namespace

// The lanes take the stresses of a chunk together; the few they leave are worked out alone.
void SingleAllowableRepetitions(float rupture, float inputRupture, float curl, int32_t model,
                                const float* loads, size_t count, float* allowable) {
  if (model == PcaModel || model == BeamsModel) {
    for (size_t i = 0; i < count; ++i) {
      allowable[i] = SingleAllowableRepetitions(rupture, inputRupture, curl, loads[i], model);
    }
    return;
  }
  constexpr size_t Chunk = 256;
  uint8_t asked[Chunk];
  for (size_t first = 0; first < count; first += Chunk) {
    const size_t n = std::min(Chunk, count - first);
    FieldSlabLanes(rupture, curl, loads + first, n, allowable + first, asked);
    ForEachAsked(asked, n, [&](size_t i) {
      allowable[first + i] =
          SingleAllowableRepetitions(rupture, inputRupture, curl, loads[first + i], model);
    });
  }
}

void SingleAllowableRepetitions(const float* ruptures, size_t count, float inputRupture, float curl,
                                int32_t model, const float* loads, size_t loadCount,
                                float* allowable) {
  const size_t pairs = loadCount * count;
  if (model == PcaModel || model == BeamsModel) {
    for (size_t i = 0; i < pairs; ++i) {
      allowable[i] = SingleAllowableRepetitions(ruptures[i % count], inputRupture, curl,
                                                loads[i / count], model);
    }
    return;
  }
  // The pairs laid out whole, in chunks of a length that the vector registers take without
  // a remainder, whatever the number of steps.
  // Kept from call to call: a run asks for these many times.
  constexpr size_t Chunk = 256;
  thread_local std::vector<float> pairLoads;
  thread_local std::vector<float> pairRuptures;
  pairLoads.resize(pairs);
  pairRuptures.resize(pairs);
  for (size_t u = 0; u < loadCount; ++u) {
    std::fill_n(&pairLoads[u * count], count, loads[u]);
    std::copy_n(ruptures, count, &pairRuptures[u * count]);
  }
  uint8_t asked[Chunk];
  for (size_t first = 0; first < pairs; first += Chunk) {
    const size_t n = std::min(Chunk, pairs - first);
    FieldSlabPairLanes(&pairLoads[first], &pairRuptures[first], curl, n, allowable + first, asked);
    ForEachAsked(asked, n, [&](size_t i) {
      allowable[first + i] = SingleAllowableRepetitions(pairRuptures[first + i], inputRupture, curl,
                                                        pairLoads[first + i], model);
    });
  }
}

bool RepetitionsDependOnRupture(float curl, float load, int32_t model) {
  if (model == PcaModel || model == BeamsModel) {
    return false;
  }
  const float total = load + curl;
  return !(total <= 0.0f);
}

float DamageOfGroup(float applied, float allowable) {
  return applied == 0.0f ? 0.0f : applied / allowable;
}

double DamageOfGroup(double applied, double allowable) {
  return applied == 0.0 ? 0.0 : applied / allowable;
}

float CrackedPercent(float damage, int32_t model) {
  if (damage <= 0.0f) {
    return 0.0f;
  }
  const double lg = static_cast<float>(std::log10(double{damage}));
  if (model == PcaModel) {
    return static_cast<float>(1.0f / (1E21f * std::exp(-17.5f * lg) + 0.01f));
  }
  return static_cast<float>(100.0f - 1.0f / (0.00137f * std::exp(2.0f * lg) + 0.01f));
}

StepClimate ClimateOfStep(const models::EngineInput& input, int32_t dayNight, int32_t index) {
  StepClimate climate;
  const bool day = dayNight == 1;
  // A single product: the same in any precision.
  const float share = (day ? input.DaytimeTruckPercent : input.NighttimeTruckPercent) * 0.01f;
  if (input.TemperatureMode == 3) {
    assert(index >= 1 && index <= models::MaxClasses);
    climate.Differential = input.ClassDifferential[index];
    climate.SubgradeModulus = input.SubgradeModulus;
    climate.Days = 365.0f;
    climate.Share = input.ClassFrequency[index];
  } else if (input.TemperatureMode == 2 || input.FoundationMode == 2) {
    assert(index >= 1 && index <= models::Months);
    climate.Differential = day ? input.DayDifferential[index] : input.NightDifferential[index];
    climate.SubgradeModulus = input.MonthlySubgradeModulus[index];
    climate.Days = 30.0f;
    climate.Share = share;
  } else {
    climate.Differential = day ? input.DayDifferential[1] : input.NightDifferential[1];
    climate.SubgradeModulus = input.SubgradeModulus;
    climate.Days = 365.0f;
    climate.Share = share;
  }
  return climate;
}

}  // namespace engine
