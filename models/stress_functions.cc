// The slab edge stress chain. Every input and stored result is single precision: each
// formula is evaluated in double from its single-precision operands and constants and
// rounded once, when its result is stored. The five precision-dependent constants come in
// as Real (double for the stress analysis, float for the engine), so both run the same code.
#include "models/stress_functions.h"

#include <algorithm>
#include <cmath>

// Single-precision operands and constants are widened to double on purpose: that is how
// each formula is evaluated here.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace models {

namespace {

using D = double;

// a / l as the wheel, size and shoulder factors take it.
float CappedRatio(float a, float l) { return std::min(a / l, MaxSpacingRatio); }

// Radius factor F1 of a dual-tire group, from the contact radius of one tire.
float DualTireFactor(float a0, float sd, float l) {
  // Each quotient is taken in float and then widened, so x, y and z carry single-precision
  // rounding while the polynomial below runs in double.
  const D x = sd / a0;
  const D y = a0 / l;
  const D z = sd / l;
  return static_cast<float>(0.909f + 0.339485f * x - 0.017881f * x * x + 0.000436f * x * x * x +
                            0.103946f * y - 0.045229f * x * x * y - 0.301805f * y * y * y * x +
                            0.034664f * z * z + 0.001f * x * x * x * y);
}

// The contact radius of one of `tires` tires carrying P at pressure p.
float ContactRadius(float P, float p, float tires) {
  // P is the load of the whole axle or group, so `tires` must count every tire on it. 18000 lb on
  // 2 tires at 100 psi gives sqrt(18000 / 628.3) = 5.352 in.
  return static_cast<float>(std::sqrt(D{P} / (D{tires} * Pi * p)));
}

}  // namespace

float RelativeStiffnessRadius(float E, float t, float mu, float k) {
  // Starting from D{E} makes the whole product double. With E = 4e6, t = 7, mu = 0.15 and k = 200
  // this is (1.372e9 / 2346)^0.25 = 27.65.
  return static_cast<float>(
      std::pow(D{E} * t * t * t / (12.0f * (1.0f - D{mu} * mu) * k), D{0.25f}));
}

// Only the tridem branch reads `constants`, so the choice of Real cannot change the radius of the
// other axle types.
template <typename Real>
float EquivalentLoadRadius(int32_t axleType, float P, float p, float sd, float sL, float l,
                           const StressConstants<Real>& constants) {
  switch (axleType) {
    case 0:
      return ContactRadius(P, p, 2.0f);
    case 1: {
      const float a0 = ContactRadius(P, p, 4.0f);
      return DualTireFactor(a0, sd, l) * a0;
    }
    case 2: {
      const float a0 = ContactRadius(P, p, 8.0f);
      // The dual pair is first reduced to one circle a1, and f2 then spreads that circle over both
      // axles. 18000 lb at 100 psi with sd = 12, sL = 48 and l = 27.65 goes from a0 = 2.68 to a1 =
      // 5.48 to 16.26.
      const float a1 = DualTireFactor(a0, sd, l) * a0;
      // The logarithms need sL, a1 and l above 0. Both are rounded to single before the polynomial
      // uses them, and dropping the casts would shift the last digits of the result.
      const D u = static_cast<float>(std::log(D{sL} / a1));
      const D v = static_cast<float>(std::log(D{a1} / l));
      const float f2 =
          static_cast<float>(2.199479f + 0.74761f * u * v + 0.548071f * u * u -
                             0.486597f * u * u * v - 0.29507f * u * u * u - 0.028116f * v * v * v);
      return f2 * a1;
    }
    case 3: {
      // The tridem regression starts from the radius of one tire and takes the dual spacing
      // through x and z, so DualTireFactor is not applied here.
      const float a0 = ContactRadius(P, p, 12.0f);
      const D x = sd / a0;
      const D y = a0 / l;
      const D z = sd / l;
      const D q = sL / a0;
      const D w = sL / l;
      // TridemSquare is widened to D before use, so a float constant brings in its own rounding
      // but the arithmetic stays double.
      const float f3 =
          static_cast<float>(1.542864f + 0.567442f * q + 5.465697f * y +
                             static_cast<D>(constants.TridemSquare) * y * y - 0.704714f * z -
                             2.61563f * w + 0.087538f * q * x - 0.000359f * x * x * q);
      return f3 * a0;
    }
    default:
      // This 0 must not be passed on to EdgeStress, which divides by the fourth power of the
      // radius.
      return 0.0f;
  }
}

