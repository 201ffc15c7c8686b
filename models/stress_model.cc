// The engine's stresses. The edge stress chain is the shared one with the engine's
// single-precision constants; the position and curling regressions of the longitudinal
// analysis are fitted sums, kept term by term in the order they were fitted. As everywhere
// in the engine, each formula is evaluated in double from its single-precision operands and
// constants and rounded to single precision once, when its result is stored.
#include "models/stress_model.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "models/single_powers.h"
#include "models/stress_functions.h"

// Single-precision operands and constants are widened to double on purpose: that is how
// each formula is evaluated here.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace engine {

namespace {

constexpr float MaxPositionRatio = 0.5f;  // a / l is capped here in the position factors
constexpr int32_t TandemGeometry = 2;

// The lanes pass between inlined functions only, never across a call, so that their passing
// differs with the vector width (what the compiler warns of) does not matter.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// PositionLanes floats side by side; the compiler runs each operation on them as one vector
// operation, or two halves where the registers are narrower.
typedef float FloatLanes __attribute__((vector_size(PositionLanes * sizeof(float))));
// The same lanes in double precision, where the regressions are summed.
typedef double DoubleLanes __attribute__((vector_size(PositionLanes * sizeof(double))));

[[gnu::always_inline]] inline FloatLanes LanesOf(const float* values) {
  FloatLanes lanes;
  std::memcpy(&lanes, values, sizeof lanes);
  return lanes;
}

[[gnu::always_inline]] inline void StoreLanes(FloatLanes lanes, float* values) {
  std::memcpy(values, &lanes, sizeof lanes);
}

[[gnu::always_inline]] inline DoubleLanes WideLanesOf(const float* values) {
  return __builtin_convertvector(LanesOf(values), DoubleLanes);
}

// Rounds a sum to single precision, lane by lane or alone.
[[gnu::always_inline]] inline FloatLanes Rounded(DoubleLanes lanes) {
  return __builtin_convertvector(lanes, FloatLanes);
}
[[gnu::always_inline]] inline float Rounded(double value) { return static_cast<float>(value); }

void AssertGeometry([[maybe_unused]] int32_t g) { assert(g >= 0 && g < models::AxleTypes); }

}  // namespace

float StiffnessRadius(const models::EngineInput& input, float h, float k) {
  return models::RelativeStiffnessRadius(input.SlabModulus, h, input.PoissonRatio, k);
}

float EquivalentLoadRadius(const models::EngineInput& input, float P, float p, int32_t g, float l) {
  AssertGeometry(g);
  return models::EquivalentLoadRadius(g, P, p, input.DualSpacing[g], input.LongitudinalSpacing[g],
                                      l, models::EngineConstants);
}

SlabFoundation SlabFoundationOf(const models::EngineInput& input, float h, float k) {
  SlabFoundation foundation;
  foundation.h = h;
  foundation.k = k;
  foundation.l = StiffnessRadius(input, h, k);
  foundation.Layers =
      models::LayerSystemOf(input.LayerSystem, h, input.BaseThickness, input.SlabModulus,
                            input.BaseModulus, input.PoissonRatio, k);
  return foundation;
}

float SlabEdgeStress(const models::EngineInput& input, const SlabFoundation& foundation, float P,
                     float a, float L, int32_t g) {
  AssertGeometry(g);
  const float E = input.SlabModulus;
  const float mu = input.PoissonRatio;
  const float h = foundation.h;
  const float k = foundation.k;
  const float l = foundation.l;
  const float sigma1 = models::EdgeStress(P, h, E, mu, k, a, l);
  const float s2 = models::TwoLayerStress(foundation.Layers, P, h, E, mu, k, a, sigma1);
  const float spacing =
      models::WheelSpacingFactor(input.TransverseSpacing[g], a, l, models::EngineConstants);
  float s = static_cast<float>((1.0f + static_cast<double>(spacing)) * s2);
  s = s * models::SlabSizeFactor(L, a, l);
  if (input.ShoulderType == 2) {
    s = s * models::TiedShoulderFactor(input.AggInterlockStiffness, a, l);
  }
  return s;
}

float SlabEdgeStress(const models::EngineInput& input, float P, float k, float a, float L, float h,
                     int32_t g) {
  return SlabEdgeStress(input, SlabFoundationOf(input, h, k), P, a, L, g);
}

