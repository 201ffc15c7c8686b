// The joint analysis faulting model, in single precision throughout.
#include "models/joint_faulting.h"

#include <algorithm>
#include <cmath>

#include "models/faulting.h"
#include "models/stress_functions.h"

namespace models {
namespace {

// Any shoulder but a bituminous one carries part of the joint load.
float ShoulderTerm(const models::EngineInput& values) {
  return values.ShoulderType == 1 ? 0.0f : 1.0f;
}

// The k term shared by all dowel expressions.
float SupportTerm(float k) { return 56.0f * std::pow(k, -1.809f); }

// True when `cumulative`, below 0, shows as 0 in the listing: the listing adds half a unit
// of its last decimal to the magnitude, in double precision, and cuts the rest.
bool ListedAsZero(float cumulative) {
  const double unit = std::pow(10.0, -FaultingEsalDecimals);
  return std::fabs(static_cast<double>(cumulative)) + unit / 2.0 < unit;
}

bool AllFinite(const std::array<float, 4>& c) {
  return std::all_of(c.begin(), c.end(), [](float x) { return std::isfinite(x); });
}

}  // namespace

JointGeometry JointFaultingGeometry(const models::EngineInput& values) {
  const float e = values.SlabModulus;
  const float h = values.SlabThickness[1];
  const float mu = values.PoissonRatio;
  const float k = values.SubgradeModulus;
  JointGeometry g;
  g.StiffnessRadius = models::RelativeStiffnessRadius(e, h, mu, k);
  // The joint opening and corner deflection are the engine's; only the base code rules
  // differ (no restraint for a code the model does not know, only code 6 open graded).
  g.JointOpening = models::JointOpening(
      models::BaseIndicatorsOf(values.BaseType, models::JointAnalysisBaseRules).Restraint,
      values.SlabLength[1], values.ThermalCoefficient, values.TemperatureRange);
  g.CornerDeflection = models::CornerDeflection(g.StiffnessRadius, k);
  return g;
}

// The shared terms (base indicators, joint opening, corner deflection, dowel bearing stress)
// come from models/faulting. What differs from the engine's regression: the base code
// rules (JointAnalysisBaseRules), the deflection exponent 1.7229 (the engine's 1.723), the
// doweled coefficient held at 0 or above, the undoweled faulting as the larger of the
// pumping term and the fixed 1-in. dowel term, and the erosion term taken per year from
// c(2) rather than inside the coefficient.
std::array<float, 4> JointFaultingCoefficients(const models::EngineInput& values,
                                               const JointGeometry& geometry) {
  const float l = geometry.StiffnessRadius;
  const float z = geometry.JointOpening;
  const float k = values.SubgradeModulus;
  const float nb = ShoulderTerm(values);
  std::array<float, 4> c{};
  if (values.Doweled == 1) {
    for (size_t dia = 0; dia < FaultingDowelDiameters.size(); ++dia) {
      // As many dowels as fall within l, whatever their number.
      const float stress = models::MaxDowelBearingStress(
          FaultingDowelDiameters[dia], values.DowelModulus, values.DowelSupportModulus, z, l);
      const float coefficient =
          0.003f * std::pow(stress / 1000.0f, 2.0f) + SupportTerm(k) - 0.0074f * nb;
      c[dia] = std::max(0.0f, coefficient);
    }
    return c;
  }
  c[1] = models::BaseErosionFactor(
      models::BaseIndicatorsOf(values.BaseType, models::JointAnalysisBaseRules));
  c[0] = 0.0183f * std::pow(100.0f * z, 0.5585f) +
         0.000619f * std::pow(100.0f * geometry.CornerDeflection, 1.7229f) +
         0.04f * std::pow(values.FreezingIndex / 1000.0f, 1.984f) - 0.0077f * nb -
         0.00263f * static_cast<float>(values.SubgradeSoil) -
         0.00891f * static_cast<float>(values.Subdrains) + 0.000038f;
  // A 1-in dowel of fixed steel (Es 29000000, K 1500000) with its load share taken from l.
  const float inertia1 = 0.7853975f * std::pow(0.5f, 4.0f);
  const float beta1 =
      static_cast<float>(std::pow(1500000.0 / static_cast<double>(116000000.0f * inertia1), 0.25));
  const float load1 = 97200.0f / (l + 12.0f);
  const float stress1 =
      1500000.0f * load1 * (2.0f + beta1 * z) / (116000000.0f * inertia1 * beta1 * beta1 * beta1);
  c[2] = 0.003f * std::pow(stress1 / 1000.0f, 2.0f) + SupportTerm(k) - 0.0074f * nb;
  return c;
}

FaultingResult FaultingAnalysis(const FaultingInputs& inputs) {
  FaultingResult result;
  const models::EngineInput& v = inputs.Values;
  result.Doweled = v.Doweled == 1;
  result.Geometry = JointFaultingGeometry(v);
  const float l = result.Geometry.StiffnessRadius;
  if (!std::isfinite(l) || l <= 0.0f) {
    result.Error = "No faulting: radius of relative stiffness undefined (check E, h, mu and k).";
    return result;
  }
  result.Coefficients = JointFaultingCoefficients(v, result.Geometry);
  if (!AllFinite(result.Coefficients) || !std::isfinite(result.Geometry.CornerDeflection)) {
    result.Error = "No faulting: these inputs lie outside their bounds.";
    return result;
  }
  const float life = std::nearbyint(v.DesignLife);
  const int years =
      life >= 1.0f ? static_cast<int>(std::min(life, static_cast<float>(models::MaxDesignYears)))
                   : 0;
  const float e1 = inputs.EsalFirstYear;
  const float en = inputs.EsalLastYear;
  const std::array<float, 4>& c = result.Coefficients;
  float cumulative = 0.0f;
  bool cautioned = false;
  for (int i = 1; i <= years; ++i) {
    const float yearIndex = static_cast<float>(i);
    // The growth divisor is 20 for every design life.
    cumulative = cumulative + e1 + (en - e1) * yearIndex / 20.0f;
    // The year's traffic as the formulas take it; a sum that is exactly 0 can come out a
    // hair below it.
    float traffic = cumulative;
    if (!(cumulative >= 0.0f)) {
      if (!ListedAsZero(cumulative)) {
        result.NegativeTrafficYear = i;
        break;
      }
      traffic = 0.0f;
    }
    FaultingYear row;
    row.Year = i;
    row.CumulativeEsal = traffic;
    if (traffic > FaultingReliableEsal && !cautioned) {
      row.CautionBefore = true;
      cautioned = true;
    }
    if (result.Doweled) {
      for (size_t d = 0; d < c.size(); ++d) {
        row.Faulting[d] = c[d] * std::pow(traffic, 0.5f);
      }
    } else {
      const float erosion = 10.0f * c[1] * std::pow(traffic, 0.2076f);
      const float pumping = std::pow(traffic, 0.25f) * (0.00565f * erosion + c[0]);
      const float dowelLike = c[2] * std::pow(traffic, 0.5f);
      row.Faulting[0] = std::max(pumping, dowelLike);
    }
    result.Years.push_back(row);
  }
  return result;
}

}  // namespace models
