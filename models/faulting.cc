// The shared joint faulting terms, in single precision throughout.
#include "models/faulting.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

constexpr float DowelSpacing = 12.0f;       // inches
constexpr float DowelGroupShear = 4050.0f;  // pounds shared by the dowels under a wheel

float Indicator(bool condition) { return condition ? 1.0f : 0.0f; }

}  // namespace

BaseIndicators BaseIndicatorsOf(int32_t baseType, const BaseCodeRules& rules) {
  const bool known = baseType >= 1 && baseType <= 6;
  BaseIndicators b;
  b.Granular = Indicator(baseType == 1);
  b.AsphaltTreated = Indicator(baseType == 2);
  b.CementTreated = Indicator(baseType == 3 || baseType == 4);
  b.LeanConcrete = Indicator(baseType == 5);
  // Both readings count code 6 as open graded, so the rules change this flag only for codes below
  // 1 or above 6: code 7 gives 1 under EngineBaseRules and 0 under JointAnalysisBaseRules.
  b.OpenGraded =
      Indicator(rules.OpenGradedOutsideKnownCodes ? baseType < 1 || baseType > 5 : baseType == 6);
  b.Restraint = baseType == 1 ? 0.8f : known ? 0.65f : rules.UnknownCodeRestraint;
  return b;
}

float BaseErosionFactor(const BaseIndicators& base) {
  return 0.04546f + 0.05115f * base.Granular + 0.007279f * base.CementTreated +
         0.003183f * base.AsphaltTreated - 0.003714f * base.OpenGraded -
         0.006441f * base.LeanConcrete;
}

float JointOpening(float restraint, float L, float alpha, float temperatureRange) {
  return restraint * L * (alpha * temperatureRange / 2.0f + 0.00015f);
}

float CornerDeflection(float l, float k) { return (1.1f - 7.018957f / l) * 9000.0f / (k * l * l); }

float MaxDowelBearingStress(float d, float Es, float K, float z, float l) {
  // The dowels within one radius of the wheel share its shear, each by its distance.
  const int32_t count = static_cast<int32_t>(l / DowelSpacing + 1.0f);
  auto weight = [l](int32_t i) {
    // Dowel 1 stands at the wheel with weight 1, and the weight falls linearly to 0 at distance l.
    // For l = 27.654 the count is 3 and the weights are 1, 0.566 and 0.132, so dowel 1 carries
    // 4050 / 1.698, about 2385 pounds.
    return std::max(0.0f, (l - static_cast<float>(i - 1) * DowelSpacing) / l);
  };
  // The sum must be complete before any share is taken. With l above 0 it includes weight(1) = 1,
  // so the division below never meets a zero.
  float total = 0.0f;
  for (int32_t i = 1; i <= count; ++i) {
    total += weight(i);
  }
  const float half = d / 2.0f;
  // Second moment of area of a solid round bar, pi / 4 times the radius to the fourth power: about
  // 0.1198 for d = 1.25.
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

}  // namespace models
