// The shared joint faulting terms: single-precision values, each formula evaluated in double
// and rounded once, when its result is stored.
#include "models/faulting.h"

#include <algorithm>
#include <cmath>

// Single-precision operands and constants are widened to double on purpose: each formula is
// evaluated in double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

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
  return static_cast<float>(
      0.04546f + 0.05115f * double{base.Granular} + 0.007279f * double{base.CementTreated} +
      0.003183f * double{base.AsphaltTreated} - 0.003714f * double{base.OpenGraded} -
      0.006441f * double{base.LeanConcrete});
}

float JointOpening(float restraint, float L, float alpha, float temperatureRange) {
  return static_cast<float>(double{restraint} * L *
                            (double{alpha} * temperatureRange / 2.0f + 0.00015f));
}

float CornerDeflection(float l, float k) {
  return static_cast<float>((1.1f - 7.018957f / double{l}) * 9000.0f / (double{k} * l * l));
}

float MaxDowelBearingStress(float d, float Es, float K, float z, float l) {
  // The dowels within one radius of the wheel share its shear, each by its distance.
  const int32_t count = static_cast<int32_t>(double{l} / DowelSpacing + 1.0f);
  auto weight = [l](int32_t i) {
    return std::max(0.0f, static_cast<float>((double{l} - (i - 1) * DowelSpacing) / l));
  };
  float total = 0.0f;
  for (int32_t i = 1; i <= count; ++i) {
    total += weight(i);
  }
  const double inertia = static_cast<float>(3.14159f / 4.0f * std::pow(double{d} / 2.0f, 4));
  const double beta =
      static_cast<float>(std::pow(double{K} * d / (4.0f * double{Es} * inertia), 0.25f));
  float largest = 0.0f;
  for (int32_t i = 1; i <= count; ++i) {
    const double shear = static_cast<float>(DowelGroupShear * double{weight(i)} / total);
    const float bearing = static_cast<float>(double{K} * (2.0f + beta * z) * shear /
                                             (4.0f * beta * beta * beta * Es * inertia));
    largest = std::max(largest, bearing);
  }
  return largest;
}

}  // namespace models
