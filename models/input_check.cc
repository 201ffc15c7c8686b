// Refusals of engine input values that would break an equation of the run.
#include "models/input_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "models/faulting.h"
#include "models/faulting_model.h"
#include "models/stress_functions.h"
#include "models/stress_model.h"
#include "models/time_steps.h"
#include "models/traffic.h"

namespace engine {
namespace {

// Collects the first refusal as one message line.
class Refusals {
 public:
  Refusals(const std::string& fileName, std::string* error) : fileName_(fileName), error_(error) {}

  // Refuses with `what` at `line`; always returns false so that callers can return it.
  bool Refuse(int line, const std::string& what) {
    *error_ = fileName_ + ", line " + std::to_string(line) + ": " + what;
    return false;
  }

  // Refuses unless value > 0: "<name> must be above 0, found <value>".
  bool Positive(int line, const std::string& name, float value) {
    if (value > 0.0f) {
      return true;
    }
    return Refuse(line, name + " must be above 0, found " + Found(value));
  }

  static std::string Found(float value) { return common::Trim(common::NumberText(value)); }

 private:
  const std::string& fileName_;
  std::string* error_;
};

// The fatigue models that divide the stress by the modulus of rupture of the step.
bool UsesRuptureOfStep(const models::EngineInput& input) {
  return input.FatigueModel != 2 && input.FatigueModel != 3;
}

// One value of the input as a message names it: "SubgradeModulus 1E+38", or
// "MonthlySubgradeModulus 1E+38 of month 3", standing on `Line`.
struct NamedValue {
  int Line = 0;
  std::string Name;
  float Value = 0.0f;
  std::string Of;  // what it belongs to, when the name alone does not say

