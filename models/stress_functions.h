// The closed-form slab edge stress chain: radius of relative stiffness, equivalent load
// radius, the edge formula of an infinite slab and its regression factors, curling.
// Shared by the stress analysis screens and the damage engine. Pure: no screen or file I/O.
#pragma once

#include <cstdint>

namespace models {

// Lengths are inches, loads pounds, moduli and stresses psi, k pci, temperatures degrees F.

constexpr float Pi = 3.14159f;
constexpr float OneThird = 0.333333343f;  // the single-precision exponent 1/3
constexpr float MaxSpacingRatio = 0.3f;   // a/l is capped here in the wheel, size and
                                          // shoulder factors

// The five constants of the chain whose precision differs between its two callers: the
// stress analysis keeps them in double precision, the engine in single. A formula that
// holds one of them is evaluated in Real from that term on; results are always float.
template <typename Real>
struct StressConstants {
  Real TridemSquare;   // y^2 coefficient of the tridem radius factor, 17.371416
  Real SpacingOffset;  // constant of the wheel-spacing polynomial, -0.15743211
  Real CurlScale;      // X = alpha dT CurlScale, 100000
  Real CurlCube;       // X^3 coefficient of the curling correction, 0.00003435123724
  Real CurlSquareY;    // X^2 Y coefficient of the curling correction, 0.00816396
};

inline constexpr StressConstants<double> AnalysisConstants{17.371416, -0.15743211, 100000.0,
                                                           0.00003435123724, 0.00816396};
inline constexpr StressConstants<float> EngineConstants{17.371416f, -0.15743211f, 100000.0f,
                                                        0.000034351237f, 0.00816396f};

// Radius of relative stiffness l of a layer of thickness t and modulus E on a k foundation,
// (E t^3 / (12 (1 - mu^2) k))^0.25. All arguments above 0 and mu below 1.
float RelativeStiffnessRadius(float E, float t, float mu, float k);

// Radius a of one circular load equivalent to the wheels of an axle of total load P at tire
// pressure p. axleType 0 single axle with single tires, 1 single axle with dual tires (dual
// spacing sd), 2 dual tandem (sd, axle spacing sL), 3 tridem (sd, sL); any other gives 0.
// l is the radius of relative stiffness. Regressions are evaluated as they stand: an extreme
// dual-tire or tridem axle can give a negative radius. P and p above 0.
template <typename Real>
float EquivalentLoadRadius(int32_t axleType, float P, float p, float sd, float sL, float l,
                           const StressConstants<Real>& constants);

// Edge stress of an infinite slab of thickness t, modulus E, under one side (P / 2) of an
// axle of load P spread over radius a; l is the radius of relative stiffness of that layer.
// a / l is not capped. a must not be 0.
float EdgeStress(float P, float t, float E, float mu, float k, float a, float l);

// The equivalent sections of a slab h over a base hb. LayerSystem 3 bonded, 2 unbonded;
// anything else one layer (TopThickness = Effective = h, BaseThickness = 0).
struct LayerSection {
  float TopThickness = 0.0f;      // h1
  float BaseThickness = 0.0f;     // h2
  float Effective = 0.0f;         // he, the single slab of the same stiffness
  float NeutralAxisDepth = 0.0f;  // from the slab top; bonded systems only, else 0
};
LayerSection EquivalentSection(int32_t layerSystem, float h, float hb, float E, float Eb);

// Edge stress at the bottom of the top layer of the system, s2. For one layer it returns
// sigma1, the one-layer EdgeStress of the same load; for two layers it forms the equivalent
// slab and scales its edge stress back to the top layer.
float TwoLayerStress(int32_t layerSystem, float P, float h, float hb, float E, float Eb, float mu,
                     float k, float a, float sigma1);

// What TwoLayerStress works out from the layers and the foundation alone, for callers that
// load one system with many loads: the equivalent sections and the radius le of the
// equivalent slab (both left empty for one layer).
struct LayerSystem {
  int32_t Kind = 0;  // the layerSystem
  LayerSection Section;
  float EffectiveRadius = 0.0f;  // le
};
LayerSystem LayerSystemOf(int32_t layerSystem, float h, float hb, float E, float Eb, float mu,
                          float k);
// TwoLayerStress of load P over radius a on `system` (of slab h, modulus E, mu, k).
float TwoLayerStress(const LayerSystem& system, float P, float h, float E, float mu, float k,
                     float a, float sigma1);

// Factor R by which the other wheel group of the axle, St inches away, raises the edge
// stress: 1 + R multiplies it. St / l below 0.125 follows a straight line from 1, above 3
// gives 0. r = a / l is capped at 0.3. l above 0, St at least 0.
template <typename Real>
float WheelSpacingFactor(float St, float a, float l, const StressConstants<Real>& constants);

// Factor Fs of a slab of length L (inches) against an infinite one; 1 when L / l > 5 and
// never above 1. r = a / l is capped at 0.3.
float SlabSizeFactor(float L, float a, float l);

// Factor Ft of a tied shoulder of aggregate interlock stiffness agg (> 5: logarithmic
// branch, else linear); never above 1. r = a / l is capped at 0.3.
float TiedShoulderFactor(float agg, float a, float l);

// Factor Fw of the wheel standing `distance` inches in from the slab edge of an outer
// widened lane (the stress analysis passes W + 18, the engine W); r = a / l is not capped.
// distance / l above 1.5 counts as 1.5; never above 1. l above 0.
float WidenedLaneFactor(float distance, float a, float l);

// Edge stress at the bottom of the base layer of a two-layer system, with h1 and h2 of its
// LayerSection. h2 and Eb must be above 0; a / lb is not capped.
float BottomLayerStress(float P, float h1, float h2, float E, float Eb, float mu, float k, float a);

// Bradbury's curling coefficient C of a slab of length L and radius l, with
// lambda = (L / l) / sqrt(8); its hyperbolic functions are formed from exp(lambda).
float BradburyCoefficient(float L, float l);

// Edge curling stress of a slab of length L and radius l under a temperature differential
// dT (top minus bottom), with the regression correction Rc on the Bradbury stress. The sign
// follows dT. Rc is held at 0 or above, so that a large nighttime differential gives no
// curling stress rather than one of the wrong sign.
template <typename Real>
float CurlingStress(float E, float alpha, float dT, float k, float L, float l,
                    const StressConstants<Real>& constants);

// The inputs of the stress analysis, as the stress screens hold them.
struct StressInputs {
  int32_t AxleType = 0;              // 0..3 as for EquivalentLoadRadius
  float AxleLoad = 0.0f;             // P, pounds, whole axle or axle group
  float TirePressure = 0.0f;         // p, psi
  float TransverseSpacing = 0.0f;    // St of the axle type
  float DualSpacing = 0.0f;          // sd of the axle type
  float LongitudinalSpacing = 0.0f;  // sL of the axle type
  int32_t LayerSystem = 1;           // 1 one layer, 2 unbonded, 3 bonded
  int32_t ShoulderType = 1;          // 1 bituminous, 2 tied, 3 outer widened lane
  float SlabModulus = 0.0f;
  float BaseModulus = 0.0f;
  float SlabThickness = 0.0f;
  float BaseThickness = 0.0f;
  float PoissonRatio = 0.0f;
  float SubgradeModulus = 0.0f;
  float SlabLength = 0.0f;  // inches
  float ThermalCoefficient = 0.0f;
  float TemperatureDifferential = 0.0f;
  float AggInterlockStiffness = 0.0f;
  float WidenedLaneWidth = 0.0f;
};

// The values of the "Summary of Results" screen and the steps behind them. A value whose
// Has... flag is false is not defined for these inputs and its row stays blank.
struct StressSummary {
  float Radius = 0.0f;              // l of the slab alone
  float LoadRadius = 0.0f;          // a
  float OneLayerStress = 0.0f;      // sigma1
  float SpacingFactor = 0.0f;       // R
  float InfiniteSlabStress = 0.0f;  // (1 + R) sigma1
  float SlabSizeFactor = 0.0f;      // Fs
  bool HasShoulderFactor = false;   // shoulder 2 (Ft) or 3 (Fw)
  float ShoulderFactor = 0.0f;
  bool HasTwoLayers = false;
  float TwoLayerFactor = 0.0f;            // s2 / sigma1
  float TopLayerStress = 0.0f;            // sigma_top
  bool HasCurling = false;                // dT not 0
  float CurlingStress = 0.0f;             // sigma_c (0 when dT is 0)
  float CombinedStress = 0.0f;            // sigma_top + sigma_c
  bool HasWidenedLane = false;            // shoulder 3
  float UnderWheelStress = 0.0f;          // sigma_top Fw
  float CombinedUnderWheelStress = 0.0f;  // sigma_top Fw + sigma_c
  bool HasBottomLayer = false;            // two layers with a base thicker than 0 and Eb above 0
  float BottomLayerStress = 0.0f;
};

// Runs the whole stress-analysis chain in its own precision. Inputs are held to the bounds
// of the stress screens; a two-layer system with a base thickness of 0 gives the top-layer
// results and no bottom-layer stress.
StressSummary ComputeStressSummary(const StressInputs& inputs);

}  // namespace models