float EdgeStress(float P, float t, float E, float mu, float k, float a, float l) {
  const D m = mu;
  // The leading 0.5 takes one side of the axle. For P = 18000, t = 7 and mu = 0.15 the scale is
  // 64.03.
  const D scale = 0.5f * 3.0f * (1.0f + m) * P / (Pi * (3.0f + m) * t * t);
  // The fourth power keeps the logarithm's argument positive even for a negative a. With a =
  // 5.352, l = 27.65, E = 4e6 and k = 200 the bracket is 6.788, and 64.03 * 6.788 gives 434.6 psi.
  const D bracket = std::log(D{E} * t * t * t / (100.0f * D{k} * a * a * a * a)) + 1.84f -
                    4.0f * m / 3.0f + (1.0f - m) / 2.0f + (1.18f + 2.36f * m) * a / l;
  return static_cast<float>(scale * bracket);
}

LayerSection EquivalentSection(int32_t layerSystem, float h, float hb, float E, float Eb) {
  LayerSection section;
  if (layerSystem == 3) {
    // d2: neutral axis to mid-depth of the base; d1: mid-depth of the slab to the axis.
    const D d2 = static_cast<float>(D{h} * (D{h} + hb) / (2.0f * (h + D{Eb} * hb / E)));
    // The mid-depths lie (h + hb) / 2 apart, so d1 is what d2 leaves over. For h = 7, hb = 8 and E
    // / Eb = 4, d2 = 5.833 and d1 = 1.667.
    const D d1 = static_cast<float>((D{h} + hb) / 2.0f - d2);
    // The term 12 h d1^2 shifts the slab's own stiffness to the common neutral axis. In the same
    // example h1 is the cube root of 576.3, about 8.32.
    section.TopThickness =
        static_cast<float>(std::pow(D{h} * h * h + 12.0f * h * d1 * d1, D{OneThird}));
    section.BaseThickness =
        static_cast<float>(std::pow(D{hb} * hb * hb + 12.0f * hb * d2 * d2, D{OneThird}));
    // Moments are taken from the slab top and weighted by modulus, which equals h / 2 + d1: 5.167
    // in the example.
    section.NeutralAxisDepth = static_cast<float>(
        (D{E} * h * h / 2.0f + (hb / 2.0f + D{h}) * Eb * hb) / (D{E} * h + D{Eb} * hb));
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
  // Eb / E converts the base to slab material, so later steps use E alone. The bonded example
  // gives he = 11.5; unbonded it is the cube root of 343 + 128, or 7.78. With hb = 0 it falls back
  // to h within rounding.
  section.Effective =
      static_cast<float>(std::pow(D{h1} * h1 * h1 + D{h2} * h2 * h2 * Eb / E, D{OneThird}));
  return section;
}

LayerSystem LayerSystemOf(int32_t layerSystem, float h, float hb, float E, float Eb, float mu,
                          float k) {
  LayerSystem system;
  system.Kind = layerSystem;
  if (layerSystem != 2 && layerSystem != 3) {
    return system;
  }
  system.Section = EquivalentSection(layerSystem, h, hb, E, Eb);
  // The radius fixes E, mu and k into the system, so TwoLayerStress must be given the same values
  // later.
  system.EffectiveRadius = RelativeStiffnessRadius(E, system.Section.Effective, mu, k);
  return system;
}

float TwoLayerStress(const LayerSystem& system, float P, float h, float E, float mu, float k,
                     float a, float sigma1) {
  // A one-layer system has an empty Section with Effective 0, so it has to leave before the
  // divisions by he.
  if (system.Kind != 2 && system.Kind != 3) {
    return sigma1;
  }
  const float he = system.Section.Effective;
  const float stress = EdgeStress(P, he, E, mu, k, a, system.EffectiveRadius);
  if (system.Kind == 3) {
    // The slab bottom lies h - NeutralAxisDepth from the bonded axis, while the outer fibre of the
    // equivalent slab lies he / 2 from its own. In the example 194.2 psi becomes 2 * 1.833 * 194.2
    // / 11.5 = 61.9 psi.
    return static_cast<float>(2.0f * (D{h} - system.Section.NeutralAxisDepth) * stress / he);
  }
  // Unbonded layers each bend about their own mid-depth, so the stress scales with thickness
  // alone.
  return static_cast<float>(D{h} * stress / he);
}

float TwoLayerStress(int32_t layerSystem, float P, float h, float hb, float E, float Eb, float mu,
                     float k, float a, float sigma1) {
  if (layerSystem != 2 && layerSystem != 3) {
    return sigma1;
  }
  return TwoLayerStress(LayerSystemOf(layerSystem, h, hb, E, Eb, mu, k), P, h, E, mu, k, a, sigma1);
}

template <typename Real>
float WheelSpacingFactor(float St, float a, float l, const StressConstants<Real>& constants) {
  const float r = CappedRatio(a, l);
  const float t = St / l;
  // The polynomial divides by powers of t and cannot serve near 0. At 0.125 both branches give
  // 0.7185 + 0.269353 r, so a change to a coefficient in one must be carried into the other.
  if (t < 0.125f) {
    // Straight line from 1 at t = 0 to the polynomial's value at 0.125.
    return static_cast<float>(1.0f - (0.2815f - 0.269353f * D{r}) * t / 0.125f);
  }
  if (t > 3.0f) {
    return 0.0f;
  }
  const D dt = t;
  return static_cast<float>(0.269353f * D{r} + static_cast<D>(constants.SpacingOffset) +
                            0.357644f / dt - 0.0589073f / (dt * dt) + 0.003486f / (dt * dt * dt));
}

float SlabSizeFactor(float L, float a, float l) {
  const D r = CappedRatio(a, l);
  const float m = L / l;
  const float fs = static_cast<float>(0.582282f - 0.533078f * r + 0.181706f * D{m} -
                                      0.019824f * D{m} * m + 0.109051f * r * m);
  // The negative m^2 term would pull long slabs down again: at m = 10 and r = 0.194 the polynomial
  // gives about 0.52. The test on m prevents that.
  if (fs > 1.0f || m > 5.0f) {
    return 1.0f;
  }
  return fs;
}

float TiedShoulderFactor(float agg, float a, float l) {
  const D r = CappedRatio(a, l);
  float ft;
  // The linear branch also covers agg = 0, where the logarithm does not exist, and gives exactly 1
  // there.
  if (agg > 5.0f) {
    const D g = static_cast<float>(std::log(D{agg}));
    ft = static_cast<float>(0.99864f - 0.51237f * r - 0.0762f * g + 0.00315f * g * g +
                            0.015936f * (r * g) * (r * g));
  } else {
    ft = static_cast<float>(1.0f - 0.025169f * D{agg} - 0.086034f * D{agg} * r);
  }
  return std::min(ft, 1.0f);
}

float WidenedLaneFactor(float distance, float a, float l) {
  const D r = a / l;
  float t = distance / l;
  float fw;
  if (t < 0.125f) {
    // Straight line from 1 at t = 0 to the value of the polynomial at 0.125.
    fw = static_cast<float>(
        1.0f - (0.440165f - 3.0896f * r + 15.7216f * r * r - 27.592f * r * r * r) * t / 0.125f);
  } else {
    // The cap must come before v is formed, so that both the 1 / t term and v stop changing beyond
    // 1.5. At t = 0.125, v is 8 r, which is how the straight line's coefficients match this
    // polynomial.
    t = std::min(t, 1.5f);
    const D v = static_cast<float>(r / t);
    fw = static_cast<float>(0.013211f / D{t} + 0.454147f + 0.386201f * v - 0.24565f * v * v +
                            0.053891f * v * v * v);
  }
  return std::min(fw, 1.0f);
}

float BottomLayerStress(float P, float h1, float h2, float E, float Eb, float mu, float k,
                        float a) {
  // The base is first treated as a slab of its own on the foundation, with the slab's mu, and the
  // bracket below then reduces that stress for the share the top layer takes.
  const float lb = RelativeStiffnessRadius(Eb, h2, mu, k);
  // For unbonded h1 = 7, h2 = 8 and E / Eb = 4, rb = 3.68. The base alone would carry 288.5 psi,
  // the reduction is 0.334, and the result is 96.3 psi.
  const D rb = static_cast<float>(1.0f + D{E} * h1 * h1 * h1 / (D{Eb} * h2 * h2 * h2));
  return static_cast<float>(D{EdgeStress(P, h2, Eb, mu, k, a, lb)} *
                            (0.12565f * D{a} / lb + 0.0137f + 1.06302f / rb));
}

float BradburyCoefficient(float L, float l) {
  // L must be above 0, because at lambda = 0 the final quotient is 0 / 0. For L = 144 and l =
  // 27.65, lambda is 1.841 and C comes to about 0.763.
  const D lambda = static_cast<float>(D{L} / l / std::sqrt(D{8.0f}));
  const D e = std::exp(lambda);
  const D coshL = (e + 1.0 / e) / 2.0;
  const D tanhL = (e - 1.0 / e) / (e + 1.0 / e);
  const D sinh2L = (e * e - 1.0 / (e * e)) / 2.0;
  return static_cast<float>(1.0 - 2.0 * std::cos(lambda) * coshL * (std::tan(lambda) + tanhL) /
                                      (std::sin(2.0 * lambda) + sinh2L));
}

template <typename Real>
float CurlingStress(float E, float alpha, float dT, float k, float L, float l,
                    const StressConstants<Real>& constants) {
  const float c = BradburyCoefficient(L, l);
  // The sign of dT enters the stress here and also enters rc through x, so day and night
  // differentials of equal size do not give mirrored results.
  const float uncorrected = static_cast<float>(D{E} * alpha * dT * c / 2.0f);

  const D x = static_cast<float>(D{alpha} * dT * static_cast<D>(constants.CurlScale));
  const D y = static_cast<float>(0.01f * D{L} / l);
  const D ek = D{E} * k;
  const float rc =
      static_cast<float>(1.062f - 0.0157568f * x - 0.0000876f * D{k} - 1.068f * y +
                         0.387317f * x * y + 1.17E-11f * ek * x - 1.81E-12f * x * x * ek -
                         1.051E-09f * y * y * ek * x + 1.84E-11f * x * x * ek * y -
                         1.7487f * y * y * x + static_cast<D>(constants.CurlCube) * x * x * x +
                         86.97f * y * y * y - static_cast<D>(constants.CurlSquareY) * x * x * y);
  // The regression turns negative for large nighttime differentials, which would flip the
  // sign of the stress; such a slab is taken as not curling at all (a plain 0, not -0).
  if (rc <= 0.0f) {
    return 0.0f;
  }
  // With rc above 0 the result keeps the sign of dT. For dT = 25 on the 7 inch slab, 211.7 * 0.974
  // gives 206.1 psi.
  return rc * uncorrected;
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

  // This radius of the slab alone feeds the load radius, every factor and curling, even with two
  // layers; the equivalent slab's radius stays inside TwoLayerStress.
  const float l = RelativeStiffnessRadius(E, h, mu, k);
  const float a = EquivalentLoadRadius(in.AxleType, P, in.TirePressure, in.DualSpacing,
                                       in.LongitudinalSpacing, l, AnalysisConstants);
  out.Radius = l;
  out.LoadRadius = a;
  out.OneLayerStress = EdgeStress(P, h, E, mu, k, a, l);
  // For one layer s2 is simply OneLayerStress, so the top-layer formula below serves all layer
  // systems.
  const float s2 = TwoLayerStress(in.LayerSystem, P, h, hb, E, Eb, mu, k, a, out.OneLayerStress);
  out.HasTwoLayers = in.LayerSystem == 2 || in.LayerSystem == 3;
  if (out.HasTwoLayers) {
    out.TwoLayerFactor = s2 / out.OneLayerStress;
  }

  out.SpacingFactor = WheelSpacingFactor(in.TransverseSpacing, a, l, AnalysisConstants);
  out.InfiniteSlabStress = static_cast<float>((1.0f + D{out.SpacingFactor}) * out.OneLayerStress);
  out.SlabSizeFactor = SlabSizeFactor(in.SlabLength, a, l);
  out.TopLayerStress = static_cast<float>((1.0f + D{out.SpacingFactor}) * s2 * out.SlabSizeFactor);
  if (in.ShoulderType == 2) {
    out.HasShoulderFactor = true;
    out.ShoulderFactor = TiedShoulderFactor(in.AggInterlockStiffness, a, l);
    // The tied shoulder factor has to be applied before CombinedStress is formed, so that it
    // reduces the load stress and leaves curling as it is.
    out.TopLayerStress *= out.ShoulderFactor;
  }

  out.HasCurling = in.TemperatureDifferential != 0.0f;
  // When skipped, CurlingStress keeps its default 0 and the sums below still hold.
  if (out.HasCurling) {
    out.CurlingStress = CurlingStress(E, in.ThermalCoefficient, in.TemperatureDifferential, k,
                                      in.SlabLength, l, AnalysisConstants);
  }
  out.CombinedStress = out.TopLayerStress + out.CurlingStress;

  if (in.ShoulderType == 3) {
    out.HasShoulderFactor = true;
    out.HasWidenedLane = true;
    // The wheel stands 18 inches in from the edge of the lane proper.
    out.ShoulderFactor = WidenedLaneFactor(in.WidenedLaneWidth + 18.0f, a, l);
    // The widened lane leaves TopLayerStress at its edge value and reports the reduced stress
    // separately, unlike the tied shoulder.
    out.UnderWheelStress = out.TopLayerStress * out.ShoulderFactor;
    out.CombinedUnderWheelStress = out.UnderWheelStress + out.CurlingStress;
  }

  if (out.HasTwoLayers) {
    const LayerSection section = EquivalentSection(in.LayerSystem, h, hb, E, Eb);
    // Without a base of some thickness and stiffness there is no bottom layer to stress.
    out.HasBottomLayer = section.BaseThickness > 0.0f && Eb > 0.0f;
    // BottomLayerStress divides by Eb and the cube of h2, so this guard must stay ahead of the
    // call.
    if (out.HasBottomLayer) {
      out.BottomLayerStress =
          BottomLayerStress(P, section.TopThickness, section.BaseThickness, E, Eb, mu, k, a);
    }
  }
  return out;
}

// The template bodies live in this file, so other files can link only against the float and double
// versions instantiated here.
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