  std::string Text() const { return Name + " " + Refusals::Found(Value) + Of; }
};

// A foundation k that the run uses, with the value that gives it.
struct Foundation {
  float k = 0.0f;
  NamedValue Source;
};

// The foundations of the steps of the run, each once, in rising order (the monthly k of the
// months stepped, or the yearly k), and with `withYearly` the yearly k as well (the case
// headings use it in every analysis). A monthly analysis needs a valid opening month.
std::vector<Foundation> FoundationsOfRun(const models::EngineInput& input,
                                         const models::InputLines& lines, CrackingAnalysis analysis,
                                         bool withYearly) {
  std::vector<Foundation> foundations;
  const Foundation yearly{input.SubgradeModulus,
                          {lines.Group[16], "SubgradeModulus", input.SubgradeModulus, ""}};
  if (AnalysisKindOf(input) != AnalysisKind::Monthly) {
    foundations.push_back(yearly);
    return foundations;
  }
  if (withYearly) {
    foundations.push_back(yearly);
  }
  // A month comes back every year; only its first step is looked at.
  std::array<bool, models::Months + 1> seen{};
  for (const TimeStep& step : ScheduleOf(input, analysis).Steps) {
    const size_t m = static_cast<size_t>(step.Index);
    if (seen[m]) {
      continue;
    }
    seen[m] = true;
    const float k = input.MonthlySubgradeModulus[m];
    foundations.push_back(
        {k, {lines.Month[m], "MonthlySubgradeModulus", k, " of month " + std::to_string(m)}});
  }
  // Each k once, named by the first month that has it.
  std::stable_sort(foundations.begin(), foundations.end(),
                   [](const Foundation& x, const Foundation& y) { return x.k < y.k; });
  foundations.erase(
      std::unique(foundations.begin(), foundations.end(),
                  [](const Foundation& x, const Foundation& y) { return x.k == y.k; }),
      foundations.end());
  return foundations;
}

// The radius of relative stiffness as single-precision steps give it, each product rounded.
// The engine evaluates l in double and rounds it once, which reaches radii far beyond what
// the stresses and regressions can take: they raise x / l and y / l to powers and
// exponentials whose results are stored in single precision. So a radius is held defined
// only where these steps give a finite number above 0 as well, which refuses the same inputs
// as the steps did.
float GuardRadius(float E, float t, float mu, float k) {
  return std::pow(E * t * t * t / (12.0f * (1.0f - mu * mu) * k), 0.25f);
}

// When the radius of relative stiffness l of slab case c on `foundation` makes a quantity
// undefined, the value to blame among those l is made of (the slab thickness, SlabModulus,
// the foundation k and PoissonRatio): of the values that, set to the start-up design's value
// with the others as they are, give an l and k for which `holds(l, k)`, the one farthest from
// the start-up value by ratio (for PoissonRatio, the ratio of 1 - PoissonRatio^2), the first
// of them on a tie. False when no one value does.
template <typename Holds>
bool BlameRadius(const models::EngineInput& input, const models::InputLines& lines, int c,
                 const Foundation& foundation, Holds holds, NamedValue* blamed) {
  const models::EngineInput start = models::StartUpInput();
  const size_t ci = static_cast<size_t>(c);
  const float E = input.SlabModulus;
  const float h = input.SlabThickness[ci];
  const float mu = input.PoissonRatio;
  const float k = foundation.k;
  const auto farness = [](float value, float ordinary) {
    return std::fabs(std::log10(static_cast<double>(value) / static_cast<double>(ordinary)));
  };
  struct Trial {
    NamedValue Value;
    float E, h, mu, k;
    double Farness;
  };
  const Trial trials[] = {
      {{lines.SlabCase[ci], "SlabThickness", h, " of slab case " + std::to_string(c)},
       E,
       start.SlabThickness[1],
       mu,
       k,
       farness(h, start.SlabThickness[1])},
      {{lines.Group[14], "SlabModulus", E, ""},
       start.SlabModulus,
       h,
       mu,
       k,
       farness(E, start.SlabModulus)},
      {foundation.Source, E, h, mu, start.SubgradeModulus, farness(k, start.SubgradeModulus)},
      {{lines.Group[16], "PoissonRatio", mu, ""},
       E,
       h,
       start.PoissonRatio,
       k,
       farness(1.0f - mu * mu, 1.0f - start.PoissonRatio * start.PoissonRatio)},
  };
  const Trial* chosen = nullptr;
  for (const Trial& trial : trials) {
    if ((chosen == nullptr || trial.Farness > chosen->Farness) &&
        holds(GuardRadius(trial.E, trial.h, trial.mu, trial.k), trial.k)) {
      chosen = &trial;
    }
  }
  if (chosen == nullptr) {
    return false;
  }
  *blamed = chosen->Value;
  return true;
}

// "<value> gives slab case <c> a radius of relative stiffness of <l> in." (the slab's own
// thickness "gives the slab" its radius).
std::string RadiusGivenBy(const NamedValue& blamed, int c, float l) {
  const std::string slab =
      blamed.Name == "SlabThickness" ? "the slab" : "slab case " + std::to_string(c);
  return blamed.Text() + " gives " + slab + " a radius of relative stiffness of " +
         Refusals::Found(l) + " in.";
}

bool DefinedRadius(float l) { return std::isfinite(l) && l > 0.0f; }

// The radius of relative stiffness of every slab case on every foundation the run uses must
// be a finite number above 0: the stresses divide by it and take its logarithm.
bool CheckStiffnessRadii(const models::EngineInput& input, const models::InputLines& lines,
                         CrackingAnalysis analysis, Refusals& refusals) {
  const std::vector<Foundation> foundations = FoundationsOfRun(input, lines, analysis, true);
  for (int c = 1; c <= input.SlabCaseCount; ++c) {
    for (const Foundation& foundation : foundations) {
      const float l = GuardRadius(input.SlabModulus, input.SlabThickness[static_cast<size_t>(c)],
                                  input.PoissonRatio, foundation.k);
      if (DefinedRadius(l)) {
        continue;
      }
      NamedValue blamed;
      if (BlameRadius(
              input, lines, c, foundation,
              [](float trialL, float) { return DefinedRadius(trialL); }, &blamed)) {
        return refusals.Refuse(
            blamed.Line, RadiusGivenBy(blamed, c, l) + "; it must be a finite number above 0");
      }
      return refusals.Refuse(lines.SlabCase[static_cast<size_t>(c)],
                             "the radius of relative stiffness of slab case " + std::to_string(c) +
                                 " is " + Refusals::Found(l) + " in. on a k of " +
                                 Refusals::Found(foundation.k) +
                                 "; it must be a finite number above 0");
    }
  }
  return true;
}

bool CheckMonthly(const models::EngineInput& input, const models::InputLines& lines,
                  CrackingAnalysis analysis, Refusals& refusals) {
  const int32_t firstMonth = static_cast<int32_t>(input.OpeningMonth);
  if (firstMonth < 1 || firstMonth > 12) {
    return refusals.Refuse(lines.Group[3], "OpeningMonth must be a month 1 to 12, found " +
                                               Refusals::Found(input.OpeningMonth));
  }
  const TimeSchedule schedule = ScheduleOf(input, analysis);
  // Each month of a step is checked once: its daytime step stands for both.
  for (const TimeStep& step : schedule.Steps) {
    if (step.DayNight != 1) {
      continue;
    }
    const size_t m = static_cast<size_t>(step.Index);
    if (!refusals.Positive(lines.Month[m],
                           "MonthlySubgradeModulus of month " + std::to_string(step.Index),
                           input.MonthlySubgradeModulus[m])) {
      return false;
    }
    if (input.StrengthGainFlag == 1) {
      const float age = input.OpeningAge + step.Age;
      if (!(age > 0.0f)) {
        return refusals.Refuse(
            lines.Group[3],
            "the strength gain needs an age above 0 (OpeningAge + months since opening / 12), "
            "found " +
                Refusals::Found(age) + " years in month " + std::to_string(step.Index));
      }
      if (UsesRuptureOfStep(input) && !(step.Rupture > 0.0f)) {
        return refusals.Refuse(lines.Group[3], "the strength gain makes the modulus of rupture " +
                                                   Refusals::Found(step.Rupture) + " psi at age " +
                                                   Refusals::Found(age) +
                                                   " years; it must be above 0");
      }
    }
  }
  // The longitudinal analysis scales the later years by the damage of year 1 per unit of
  // the traffic of its last step: a last month given no share of the trucks after months
  // that have one leaves nothing to scale by. A traffic that falls to 0 by its growth is
  // the design's own and runs (the damage per unit traffic is then 0).
  if (analysis == CrackingAnalysis::Longitudinal &&
      TrafficCaseOf(input) != TrafficCase::Repetitions && !schedule.Years.empty()) {
    const ScheduledYear& first = schedule.Years.front();
    const int32_t lastMonth = schedule.Steps[first.EndStep - 1].Index;
    if (input.MonthlyTruckPercent[static_cast<size_t>(lastMonth)] == 0.0f) {
      for (size_t s = first.FirstStep; s < first.EndStep; ++s) {
        const int32_t month = schedule.Steps[s].Index;
        if (input.MonthlyTruckPercent[static_cast<size_t>(month)] > 0.0f) {
          return refusals.Refuse(
              lines.Month[static_cast<size_t>(lastMonth)],
              "the longitudinal analysis scales later years by the traffic of the last month of "
              "year 1 (month " +
                  std::to_string(lastMonth) +
                  "), which has no trucks while an earlier month has; give MonthlyTruckPercent "
                  "of that month a value above 0");
        }
      }
    }
  }
  return true;
}

bool CheckLevels(const models::EngineInput& input, const models::InputLines& lines,
                 bool longitudinal, Refusals& refusals) {
  if (input.TrafficMode != 1) {
    return true;  // the standard axle
  }
  // The longitudinal analysis does not count tridem axles.
  const int lastType = longitudinal ? 2 : 3;
  for (int t = 0; t <= lastType; ++t) {
    const size_t ti = static_cast<size_t>(t);
    for (int j = 1; j <= input.LevelCount[ti]; ++j) {
      const size_t ji = static_cast<size_t>(j);
      if (!(input.LevelLoad[ti][ji] > 0.0f)) {
        continue;  // a level without load adds no damage and uses nothing else
      }
      if (!refusals.Positive(
              lines.Level[ti][ji],
              "LevelTirePressure of axle type " + std::to_string(t) + " level " + std::to_string(j),
              input.LevelTirePressure[ti][ji])) {
        return false;
      }
      if (t == 2 && !longitudinal &&
          !refusals.Positive(lines.Spacing[2], "LongitudinalSpacing of the tandem axle",
                             input.LongitudinalSpacing[2])) {
        return false;  // the tandem radius takes the logarithm of the axle spacing
      }
      if (t == 2 && longitudinal &&
          !refusals.Positive(lines.Spacing[2], "DualSpacing of the tandem axle",
                             input.DualSpacing[2])) {
        return false;  // the tandem position factors divide by the dual spacing
      }
    }
  }
  return true;
}

// The loaded levels of the transverse analysis need an equivalent radius that is a number
// other than 0 under every foundation k the run uses: the edge stress takes the logarithm of
// the radius, and the tandem radius that of its dual-tire part, which the regression turns
// negative for extreme loads on soft tires. (A negative tridem radius is left as it stands:
// the stresses stay finite.)
bool CheckLoadRadii(const models::EngineInput& input, const models::InputLines& lines,
                    Refusals& refusals) {
  const std::vector<Foundation> foundations =
      FoundationsOfRun(input, lines, CrackingAnalysis::Transverse, false);
  const models::EngineInput start = models::StartUpInput();
  const float startRadius = StiffnessRadius(start, start.SlabThickness[1], start.SubgradeModulus);
  const int32_t m = input.TrafficMode == 1 ? 1 : 0;
  for (int32_t t = 0; t <= 3 * m; ++t) {
    const size_t ti = static_cast<size_t>(t);
    for (int32_t j = m; j <= input.LevelCount[ti] * m; ++j) {
      const size_t ji = static_cast<size_t>(j);
      const float P = input.LevelLoad[ti][ji] * 1000.0f;
      if (!(P > 0.0f)) {
        continue;
      }
      const auto radiusOn = [&](float l) {
        return EquivalentLoadRadius(input, P, input.LevelTirePressure[ti][ji], t - m + 1, l);
      };
      const auto defined = [&](float l, float) {
        const float a = radiusOn(l);
        return std::isfinite(a) && a != 0.0f;
      };
      const std::string level = "axle type " + std::to_string(t) + " level " + std::to_string(j);
      for (int c = 1; c <= input.SlabCaseCount; ++c) {
        for (const Foundation& foundation : foundations) {
          const float l =
              StiffnessRadius(input, input.SlabThickness[static_cast<size_t>(c)], foundation.k);
          if (defined(l, foundation.k)) {
            continue;
          }
          const float a = radiusOn(l);
          // The slab's radius is to blame when the same load has a radius on the start-up
          // design's slab and one value of the slab or its foundation gives it one here.
          NamedValue blamed;
          if (defined(startRadius, start.SubgradeModulus) &&
              BlameRadius(input, lines, c, foundation, defined, &blamed)) {
            return refusals.Refuse(blamed.Line, RadiusGivenBy(blamed, c, l) +
                                                    ", on which the load of " + level +
                                                    " has an equivalent load radius of " +
                                                    Refusals::Found(a) + " in.");
          }
          const int line = m == 1 ? lines.Level[ti][ji] : lines.Group[6];
          return refusals.Refuse(line,
                                 "the load of " + level + " gives an equivalent load radius of " +
                                     Refusals::Found(a) + " in. on slab case " + std::to_string(c) +
                                     "; check its tire pressure and the axle's spacings");
        }
      }
    }
  }
  return true;
}

// The faulting of the transverse analysis raises the cumulative ESALs, the freezing index,
// the joint opening and the corner deflection to fractional powers, and works the dowel
// bearing stress from the dowel values.
bool CheckFaulting(const models::EngineInput& input, const models::InputLines& lines,
                   Refusals& refusals) {
  if (input.EquivalencyFactor < 0.0f) {
    return refusals.Refuse(lines.Group[1], "EquivalencyFactor must not be below 0, found " +
                                               Refusals::Found(input.EquivalencyFactor));
  }
  if (input.LayerSystem != 1 && (input.BaseThickness < 0.0f || input.BaseModulus < 0.0f)) {
    return refusals.Refuse(lines.Group[14],
                           "a two-layer system needs BaseModulus and BaseThickness not below 0, "
                           "found " +
                               Refusals::Found(input.BaseModulus) + " and " +
                               Refusals::Found(input.BaseThickness));
  }
  if (input.Doweled != 0) {
    return refusals.Positive(lines.Group[18], "DowelDiameter", input.DowelDiameter) &&
           refusals.Positive(lines.Group[18], "DowelModulus", input.DowelModulus) &&
           refusals.Positive(lines.Group[18], "DowelSupportModulus", input.DowelSupportModulus);
  }
  if (input.FreezingIndex < 0.0f) {
    return refusals.Refuse(lines.Group[19], "FreezingIndex must not be below 0, found " +
                                                Refusals::Found(input.FreezingIndex));
  }
  const float friction =
      models::BaseIndicatorsOf(input.BaseType, models::EngineBaseRules).Restraint;
  for (int c = 1; c <= input.SlabCaseCount; ++c) {
    const size_t ci = static_cast<size_t>(c);
    if (models::JointOpening(friction, input.SlabLength[ci], input.ThermalCoefficient,
                             input.TemperatureRange) < 0.0f) {
      return refusals.Refuse(lines.Group[19],
                             "the joint opening (ThermalCoefficient x TemperatureRange / 2 + "
                             ".00015) must not be below 0, found TemperatureRange " +
                                 Refusals::Found(input.TemperatureRange));
    }
    const float l = StiffnessRadius(input, input.SlabThickness[ci], input.SubgradeModulus);
    if (models::CornerDeflection(l, input.SubgradeModulus) < 0.0f) {
      const Foundation yearly{input.SubgradeModulus,
                              {lines.Group[16], "SubgradeModulus", input.SubgradeModulus, ""}};
      NamedValue blamed;
      if (BlameRadius(
              input, lines, c, yearly,
              [](float trialL, float k) { return !(models::CornerDeflection(trialL, k) < 0.0f); },
              &blamed)) {
        return refusals.Refuse(blamed.Line,
                               RadiusGivenBy(blamed, c, l) +
                                   "; the faulting of undoweled joints needs 6.381 in. or more");
      }
      return refusals.Refuse(lines.SlabCase[ci],
                             "the radius of relative stiffness of slab case " + std::to_string(c) +
                                 " is " + Refusals::Found(l) +
                                 " in.; the faulting of undoweled joints needs 6.381 in. or more");
    }
  }
  return true;
}

}  // namespace

bool CheckEngineInput(const models::EngineInput& input, const models::InputLines& lines,
                      const std::string& fileName, std::string* error) {
  Refusals refusals(fileName, error);
  const CrackingAnalysis analysis = CrackingAnalysisOf(input);
  const bool longitudinal = analysis == CrackingAnalysis::Longitudinal;
  // The design period is trunc(DesignLife x 12) months: without a whole month there is no
  // year to analyse.
  if (DesignPeriodOf(input).DesignMonths < 1) {
    return refusals.Refuse(lines.Group[3],
                           "DesignLife must hold at least one whole month (DesignLife x 12 of 1 "
                           "or more), found " +
                               Refusals::Found(input.DesignLife));
  }
  if (!refusals.Positive(lines.Group[3], "ModulusOfRupture", input.ModulusOfRupture)) {
    return false;
  }
  const float designRupture = DesignRuptureOf(input);
  if (!(designRupture > 0.0f)) {
    return refusals.Refuse(lines.Group[3],
                           "the design modulus of rupture (ModulusOfRupture - RuptureVariation x "
                           "ModulusOfRupture x 1.03 / 100) must be above 0, found " +
                               Refusals::Found(designRupture));
  }
  if (!refusals.Positive(lines.Group[14], "SlabModulus", input.SlabModulus) ||
      !refusals.Positive(lines.Group[16], "SubgradeModulus", input.SubgradeModulus)) {
    return false;
  }
  if (!(1.0f - input.PoissonRatio * input.PoissonRatio > 0.0f)) {
    return refusals.Refuse(lines.Group[16], "PoissonRatio must lie between -1 and 1, found " +
                                                Refusals::Found(input.PoissonRatio));
  }
  for (int c = 1; c <= input.SlabCaseCount; ++c) {
    const size_t ci = static_cast<size_t>(c);
    const std::string ofCase = " of slab case " + std::to_string(c);
    if (!refusals.Positive(lines.SlabCase[ci], "SlabThickness" + ofCase, input.SlabThickness[ci]) ||
        !refusals.Positive(lines.SlabCase[ci], "SlabLength" + ofCase, input.SlabLength[ci])) {
      return false;
    }
  }
  if (!CheckLevels(input, lines, longitudinal, refusals)) {
    return false;
  }
  if (AnalysisKindOf(input) == AnalysisKind::Monthly &&
      !CheckMonthly(input, lines, analysis, refusals)) {
    return false;
  }
  if (!CheckStiffnessRadii(input, lines, analysis, refusals)) {
    return false;
  }
  if (!longitudinal &&
      (!CheckLoadRadii(input, lines, refusals) || !CheckFaulting(input, lines, refusals))) {
    return false;
  }
  return true;
}

}  // namespace engine
