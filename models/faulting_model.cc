// Spalling, faulting and serviceability regressions of the transverse analysis, each
// evaluated in double and rounded to single precision once, when stored.
#include "models/faulting_model.h"

#include <algorithm>
#include <cmath>

#include "models/faulting.h"
#include "models/stress_model.h"

// Single-precision operands and constants are widened to double on purpose: each formula is
// evaluated in double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace engine {

namespace {

// Takes a 0/1 input flag to double, so that its product with a single-precision constant is formed
// in double. A flag of 0 drops its term and a flag of 1 counts the constant once.
double Flag(int32_t value) { return value; }

}  // namespace

float SpallingRate(const models::EngineInput& input) {
  return static_cast<float>(0.1373f + 0.3415f * Flag(input.DCracking) -
                            0.02f * Flag(input.LiquidSealant) - 0.15f * Flag(input.PreformedSeal) -
                            0.189f * Flag(input.Doweled) + 0.000227f * double{input.FreezingIndex});
}

float SpalledPercent(float rate, float year) {
  // At year 0 the exponential is 1, so the result is 1 / 8.078 = 0.124. With a positive rate the
  // exponential dies out and 1 / 0.01 = 100 is the ceiling.
  return static_cast<float>(1.0f / (8.068f * std::exp(-double{year} * rate) + 0.01f));
}

float SpalledJoints(float rate, float year, float jointsPerMile) {
  return static_cast<float>(double{SpalledPercent(rate, year)} * jointsPerMile * 0.01f);
}

int32_t SpalledJointsPerMile(float spalledJoints) {
  // The conversion truncates, so the added half rounds a non-negative count to the nearest whole
  // joint: 12.4 gives 12 and 12.5 gives 13.
  return static_cast<int32_t>(double{spalledJoints} + 0.5f);
}

float FaultingCoefficient(const models::EngineInput& input, float cumulativeEsal, float k, float L,
                          float h) {
  const float l = StiffnessRadius(input, h, k);
  const double shoulder = input.ShoulderType == 1 ? 0.0 : 1.0;
  const models::BaseIndicators base =
      models::BaseIndicatorsOf(input.BaseType, models::EngineBaseRules);
  const float z =
      models::JointOpening(base.Restraint, L, input.ThermalCoefficient, input.TemperatureRange);

  if (input.Doweled == 0) {
    const double w = models::CornerDeflection(l, k);
    // Erosion carries its own power of the ESALs, so an undoweled coefficient holds only for the
    // cumulativeEsal it was computed with.
    const double erosion = static_cast<float>(10.0f * std::pow(double{cumulativeEsal}, 0.2076f) *
                                              models::BaseErosionFactor(base));
    return static_cast<float>(
        0.04f * std::pow(double{input.FreezingIndex} / 1000.0f, 1.984f) +
        0.0183f * std::pow(100.0f * double{z}, 0.5585f) + 0.000619f * std::pow(100.0f * w, 1.723f) -
        0.00263f * Flag(input.SubgradeSoil) - 0.00891f * Flag(input.Subdrains) +
        0.00565f * erosion - 0.0077f * shoulder + 0.000038f);
  }
  // The factor 0.001 turns psi into ksi before the squaring below: 2000 psi becomes 2 and adds
  // 0.003 * 4 = 0.012.
  const double bearing = models::MaxDowelBearingStress(input.DowelDiameter, input.DowelModulus,
                                                       input.DowelSupportModulus, z, l) *
                         0.001f;
  return static_cast<float>(56.0f * std::pow(double{k}, -1.809f) + 0.003f * bearing * bearing -
                            0.0074f * shoulder);
}

// The Doweled test must stay the same as in FaultingCoefficient, whose two regressions belong to
// these two powers. At 16 million ESALs the coefficient is multiplied by 2 undoweled and by 4
// doweled.
float FaultPerJoint(const models::EngineInput& input, float coefficient, float cumulativeEsal) {
  if (input.Doweled == 0) {
    return static_cast<float>(coefficient * std::pow(double{cumulativeEsal}, 0.25f));
  }
  return static_cast<float>(coefficient * std::pow(double{cumulativeEsal}, 0.5f));
}

float Psr(float faultPerJoint, float jointsPerMile, float year, float crackedPercent,
          float spalledJoints) {
  // Each joint stands for one slab: 10 percent cracked at 440 joints per mile is 44 slabs, which
  // takes 0.0018 * 44 = 0.079 off the rating.
  const double crackedSlabs = static_cast<float>(double{crackedPercent} * jointsPerMile * 0.01f);
  return static_cast<float>(4.463f - 0.01f * double{faultPerJoint} * jointsPerMile -
                            0.0365f * double{year} - 0.0018f * crackedSlabs -
                            0.00195f * double{spalledJoints});
}

}  // namespace engine