float EdgeDistanceFactor(float d, float a, float l) {
  // The second-wheel regression, applied to the outer wheel's distance from the edge.
  return std::min(models::WheelSpacingFactor(d, a, l, models::EngineConstants), 1.0f);
}

float CurlingStress(const models::EngineInput& input, float k, float dT, float l, float L) {
  return models::CurlingStress(input.SlabModulus, input.ThermalCoefficient, dT, k, L, l,
                               models::EngineConstants);
}

float TireEdgeStress(const models::EngineInput& input, float Pt, float k, float a, float h) {
  const float l = StiffnessRadius(input, h, k);
  // The edge formula with the whole tire load Pt on the edge and the tire's own r = a / l.
  const double r = a / l;
  const double mu = input.PoissonRatio;
  const double E = input.SlabModulus;
  const double t = h;
  const double ad = a;
  float sigma = static_cast<float>(
      3.0f * (1.0f + mu) * Pt / (models::Pi * (3.0f + mu) * t * t) *
      (std::log(E * t * t * t / (100.0f * double{k} * ad * ad * ad * ad)) + 1.84f -
       4.0f * mu / 3.0f + (1.0f - mu) / 2.0f + 1.18f * (1.0f + 2.0f * mu) * r));
  if (input.ShoulderType == 3) {
    sigma = sigma * models::WidenedLaneFactor(input.WidenedLaneWidth, a, l);
  }
  return sigma;
}

float PositionFactorA(float S, float x, float y, float a, float l, int32_t g) {
  return PositionFactorA(S, TirePositionOf(x, y, l, g), TireRatiosOf(a, l), g);
}

float PositionFactorB(float S, float x, float y, float a, float l, int32_t g) {
  return PositionFactorB(S, TirePositionOf(x, y, l, g), TireRatiosOf(a, l), g);
}

TireRatios TireRatiosOf(float a, float l) {
  TireRatios ratios;
  ratios.Plain = a / l;
  ratios.Capped = std::min(a / l, MaxPositionRatio);
  ratios.LogCapped = static_cast<float>(std::log10(static_cast<double>(ratios.Capped)));
  return ratios;
}

TirePosition TirePositionOf(float x, float y, float l, int32_t g) {
  TirePosition at;
  at.X = x;
  at.Y = y;
  at.U1 = x / l;
  at.U2 = y / l;
  if (g != TandemGeometry && !(y > 0.0f)) {
    at.ExpU2 = static_cast<float>(std::exp(static_cast<double>(at.U2)));
  }
  return at;
}

