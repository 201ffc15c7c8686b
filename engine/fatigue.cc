// Fatigue models, cracking relations and the longitudinal damage of one time step.
#include "engine/fatigue.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "engine/results_file.h"
#include "engine/stress_model.h"

namespace engine {

namespace {

constexpr float MaxLogRepetitions = 35.0f;  // log10 N of field slabs and beams stops here
constexpr double PcaEnduranceRepetitions = 1410065408.0;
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

// What one lateral interval contributed.
struct Interval {
  double Allowable = 0.0;
  double Share = 0.0;  // its n / N over the damage sum that includes it
};

// The fixed values of one load level over which the integration runs.
struct Level {
  const EngineInput* Input = nullptr;
  TireSet Tires;
  float Radius = 0.0f;  // tire contact radius a
  float EdgeStress = 0.0f;
  float Repetitions = 0.0f;  // daily
  float MeanDistance = 0.0f;
  float Rupture = 0.0f;
  float L = 0.0f;
  float l = 0.0f;
  float Differential = 0.0f;
  float Days = 0.0f;
  float TrafficShare = 0.0f;
};

// Evaluates the interval of wheel-path shift from p to p + dp (probability `probability`,
// or from the normal density when it is negative), adds its damage to `*sum` and traces it.
Interval EvaluateInterval(const Level& lv, float p, float dp, float probability, double* sum,
                          std::vector<std::string>* trace) {
  const EngineInput& in = *lv.Input;
  const TireSet& tires = lv.Tires;
  const float S = in.JointStiffness;
  const float c = p + dp / 2.0f;
  float factor = 0.0f;
  float curl = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  for (int32_t i = 0; i < tires.Count; ++i) {
    x = lv.MeanDistance + c - tires.Offset[i];
    y = tires.Z - c + tires.Offset[i];
    curl = JointCurlStress(in, S, lv.Differential, x, y, lv.Radius, lv.l, lv.L, tires.Geometry);
    if (tires.Geometry < 2) {
      factor += std::min(PositionFactorA(S, x, y, lv.Radius, lv.l, tires.Geometry),
                         PositionFactorB(S, x, y, lv.Radius, lv.l, tires.Geometry));
    } else if (y > tires.Z + tires.HalfSpacing) {
      factor = PositionFactorA(S, x, y, lv.Radius, lv.l, tires.Geometry);
    } else if (y < tires.Z - tires.HalfSpacing) {
      factor = PositionFactorB(S, x, y, lv.Radius, lv.l, tires.Geometry);
    } else {
      // Between the two reference positions the factor runs straight from B0 to A0.
      factor = tires.FactorB0 - (tires.FactorB0 - tires.FactorA0) / tires.DualSpacing *
                                    (y - tires.Z + tires.HalfSpacing);
    }
  }
  const float load = x > 0.0f ? lv.EdgeStress * factor : 0.0f;
  if (probability < 0.0f) {
    const float sigma = in.WheelPathDeviation;
    probability =
        (NormalDensity(p / sigma) + NormalDensity((p + dp) / sigma)) * std::fabs(dp / sigma) / 2.0f;
  }
  const float applied = lv.Repetitions * probability * lv.Days * lv.TrafficShare;
  const double allowable =
      AllowableRepetitions(lv.Rupture, in.ModulusOfRupture, curl, load, in.FatigueModel);
  const double damage = DamageOfGroup(static_cast<double>(applied), allowable);
  *sum += damage;
  if (trace != nullptr) {
    trace->push_back(TracePositionLine(p, y / lv.l, factor, load, (load + curl) / lv.Rupture,
                                       allowable, applied, static_cast<float>(damage),
                                       static_cast<float>(*sum)));
  }
  return Interval{allowable, damage / *sum};
}

// Integrates the damage of one level over the lateral position of the wheel path, each
// direction from its start until its intervals no longer count.
void IntegrateLevel(const Level& lv, double* sum, std::vector<std::string>* trace) {
  const float sigma = lv.Input->WheelPathDeviation;
  const float a = lv.Radius;
  double nMin = StartingNmin;
  for (const float e : {-1.0f, 1.0f}) {
    float start = lv.Tires.Z - (lv.Tires.Geometry < 2 ? 0.75f : 1.5f) * a;
    const float dp = e * 0.1f * a;
    float p = start;
    while (true) {
      const Interval interval = EvaluateInterval(lv, p, dp, -1.0f, sum, trace);
      // Far out on this side the position regressions grow without bound while the
      // probability vanishes; nothing there may keep the integration going.
      if (e * p > MaxPathDeviations * sigma) {
        break;
      }
      if (interval.Share > NegligibleShare) {
        p = p + dp;
        continue;
      }
      if (p == start && interval.Allowable < nMin) {
        // The first interval counted for nothing: move the start out while N keeps falling.
        nMin = interval.Allowable;
        start = start + dp;
        p = start;
        continue;
      }
      break;
    }
    if (trace != nullptr) {
      trace->push_back("");
    }
  }
}

}  // namespace

double AllowableRepetitions(float rupture, float inputRupture, float curl, float load,
                            int32_t model) {
  if (model == PcaModel) {
    const float sr = load / inputRupture;
    if (sr < 0.45f) {
      return PcaEnduranceRepetitions;
    }
    if (sr < 0.55f) {
      return std::pow(static_cast<double>(4.2577f / (sr - 0.4325f)), 3.268);
    }
    return std::pow(10.0, static_cast<double>((0.9718f - sr) / 0.0828f));
  }
  const float total = load + curl;
  float logN;
  if (model == BeamsModel) {
    logN = 17.61f - 17.61f * total / inputRupture;
  } else if (total <= 0.0f) {
    logN = MaxLogRepetitions;
  } else {
    const float sr = total / rupture;
    if (sr < 1.25f) {
      logN = std::pow(-std::log10(0.5f) * 316.559f * std::pow(sr, -5.3673f), 0.22759861f);
    } else {
      logN = 4.284f - 1.7136f * sr;
    }
  }
  logN = std::min(logN, MaxLogRepetitions);
  return std::pow(10.0, static_cast<double>(logN));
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
  const float lg = std::log10(damage);
  if (model == PcaModel) {
    return 1.0f / (1E21f * std::exp(-17.5f * lg) + 0.01f);
  }
  return 100.0f - 1.0f / (0.00137f * std::exp(2.0f * lg) + 0.01f);
}

StepClimate ClimateOfStep(const EngineInput& input, int32_t dayNight, int32_t index) {
  StepClimate climate;
  const bool day = dayNight == 1;
  const float share = (day ? input.DaytimeTruckPercent : input.NighttimeTruckPercent) * 0.01f;
  if (input.TemperatureMode == 3) {
    assert(index >= 1 && index <= MaxClasses);
    climate.Differential = input.ClassDifferential[index];
    climate.SubgradeModulus = input.SubgradeModulus;
    climate.Days = 365.0f;
    climate.Share = input.ClassFrequency[index];
  } else if (input.TemperatureMode == 2 || input.FoundationMode == 2) {
    assert(index >= 1 && index <= Months);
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

float LongitudinalDamage(const EngineInput& input, int32_t dayNight, int32_t index, float rupture,
                         float axleFactor, float stepTraffic, float L, float h,
                         std::vector<std::string>* trace) {
  const StepClimate climate = ClimateOfStep(input, dayNight, index);
  const float k = climate.SubgradeModulus;
  const float l = StiffnessRadius(input, h, k);
  if (trace != nullptr) {
    for (std::string& line : TraceClimateRecord(l, k, climate.Differential, index, dayNight)) {
      trace->push_back(std::move(line));
    }
  }

  Level lv;
  lv.Input = &input;
  lv.MeanDistance = input.WheelPathOffset;
  if (input.ShoulderType == 3) {
    lv.MeanDistance += input.WidenedLaneWidth;
  }
  lv.Rupture = rupture;
  lv.L = L;
  lv.l = l;
  lv.Differential = climate.Differential;
  lv.Days = climate.Days;
  lv.TrafficShare = climate.Share;

  double sum = StartingDamageSum;
  const int32_t m = input.TrafficMode == 1 ? 1 : 0;
  const bool repetitions = m == 1 && input.SpectraGivenAs == 0;
  // Tridem axles (type 3) are not counted by this analysis.
  for (int32_t t = 0; t <= 2 * m; ++t) {
    const int32_t lastLevel = input.LevelCount[t] * m;
    assert(lastLevel <= MaxLevels);
    for (int32_t j = m; j <= lastLevel; ++j) {
      if (!CarriesLoad(input.LevelLoad[t][j])) {
        continue;
      }
      const int32_t g = t - m + 1;
      // 2, 4 or 8 tires share the load.
      const float tireLoad = input.LevelLoad[t][j] * 1000.0f / static_cast<float>(1 << (g + 1));
      const float a = std::sqrt(tireLoad / (input.LevelTirePressure[t][j] * TirePressurePi));
      lv.Radius = a;
      lv.EdgeStress = TireEdgeStress(input, tireLoad, k, a, h);
      lv.Repetitions = repetitions
                           ? input.LevelRepetitions[t][j] * 1000.0f / (input.DesignLife * 365.0f)
                           : input.LevelPercent[t][j] * stepTraffic * axleFactor / 100.0f;
      if (trace != nullptr) {
        for (std::string& line : TraceAxleRecord(g, tireLoad, lv.Repetitions)) {
          trace->push_back(std::move(line));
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
        for (std::string& line :
             TracePositionHeading(a, lv.MeanDistance, tires.Z, lv.EdgeStress, rupture)) {
          trace->push_back(std::move(line));
        }
      }

      if (input.WheelPathDeviation > 0.0f) {
        IntegrateLevel(lv, &sum, trace);
      } else {
        // One position on the mean path, with probability 1.
        EvaluateInterval(lv, 0.0f, 0.0f, 1.0f, &sum, trace);
      }
    }
  }
  return static_cast<float>(sum);
}

}  // namespace engine
