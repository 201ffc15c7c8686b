// Spalling, faulting and serviceability regressions of the transverse analysis.
#include "engine/faulting.h"

#include <algorithm>
#include <cmath>

#include "engine/stress_model.h"

namespace engine {

namespace {

constexpr float DowelSpacing = 12.0f;       // inches
constexpr float DowelGroupShear = 4050.0f;  // pounds shared by the dowels under a wheel

float Flag(int32_t value) { return static_cast<float>(value); }

}  // namespace

float SpallingRate(const EngineInput& input) {
  return 0.1373f + 0.3415f * Flag(input.DCracking) - 0.02f * Flag(input.LiquidSealant) -
         0.15f * Flag(input.PreformedSeal) - 0.189f * Flag(input.Doweled) +
         0.000227f * input.FreezingIndex;
}

// S-curve in percent: 1 / 8.078 = 0.124 at year 0, and near 1 / 0.01 = 100 once a positive rate
// has worn the exponential away.
float SpalledPercent(float rate, float year) {
  return 1.0f / (8.068f * std::exp(-year * rate) + 0.01f);
}

float SpalledJoints(float rate, float year, float jointsPerMile) {
  return SpalledPercent(rate, year) * jointsPerMile * 0.01f;
}

// Adding a half before the cast truncates rounds halves up, which holds for counts of 0 or more.
int32_t SpalledJointsPerMile(float spalledJoints) {
  return static_cast<int32_t>(spalledJoints + 0.5f);
}

float JointOpening(float friction, float L, float alpha, float temperatureRange) {
  return friction * L * (alpha * temperatureRange / 2.0f + 0.00015f);
}

// Turns negative when l is below 7.018957 / 1.1 = 6.381, and the fractional power taken of it in
// FaultingCoefficient would then be NaN.
float CornerDeflection(float l, float k) { return (1.1f - 7.018957f / l) * 9000.0f / (k * l * l); }

float MaxDowelBearingStress(float d, float Es, float K, float z, float l) {
  // The dowels within one radius of the wheel share its shear, each by its distance.
  const int32_t count = static_cast<int32_t>(l / DowelSpacing + 1.0f);
  // Falls linearly from 1 at the wheel to 0 at distance l. With l = 30 there are 3 dowels weighing
  // 1, 0.6 and 0.2, so the first carries 4050 / 1.8 = 2250 pounds.
  auto weight = [l](int32_t i) {
    return std::max(0.0f, (l - static_cast<float>(i - 1) * DowelSpacing) / l);
  };
  float total = 0.0f;
  for (int32_t i = 1; i <= count; ++i) {
    total += weight(i);
  }
  const float half = d / 2.0f;
  const float inertia = 3.14159f / 4.0f * half * half * half * half;
  const float beta = std::pow(K * d / (4.0f * Es * inertia), 0.25f);
  float largest = 0.0f;
  for (int32_t i = 1; i <= count; ++i) {
    const float shear = DowelGroupShear * weight(i) / total;
    const float bearing =
        K * (2.0f + beta * z) * shear / (4.0f * beta * beta * beta * Es * inertia);
    largest = std::max(largest, bearing);
  }
  return largest;
}

// Doweled and undoweled joints have separate regressions; only the undoweled one reads
// cumulativeEsal, through the erosion term.
float FaultingCoefficient(const EngineInput& input, float cumulativeEsal, float k, float L,
                          float h) {
  const float l = StiffnessRadius(input, h, k);
  const float shoulder = input.ShoulderType == 1 ? 0.0f : 1.0f;
  const int32_t base = input.BaseType;
  const float granular = base == 1 ? 1.0f : 0.0f;
  const float asphalt = base == 2 ? 1.0f : 0.0f;
  const float cement = base == 3 || base == 4 ? 1.0f : 0.0f;
  const float lean = base == 5 ? 1.0f : 0.0f;
  // Catches the codes the other four leave out, so exactly one of the five indicators is 1.
  const float open = base < 1 || base > 5 ? 1.0f : 0.0f;
  const float friction = base == 1 ? 0.8f : 0.65f;
  const float z = JointOpening(friction, L, input.ThermalCoefficient, input.TemperatureRange);

  if (input.Doweled == 0) {
    const float w = CornerDeflection(l, k);
    const float erosion = 10.0f * std::pow(cumulativeEsal, 0.2076f) *
                          (0.04546f + 0.05115f * granular + 0.007279f * cement +
                           0.003183f * asphalt - 0.003714f * open - 0.006441f * lean);
    // The fractional powers need a freezing index, opening and deflection that are not negative.
    return 0.04f * std::pow(input.FreezingIndex / 1000.0f, 1.984f) +
           0.0183f * std::pow(100.0f * z, 0.5585f) + 0.000619f * std::pow(100.0f * w, 1.723f) -
           0.00263f * Flag(input.SubgradeSoil) - 0.00891f * Flag(input.Subdrains) +
           0.00565f * erosion - 0.0077f * shoulder + 0.000038f;
  }
  // Scaled to thousands because the regression squares it: 2000 becomes 2 and adds 0.003 x 4 =
  // 0.012.
  const float bearing = MaxDowelBearingStress(input.DowelDiameter, input.DowelModulus,
                                              input.DowelSupportModulus, z, l) *
                        0.001f;
  return 56.0f * std::pow(k, -1.809f) + 0.003f * bearing * bearing - 0.0074f * shoulder;
}

// Traffic of 16 multiplies the coefficient by 2 without dowels and by 4 with them; no traffic
// gives no fault.
float FaultPerJoint(const EngineInput& input, float coefficient, float cumulativeEsal) {
  if (input.Doweled == 0) {
    return coefficient * std::pow(cumulativeEsal, 0.25f);
  }
  return coefficient * std::pow(cumulativeEsal, 0.5f);
}

// The result is not clamped, so heavy distress can take it below 0.
float Psr(float faultPerJoint, float jointsPerMile, float year, float crackedPercent,
          float spalledJoints) {
  const float crackedSlabs = crackedPercent * jointsPerMile * 0.01f;
  return 4.463f - 0.01f * faultPerJoint * jointsPerMile - 0.0365f * year - 0.0018f * crackedSlabs -
         0.00195f * spalledJoints;
}

}  // namespace engine