namespace {

// The regressions term by term in double precision, shared by the functions of one
// position (T double) and those of many (T DoubleLanes, each operation the same on every
// lane and in the same order): r the capped a / l, lr its log10, u1 = x / l, u2 = y / l,
// w = log10 u2, all single-precision values.
template <typename T>
[[gnu::always_inline]] inline T TandemFactorA(double S, double r, T u1, T w) {
  return -1.669f + 6.831f * r + 2.397f * u1 - 1.023f * u1 * u1 + 0.092f * u1 * u1 * u1 + 2.26f * w +
         12.342f * w * w + 6.412f * w * w * w + 0.21f * S * w + 0.141f * S * w * w -
         0.017f * S * S * u1 - 3.787f * r * u1 + 1.462f * r * u1 * u1 - 42.479f * r * w -
         56.034f * r * w * w + 64.845f * r * r * w + 0.084f * w * u1 + 0.212f * S * r * w * u1;
}

template <typename T>
[[gnu::always_inline]] inline T SingleFactorA(double S, double r, T u1, T u2) {
  return 0.652f + 2.13f * r + 0.504f * u1 - 0.15f * u1 * u1 + 0.017f * u1 * u1 * u1 - 3.6f * u2 +
         3.92f * u2 * u2 - 1.41f * u2 * u2 * u2 - 0.092f * S * r - 0.024f * S * u1 +
         0.007f * S * u1 * u1 + 0.103f * S * u2 * u2 - 0.016f * S * S * u2 - 1.81f * r * u2 * u2 -
         0.04f * u1 * u1 * u2 - 0.021f * S * u1 * u2;
}

template <typename T>
[[gnu::always_inline]] inline T TandemFactorB(double S, double r, T u1, T u2) {
  return 1.826f - 0.0226f * S * S - 24.639f * r + 79.078f * r * r + 1.788f * u1 - 0.721f * u1 * u1 +
         5.751f * u2 + 4.822f * u2 * u2 + 2.234f * u2 * u2 * u2 + 0.292f * S * r * r -
         0.0158f * S * u1 - 0.03f * S * S * u2 - 0.6467f * r * u1 - 45.257f * r * u2 +
         146.559f * r * r * u2 + 2.339f * u1 * u2 - 1.143f * u1 * u1 * u2;
}

template <typename T>
[[gnu::always_inline]] inline T SingleFactorB(double S, double lr, T u1, T u2) {
  return -0.312f - 0.0514f * S - 0.499f * lr + 0.452f * u1 - 0.391f * u1 * u1 +
         0.094f * u1 * u1 * u1 + 1.311f * u2 * u2 * u2 - 0.022f * S * lr - 0.0036f * S * u1 * u1 -
         0.014f * S * S * u2 - 1.414f * lr * u1 + 0.287f * lr * u1 * u1 - 2.232f * lr * u2 -
         2.824f * lr * u2 * u2 - 0.795f * lr * lr * u1 + 0.2395f * u1 * u2 * u2 -
         0.251f * lr * u1 * u2;
}

// The curling regressions of the tandem, of a tire inside the joint reference (y > 0) and
// of one outside it: X the differential's part, p = x / l, q = y / l, s = a / l, e = exp q.
template <typename T>
[[gnu::always_inline]] inline T TandemCurlFactor(double X, T p, T q, double s) {
  return 1.0f - 0.17982f * X + 0.00688746f * X * X - 0.11109f * X * s + 0.0090274f * X * p * p +
         0.016829f * X * q * q + 0.0985f * X * p + 0.12719f * X * q + 0.00575f * X * X * s -
         0.002818f * X * X * p - 0.0047067f * X * X * q - 0.03975f * X * s * p * p -
         0.0596374f * X * s * q * q - 0.32648f * X * s * p - 0.53444f * X * s * q +
         0.85904f * X * s * s * p + 1.07633f * X * s * s * q - 0.0014094f * X * p * q * q +
         0.0302378f * X * p * q + 0.00887547f * X * X * s * q - 0.11961f * X * s * p * q;
}

template <typename T>
[[gnu::always_inline]] inline T InsideCurlFactor(double X, double S, T p, T q, double s) {
  return 1.0f - 0.21672f * X + 0.0086054f * X * X + 0.08778f * X * p + 0.07314f * X * q -
         0.00378753f * X * X * p - 0.00307254f * X * X * q - 0.00695f * X * s * p * p -
         0.06174f * X * s * p + 0.04017f * X * s * s * p + 0.003085f * X * X * s * p -
         0.00037f * S * X * p * q;
}

template <typename T>
[[gnu::always_inline]] inline T OutsideCurlFactor(double X, T p, T e, double s) {
  return 1.0f - 0.20282f * X + 0.00783125f * X * X - 0.06074f * X * e + 0.00479556f * X * X * e +
         0.30499f * X * s + 0.51722f * X * s * s - 0.0283327f * X * X * s - 0.04322f * X * e * s +
         0.10156f * X * e * p - 0.0054192f * X * X * e * p - 0.17229f * X * s * p -
         0.27916f * X * s * s * p + 0.01695646f * X * X * s * p;
}

}  // namespace

float PositionFactorA(float S, const TirePosition& at, const TireRatios& ratios, int32_t g) {
  if (g == TandemGeometry) {
    if (at.Y <= 0.0f) {
      return 1.0f;
    }
    const double w = SingleLogTen(at.U2);
    return Rounded(TandemFactorA(S, ratios.Capped, double{at.U1}, w));
  }
  return Rounded(SingleFactorA(S, ratios.Capped, double{at.U1}, double{at.U2}));
}

float PositionFactorB(float S, const TirePosition& at, const TireRatios& ratios, int32_t g) {
  if (g == TandemGeometry) {
    return Rounded(TandemFactorB(S, ratios.Capped, double{at.U1}, double{at.U2}));
  }
  return Rounded(SingleFactorB(S, ratios.LogCapped, double{at.U1}, double{at.U2}));
}

JointCurlScale JointCurlScaleOf(const models::EngineInput& input, float dT, float l, float L) {
  JointCurlScale scale;
  const double d = dT;
  scale.Sw = static_cast<float>(d * input.SlabModulus * input.ThermalCoefficient *
                                models::BradburyCoefficient(L, l) / 2.0f);
  scale.X = static_cast<float>(d * input.ThermalCoefficient * 100000.0f);
  return scale;
}

