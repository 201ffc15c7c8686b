// Spalling, faulting and serviceability regressions of the transverse analysis.
#include "engine/faulting_model.h"

#include <algorithm>
#include <cmath>

#include "engine/stress_model.h"
#include "models/faulting.h"

namespace engine {

namespace {

float Flag(int32_t value) { return static_cast<float>(value); }

}  // namespace

// The flags multiply their coefficients, so they must be 0 or 1; another value would scale its
// term instead of switching it.
float SpallingRate(const models::EngineInput& input) {
  return 0.1373f + 0.3415f * Flag(input.DCracking) - 0.02f * Flag(input.LiquidSealant) -
         0.15f * Flag(input.PreformedSeal) - 0.189f * Flag(input.Doweled) +
         0.000227f * input.FreezingIndex;
}

// The 0.01 keeps the denominator above 0 however far the exponential decays.
float SpalledPercent(float rate, float year) {
  return 1.0f / (8.068f * std::exp(-year * rate) + 0.01f);
}

// The factor 0.01 undoes the percent: 0.142 percent of 440 joints is about 0.625 joints.
float SpalledJoints(float rate, float year, float jointsPerMile) {
  return SpalledPercent(rate, year) * jointsPerMile * 0.01f;
}

int32_t SpalledJointsPerMile(float spalledJoints) {
  return static_cast<int32_t>(spalledJoints + 0.5f);
}

// Callers must pass the traffic again for each year when joints are undoweled, since erosion grows
// with it; the doweled result can be reused across years.
float FaultingCoefficient(const models::EngineInput& input, float cumulativeEsal, float k, float L,
                          float h) {
  const float l = StiffnessRadius(input, h, k);
  const float shoulder = input.ShoulderType == 1 ? 0.0f : 1.0f;
  // One lookup supplies both the restraint in the joint opening and the erosion factor, which
  // keeps the two on the same base type.
  const models::BaseIndicators base =
      models::BaseIndicatorsOf(input.BaseType, models::EngineBaseRules);
  const float z =
      models::JointOpening(base.Restraint, L, input.ThermalCoefficient, input.TemperatureRange);

  if (input.Doweled == 0) {
    const float w = models::CornerDeflection(l, k);
    // Zero traffic makes this 0, which leaves climate, opening, deflection and the flag terms.
    const float erosion =
        10.0f * std::pow(cumulativeEsal, 0.2076f) * models::BaseErosionFactor(base);
    return 0.04f * std::pow(input.FreezingIndex / 1000.0f, 1.984f) +
           0.0183f * std::pow(100.0f * z, 0.5585f) + 0.000619f * std::pow(100.0f * w, 1.723f) -
           0.00263f * Flag(input.SubgradeSoil) - 0.00891f * Flag(input.Subdrains) +
           0.00565f * erosion - 0.0077f * shoulder + 0.000038f;
  }
  const float bearing = models::MaxDowelBearingStress(input.DowelDiameter, input.DowelModulus,
                                                      input.DowelSupportModulus, z, l) *
                        0.001f;
  return 56.0f * std::pow(k, -1.809f) + 0.003f * bearing * bearing - 0.0074f * shoulder;
}

// Must see the same Doweled value that produced the coefficient, because the exponent belongs to
// that regression.
float FaultPerJoint(const models::EngineInput& input, float coefficient, float cumulativeEsal) {
  if (input.Doweled == 0) {
    return coefficient * std::pow(cumulativeEsal, 0.25f);
  }
  return coefficient * std::pow(cumulativeEsal, 0.5f);
}

float Psr(float faultPerJoint, float jointsPerMile, float year, float crackedPercent,
          float spalledJoints) {
  // Percent cracked becomes slabs per mile, counting one slab to a joint: 10 percent of 440 is 44
  // slabs, which cost 0.0792.
  const float crackedSlabs = crackedPercent * jointsPerMile * 0.01f;
  return 4.463f - 0.01f * faultPerJoint * jointsPerMile - 0.0365f * year - 0.0018f * crackedSlabs -
         0.00195f * spalledJoints;
}

}  // namespace engine
