// The slab edge stress chain. Every input and result is single precision; the formulas
// that hold one of the five precision-dependent constants switch to Real at that term, so
// the stress analysis (double) and the engine (float) run the same code.
#include "models/stress_functions.h"

#include <algorithm>
#include <cmath>

namespace models {

namespace {

// a / l as the wheel, size and shoulder factors take it.
float CappedRatio(float a, float l) { return std::min(a / l, MaxSpacingRatio); }

// Radius factor of a dual-tire group, from the contact radius of one tire.
float DualTireFactor(float a0, float sd, float l) {
  // Regression in three ratios. A large spacing over a stiff layer can push the cubic terms far
  // enough to turn the result negative, and nothing here clamps it. Cases 1 and 2 below both
  // multiply a0 by this factor.
  const float x = sd / a0;
  const float y = a0 / l;
  const float z = sd / l;
  return 0.909f + 0.339485f * x - 0.017881f * x * x + 0.000436f * x * x * x + 0.103946f * y -
         0.045229f * x * x * y - 0.301805f * y * y * y * x + 0.034664f * z * z +
         0.001f * x * x * x * y;
}

}  // namespace

// Serves three different layers: the slab alone, the equivalent slab of thickness he, and the base
// alone with Eb as E. For E 4000000, t 7, mu 0.15 and k 200 the quotient is about 584800, whose
// fourth root is 27.65.
float RelativeStiffnessRadius(float E, float t, float mu, float k) {
  return std::pow(E * t * t * t / (12.0f * (1.0f - mu * mu) * k), 0.25f);
}

template <typename Real>
float EquivalentLoadRadius(int32_t axleType, float P, float p, float sd, float sL, float l,
                           const StressConstants<Real>& constants) {
  switch (axleType) {
    case 0:
      // One tire carries P / 2, so 18000 lb at 100 psi gives sqrt(28.65) = 5.352 in. The other
      // cases divide P by 4, 8 and 12 tires in the same way.
      return std::sqrt(P / (2.0f * Pi * p));
    case 1: {
      const float a0 = std::sqrt(P / (4.0f * Pi * p));
      return DualTireFactor(a0, sd, l) * a0;
    }
    case 2: {
      const float a0 = std::sqrt(P / (8.0f * Pi * p));
      // The dual tires are first merged into one circle a1, and f2 then widens that circle for the
      // second axle. Both logarithms need a1 and sL above 0. With P 18000, p 100, sd 12, sL 48 and
      // l 27.65, a0 = 2.676, a1 is about 5.48 and f2 about 2.97, giving 16.26.
      const float a1 = DualTireFactor(a0, sd, l) * a0;
      const float u = std::log(sL / a1);
      const float v = std::log(a1 / l);
      const float f2 = 2.199479f + 0.74761f * u * v + 0.548071f * u * u - 0.486597f * u * u * v -
                       0.29507f * u * u * u - 0.028116f * v * v * v;
      return f2 * a1;
    }
    case 3: {
      const float a0 = std::sqrt(P / (12.0f * Pi * p));
      const float x = sd / a0;
      const float y = a0 / l;
      const float z = sd / l;
      const float q = sL / a0;
      const float w = sL / l;
      using R = Real;
      // Each group inside a cast is worked out in float and only then widened, so moving a term
      // into or out of a cast changes the rounding of the double version. With Real as float the
      // casts change nothing.
      const float f3 = static_cast<float>(
          static_cast<R>(1.542864f + 0.567442f * q + 5.465697f * y) +
          constants.TridemSquare * static_cast<R>(y * y) - static_cast<R>(0.704714f * z) -
          static_cast<R>(2.61563f * w) + static_cast<R>(0.087538f * q * x) -
          static_cast<R>(0.000359f * x * x * q));
      return f3 * a0;
    }
    default:
      return 0.0f;
  }
}

float EdgeStress(float P, float t, float E, float mu, float k, float a, float l) {
  // The leading 0.5 takes one side of the axle, so callers pass the whole P.
  const float scale = 0.5f * 3.0f * (1.0f + mu) * P / (Pi * (3.0f + mu) * t * t);
  // The radius enters the logarithm as a fourth power, so a negative a still gives a finite result
  // and only the last term changes sign. For the 7 in slab with a = 5.352 the bracket is about
  // 6.79 and the scale 64.0, hence 434.6 psi.
  const float bracket = std::log(E * t * t * t / (100.0f * k * a * a * a * a)) + 1.84f -
                        4.0f * mu / 3.0f + (1.0f - mu) / 2.0f + (1.18f + 2.36f * mu) * a / l;
  return scale * bracket;
}

LayerSection EquivalentSection(int32_t layerSystem, float h, float hb, float E, float Eb) {
  LayerSection section;
  if (layerSystem == 3) {
    // d2: neutral axis to mid-depth of the base; d1: mid-depth of the slab to the axis.
    const float d2 = h * (h + hb) / (2.0f * (h + Eb * hb / E));
    // For h 7, hb 8 and E / Eb = 4, d2 = 5.833 and d1 = 1.667. With hb = 0, d2 becomes h / 2 and
    // d1 becomes 0, so the top section falls back to h and the base section to 0.
    const float d1 = (h + hb) / 2.0f - d2;
    // Each layer's own h^3 plus 12 h d^2 for its offset from the shared axis, turned back into the
    // thickness of a plain slab: 7 becomes 8.32 here and the 8 in base 15.58.
    section.TopThickness = std::pow(h * h * h + 12.0f * h * d1 * d1, OneThird);
    section.BaseThickness = std::pow(hb * hb * hb + 12.0f * hb * d2 * d2, OneThird);
    section.NeutralAxisDepth = (E * h * h / 2.0f + (hb / 2.0f + h) * Eb * hb) / (E * h + Eb * hb);
  } else if (layerSystem == 2) {
    section.TopThickness = h;
    section.BaseThickness = hb;
  } else {
    section.TopThickness = h;
    section.Effective = h;
    return section;
  }
  const float h1 = section.TopThickness;
  const float h2 = section.BaseThickness;
  // The base counts by its modulus ratio. Unbonded 7 over 8 with Eb / E = 1 / 4 gives the cube
  // root of 343 + 128, about 7.78; the bonded sections give about 11.50.
  section.Effective = std::pow(h1 * h1 * h1 + h2 * h2 * h2 * Eb / E, OneThird);
  return section;
}

float TwoLayerStress(int32_t layerSystem, float P, float h, float hb, float E, float Eb, float mu,
                     float k, float a, float sigma1) {
  if (layerSystem != 2 && layerSystem != 3) {
    return sigma1;
  }
  const LayerSection section = EquivalentSection(layerSystem, h, hb, E, Eb);
  const float he = section.Effective;
  // The equivalent slab has its own radius of relative stiffness. The caller's l belongs to the
  // slab alone and would not match he.
  const float le = RelativeStiffnessRadius(E, he, mu, k);
  const float stress = EdgeStress(P, he, E, mu, k, a, le);
  if (layerSystem == 3) {
    // Stress grows linearly from the neutral axis, so the value at he / 2 is scaled to the slab
    // bottom at h - NeutralAxisDepth. In the bonded example that is 1.833 / 5.75, about 0.319.
    return 2.0f * (h - section.NeutralAxisDepth) * stress / he;
  }
  // Unbonded layers each bend about their own mid-depth, so the ratio is h / 2 to he / 2.
  return h * stress / he;
}

template <typename Real>
float WheelSpacingFactor(float St, float a, float l, const StressConstants<Real>& constants) {
  const float r = CappedRatio(a, l);
  const float t = St / l;
  // This branch also keeps St = 0 away from the divisions by t below. Its 0.2815 is 1 minus the
  // polynomial at 0.125 without the r term, so the two sets of coefficients must change together.
  if (t < 0.125f) {
    // Straight line from 1 at t = 0 to the polynomial's value at 0.125.
    return 1.0f - (0.2815f - 0.269353f * r) * t / 0.125f;
  }
  if (t > 3.0f) {
    return 0.0f;
  }
  using R = Real;
  return static_cast<float>(static_cast<R>(0.269353f * r) + constants.SpacingOffset +
                            static_cast<R>(0.357644f / t) - static_cast<R>(0.0589073f / (t * t)) +
                            static_cast<R>(0.003486f / (t * t * t)));
}

float SlabSizeFactor(float L, float a, float l) {
  const float r = CappedRatio(a, l);
  const float m = L / l;
  const float fs =
      0.582282f - 0.533078f * r + 0.181706f * m - 0.019824f * m * m + 0.109051f * r * m;
  // The quadratic peaks and then falls, at m near 5.1 for r = 0.19, so longer slabs take 1 instead
  // of following it down. A 144 in slab with l = 27.65 has m = 5.2 and ends here.
  if (fs > 1.0f || m > 5.0f) {
    return 1.0f;
  }
  return fs;
}

float TiedShoulderFactor(float agg, float a, float l) {
  const float r = CappedRatio(a, l);
  float ft;
  // The logarithm would fail at agg = 0, where the linear branch gives exactly 1. The branches do
  // not quite meet: for r = 0.19355 the factor steps from 0.791 at 5 to about 0.787 just above.
  if (agg > 5.0f) {
    const float g = std::log(agg);
    ft = 0.99864f - 0.51237f * r - 0.0762f * g + 0.00315f * g * g + 0.015936f * (r * g) * (r * g);
  } else {
    ft = 1.0f - 0.025169f * agg - 0.086034f * agg * r;
  }
  return std::min(ft, 1.0f);
}

float WidenedLaneFactor(float distance, float a, float l) {
  const float r = a / l;
  float t = distance / l;
  float fw;
  // The line's coefficients are those of the polynomial with 1 / t set to 8: 0.386201 * 8 =
  // 3.0896, 0.24565 * 64 = 15.7216. A change to one set needs the same change in the other.
  if (t < 0.125f) {
    // Straight line from 1 at t = 0 to the value of the polynomial at 0.125.
    fw = 1.0f - (0.440165f - 3.0896f * r + 15.7216f * r * r - 27.592f * r * r * r) * t / 0.125f;
  } else {
    // The cap must come before v is formed, or distances past 1.5 radii would still alter the
    // result through r / t.
    t = std::min(t, 1.5f);
    const float v = r / t;
    fw = 0.013211f / t + 0.454147f + 0.386201f * v - 0.24565f * v * v + 0.053891f * v * v * v;
  }
  return std::min(fw, 1.0f);
}

float BottomLayerStress(float P, float h1, float h2, float E, float Eb, float mu, float k,
                        float a) {
  // Here the base is treated as a slab on its own, with its own radius lb; the last factor then
  // reduces that stress for the share the top layer takes. Unbonded 7 over 8 gives rb = 3.68 and a
  // factor near 0.334, so 288.5 psi becomes 96.3.
  const float lb = RelativeStiffnessRadius(Eb, h2, mu, k);
  const float rb = 1.0f + E * h1 * h1 * h1 / (Eb * h2 * h2 * h2);
  return EdgeStress(P, h2, Eb, mu, k, a, lb) * (0.12565f * a / lb + 0.0137f + 1.06302f / rb);
}

float BradburyCoefficient(float L, float l) {
  // L must be above 0, since numerator and denominator of the quotient both vanish at lambda = 0.
  // For L 144 and l 27.65, lambda is 1.84 and C about 0.763.
  const float lambda = L / l / std::sqrt(8.0f);
  const float e = std::exp(lambda);
  const float coshL = (e + 1.0f / e) / 2.0f;
  const float tanhL = (e - 1.0f / e) / (e + 1.0f / e);
  const float sinh2L = (e * e - 1.0f / (e * e)) / 2.0f;
  return 1.0f - 2.0f * std::cos(lambda) * coshL * (std::tan(lambda) + tanhL) /
                    (std::sin(2.0f * lambda) + sinh2L);
}

template <typename Real>
float CurlingStress(float E, float alpha, float dT, float k, float L, float l,
                    const StressConstants<Real>& constants) {
  const float c = BradburyCoefficient(L, l);
  const float uncorrected = E * alpha * dT * c / 2.0f;

  using R = Real;
  // x keeps the sign of dT, so its odd powers make the correction differ between day and night. A
  // dT of 25 with alpha 0.00000555 gives x = 13.875 and rc about 0.974.
  const R x = static_cast<R>(alpha * dT) * constants.CurlScale;
  const float y = 0.01f * L / l;
  const R ek = static_cast<R>(E * k);
  const R ry = static_cast<R>(y);
  R rc = static_cast<R>(1.062f) - static_cast<R>(0.0157568f) * x - static_cast<R>(0.0000876f * k) -
         static_cast<R>(1.068f * y) + static_cast<R>(0.387317f) * x * ry +
         static_cast<R>(1.17E-11f) * ek * x - static_cast<R>(1.81E-12f) * x * x * ek -
         static_cast<R>(1.051E-09f) * ry * ry * ek * x +
         static_cast<R>(1.84E-11f) * x * x * ek * ry - static_cast<R>(1.7487f) * ry * ry * x +
         constants.CurlCube * x * x * x + static_cast<R>(86.97f * y * y * y) -
         constants.CurlSquareY * x * x * ry;
  // The regression turns negative for large nighttime differentials, which would flip the
  // sign of the stress; such a slab is taken as not curling at all (a plain 0, not -0).
  if (rc <= static_cast<R>(0.0f)) {
    return 0.0f;
  }
  return static_cast<float>(rc * static_cast<R>(uncorrected));
}

StressSummary ComputeStressSummary(const StressInputs& in) {
  StressSummary out;
  const float E = in.SlabModulus;
  const float Eb = in.BaseModulus;
  const float h = in.SlabThickness;
  const float hb = in.BaseThickness;
  const float mu = in.PoissonRatio;
  const float k = in.SubgradeModulus;
  const float P = in.AxleLoad;

  // This l comes first because the load radius and all the factors below depend on it. It stays
  // that of the slab alone even for two layers.
  const float l = RelativeStiffnessRadius(E, h, mu, k);
  const float a = EquivalentLoadRadius(in.AxleType, P, in.TirePressure, in.DualSpacing,
                                       in.LongitudinalSpacing, l, AnalysisConstants);
  out.Radius = l;
  out.LoadRadius = a;
  out.OneLayerStress = EdgeStress(P, h, E, mu, k, a, l);
  // For one layer s2 equals OneLayerStress, so the top-layer formula below needs no separate case.
  const float s2 = TwoLayerStress(in.LayerSystem, P, h, hb, E, Eb, mu, k, a, out.OneLayerStress);
  out.HasTwoLayers = in.LayerSystem == 2 || in.LayerSystem == 3;
  if (out.HasTwoLayers) {
    out.TwoLayerFactor = s2 / out.OneLayerStress;
  }

  out.SpacingFactor = WheelSpacingFactor(in.TransverseSpacing, a, l, AnalysisConstants);
  out.InfiniteSlabStress = (1.0f + out.SpacingFactor) * out.OneLayerStress;
  out.SlabSizeFactor = SlabSizeFactor(in.SlabLength, a, l);
  out.TopLayerStress = (1.0f + out.SpacingFactor) * s2 * out.SlabSizeFactor;
  if (in.ShoulderType == 2) {
    out.HasShoulderFactor = true;
    out.ShoulderFactor = TiedShoulderFactor(in.AggInterlockStiffness, a, l);
    // Applied before the combined stress is summed, so that sum already includes the tied
    // shoulder.
    out.TopLayerStress *= out.ShoulderFactor;
  }

  out.HasCurling = in.TemperatureDifferential != 0.0f;
  if (out.HasCurling) {
    out.CurlingStress = CurlingStress(E, in.ThermalCoefficient, in.TemperatureDifferential, k,
                                      in.SlabLength, l, AnalysisConstants);
  }
  // CurlingStress keeps its default 0 when there is no differential, so the sum holds either way.
  out.CombinedStress = out.TopLayerStress + out.CurlingStress;

  if (in.ShoulderType == 3) {
    out.HasShoulderFactor = true;
    out.HasWidenedLane = true;
    // The wheel stands 18 inches in from the edge of the lane proper.
    out.ShoulderFactor = WidenedLaneFactor(in.WidenedLaneWidth + 18.0f, a, l);
    // Unlike the tied shoulder, the widened lane leaves TopLayerStress as it is and gives separate
    // results; 188.8 psi times 0.580 is 109.5. Curling is added afterwards, unscaled.
    out.UnderWheelStress = out.TopLayerStress * out.ShoulderFactor;
    out.CombinedUnderWheelStress = out.UnderWheelStress + out.CurlingStress;
  }

  if (out.HasTwoLayers) {
    const LayerSection section = EquivalentSection(in.LayerSystem, h, hb, E, Eb);
    // Without a base of some thickness and stiffness there is no bottom layer to stress.
    out.HasBottomLayer = section.BaseThickness > 0.0f && Eb > 0.0f;
    if (out.HasBottomLayer) {
      // Takes the equivalent thicknesses, which differ from h and hb when bonded. Spacing, slab
      // size and shoulder factors are not applied to this stress.
      out.BottomLayerStress =
          BottomLayerStress(P, section.TopThickness, section.BaseThickness, E, Eb, mu, k, a);
    }
  }
  return out;
}

// The template bodies live in this source file, so other files can link only against the float and
// double versions instantiated here.
template float EquivalentLoadRadius(int32_t, float, float, float, float, float,
                                    const StressConstants<float>&);
template float EquivalentLoadRadius(int32_t, float, float, float, float, float,
                                    const StressConstants<double>&);
template float WheelSpacingFactor(float, float, float, const StressConstants<float>&);
template float WheelSpacingFactor(float, float, float, const StressConstants<double>&);
template float CurlingStress(float, float, float, float, float, float,
                             const StressConstants<float>&);
template float CurlingStress(float, float, float, float, float, float,
                             const StressConstants<double>&);

}  // namespace models