float JointCurlStress(const JointCurlScale& scale, float S, const TirePosition& at,
                      const TireRatios& ratios, int32_t g) {
  double factor;
  if (g == TandemGeometry) {
    factor = TandemCurlFactor(scale.X, double{at.U1}, double{at.U2}, ratios.Plain);
  } else if (at.Y > 0.0f) {
    factor = InsideCurlFactor(scale.X, S, double{at.U1}, double{at.U2}, ratios.Plain);
  } else {
    factor = OutsideCurlFactor(scale.X, double{at.U1}, double{at.ExpU2}, ratios.Plain);
  }
  return Rounded(factor) * scale.Sw;
}

// The lane functions: each lane as the function of one position gives it. The regressions
// run on vector registers, the wider AVX-512 or AVX2 ones where the processor has them; every
// operation is the same IEEE double-precision one (no fused multiply-add), in the same order,
// and each sum is rounded to single precision as the function of one position rounds it.

void TirePositionsOf(const float* x, const float* y, float l, int32_t g, bool curling,
                     TirePositions& at) {
  for (size_t b = 0; b < PositionLanes; ++b) {
    at.X[b] = x[b];
    at.Y[b] = y[b];
    at.U1[b] = x[b] / l;
    at.U2[b] = y[b] / l;
  }
  for (size_t b = 0; b < PositionLanes; ++b) {
    at.ExpU2[b] = curling && g != TandemGeometry && !(y[b] > 0.0f)
                      ? static_cast<float>(std::exp(static_cast<double>(at.U2[b])))
                      : 0.0f;
  }
}

__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void PositionFactorsA(
    float S, const TirePositions& at, const TireRatios& ratios, int32_t g, const bool* wanted,
    float* factors) {
  const float r = ratios.Capped;
  if (g == TandemGeometry) {
    float w[PositionLanes];
    for (size_t b = 0; b < PositionLanes; ++b) {
      w[b] = at.Y[b] <= 0.0f || !wanted[b] ? 0.0f : SingleLogTen(at.U2[b]);
    }
    const FloatLanes factor = Rounded(TandemFactorA(S, r, WideLanesOf(at.U1), WideLanesOf(w)));
    StoreLanes(LanesOf(at.Y) <= 0.0f ? FloatLanes{} + 1.0f : factor, factors);
    return;
  }
  StoreLanes(Rounded(SingleFactorA(S, r, WideLanesOf(at.U1), WideLanesOf(at.U2))), factors);
}

__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void PositionFactorsB(
    float S, const TirePositions& at, const TireRatios& ratios, int32_t g, float* factors) {
  if (g == TandemGeometry) {
    StoreLanes(Rounded(TandemFactorB(S, ratios.Capped, WideLanesOf(at.U1), WideLanesOf(at.U2))),
               factors);
    return;
  }
  StoreLanes(Rounded(SingleFactorB(S, ratios.LogCapped, WideLanesOf(at.U1), WideLanesOf(at.U2))),
             factors);
}

__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void JointCurlStresses(
    const JointCurlScale& scale, float S, const TirePositions& at, const TireRatios& ratios,
    int32_t g, float* stresses) {
  const float X = scale.X;
  const float s = ratios.Plain;
  const DoubleLanes p = WideLanesOf(at.U1);
  const DoubleLanes q = WideLanesOf(at.U2);
  if (g == TandemGeometry) {
    StoreLanes(Rounded(TandemCurlFactor(X, p, q, s)) * scale.Sw, stresses);
    return;
  }
  // Each regression only where some lane is on its side of the joint reference.
  bool anyInside = false;
  bool anyOutside = false;
  for (size_t b = 0; b < PositionLanes; ++b) {
    anyInside |= at.Y[b] > 0.0f;
    anyOutside |= !(at.Y[b] > 0.0f);
  }
  FloatLanes inside{};
  FloatLanes outside{};
  if (anyInside) {
    inside = Rounded(InsideCurlFactor(X, S, p, q, s));
  }
  if (anyOutside) {
    outside = Rounded(OutsideCurlFactor(X, p, WideLanesOf(at.ExpU2), s));
  }
  StoreLanes((LanesOf(at.Y) > 0.0f ? inside : outside) * scale.Sw, stresses);
}

float NormalDensity(float z) {
  const double d = z;
  return static_cast<float>(std::exp(-d * d / 2.0f) / std::sqrt(double{6.2832f}));
}

}  // namespace engine
