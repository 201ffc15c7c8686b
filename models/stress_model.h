// The engine's stress model: the shared edge stress chain in single precision, the factor
// for wheels away from the edge, and the per-tire stresses and position regressions of the
// longitudinal analysis. Pure: everything is single precision, no file or screen I/O.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/engine_input.h"
#include "models/stress_functions.h"

namespace engine {

// Lengths inches, loads pounds, stresses psi, k pci, temperatures degrees F. `input` gives
// the slab properties (SlabModulus, PoissonRatio, ThermalCoefficient, BaseModulus,
// BaseThickness, LayerSystem, ShoulderType, AggInterlockStiffness, WidenedLaneWidth and the
// axle spacings); g is the wheel geometry index 0..3 (single/single tires, single/dual,
// tandem, tridem).

// Radius of relative stiffness of a slab of thickness h on foundation k, with the input's
// SlabModulus and PoissonRatio.
float StiffnessRadius(const models::EngineInput& input, float h, float k);

// Loaded radius a of axle load P at tire pressure p for geometry g, with the input's
// DualSpacing[g] and LongitudinalSpacing[g]; l the radius of the step's k. P, p above 0.
float EquivalentLoadRadius(const models::EngineInput& input, float P, float p, int32_t g, float l);

// Top-layer edge stress of axle load P of geometry g midway along a slab of length L and
// thickness h on foundation k: the infinite-slab edge stress with the two-layer, second
// wheel group (TransverseSpacing[g]), slab size and tied-shoulder factors. An outer widened
// lane does not enter here (it moves the wheel instead). a from EquivalentLoadRadius.
float SlabEdgeStress(const models::EngineInput& input, float P, float k, float a, float L, float h,
                     int32_t g);

// What SlabEdgeStress works out from the slab thickness h and the foundation k alone: the
// radius l and the layers. Worked out once, it serves every load on them.
struct SlabFoundation {
  float h = 0.0f;
  float k = 0.0f;
  float l = 0.0f;
  models::LayerSystem Layers;
};
SlabFoundation SlabFoundationOf(const models::EngineInput& input, float h, float k);
float SlabEdgeStress(const models::EngineInput& input, const SlabFoundation& foundation, float P,
                     float a, float L, int32_t g);

// Ratio of the edge stress with the outer wheel d inches in from the edge to that with the
// wheel at the edge: 1 at d = 0 falling to 0 at d = 3 l, never above 1. Callers use it for
// d > 0 only.
float EdgeDistanceFactor(float d, float a, float l);

// Edge curling stress of a slab of length L and radius l under differential dT (sign of
// dT); k is the step's foundation. A large negative dT gives 0, never a positive stress.
float CurlingStress(const models::EngineInput& input, float k, float dT, float l, float L);

// Edge stress of one tire of load Pt and contact radius a on a slab of thickness h, times
// the widened-lane factor for ShoulderType 3 (t = WidenedLaneWidth / l).
float TireEdgeStress(const models::EngineInput& input, float Pt, float k, float a, float h);

// Load stress factors of a tire x inches from the slab edge and y inches from the joint
// reference (S the JointStiffness). a / l above 0.5 counts as 0.5. PositionFactorA for the
// tandem (g = 2) is 1 when y <= 0; PositionFactorB needs a > 0.
float PositionFactorA(float S, float x, float y, float a, float l, int32_t g);
float PositionFactorB(float S, float x, float y, float a, float l, int32_t g);

// The same two factors, and the curling stress at the tire position, in parts, for callers
// that evaluate many positions of one tire or many differentials at one position: each part
// is worked out once and the factors are those of the functions above to the last bit.

// What a tire of contact radius a gives on a slab of radius l at every position (LogCapped
// is -inf for a = 0; only PositionFactorB takes it).
struct TireRatios {
  float Plain = 0.0f;      // a / l (the curling regressions)
  float Capped = 0.0f;     // a / l, at most 0.5 (the position factors)
  float LogCapped = 0.0f;  // log10 of Capped
};
TireRatios TireRatiosOf(float a, float l);

// A tire x inches from the slab edge and y inches from the joint reference, on a slab of
// radius l, for geometry g.
struct TirePosition {
  float X = 0.0f;
  float Y = 0.0f;
  float U1 = 0.0f;     // x / l
  float U2 = 0.0f;     // y / l
  float ExpU2 = 0.0f;  // exp(U2), only where the curling regression takes it (g not 2, y <= 0)
};
TirePosition TirePositionOf(float x, float y, float l, int32_t g);

float PositionFactorA(float S, const TirePosition& at, const TireRatios& ratios, int32_t g);
float PositionFactorB(float S, const TirePosition& at, const TireRatios& ratios, int32_t g);

// The part of the joint curling stress that depends on the differential dT alone, for a
// slab of length L and radius l.
struct JointCurlScale {
  float Sw = 0.0f;  // dT E alpha C / 2 with the Bradbury coefficient C of L and l
  float X = 0.0f;   // dT alpha 100000
};
JointCurlScale JointCurlScaleOf(const models::EngineInput& input, float dT, float l, float L);

// Curling stress at the tire position `at` (x, y) for a slab of length L and radius l
// under dT, as `scale` holds them; 0 when dT is 0.
float JointCurlStress(const JointCurlScale& scale, float S, const TirePosition& at,
                      const TireRatios& ratios, int32_t g);

// The functions above for PositionLanes positions of one tire at once, lane by lane, each
// lane to the last bit what the function of one position gives. TirePositionsOf works out
// ExpU2 only where `curling` asks for it (the position of the tire whose curling counts);
// PositionFactorsA gives the tandem's factor only in the lanes `wanted` (any value elsewhere).
constexpr size_t PositionLanes = 8;
struct TirePositions {
  float X[PositionLanes];
  float Y[PositionLanes];
  float U1[PositionLanes];
  float U2[PositionLanes];
  float ExpU2[PositionLanes];
};
void TirePositionsOf(const float* x, const float* y, float l, int32_t g, bool curling,
                     TirePositions& at);
void PositionFactorsA(float S, const TirePositions& at, const TireRatios& ratios, int32_t g,
                      const bool* wanted, float* factors);
void PositionFactorsB(float S, const TirePositions& at, const TireRatios& ratios, int32_t g,
                      float* factors);
void JointCurlStresses(const JointCurlScale& scale, float S, const TirePositions& at,
                       const TireRatios& ratios, int32_t g, float* stresses);

// Standard normal density exp(-z^2 / 2) / sqrt(6.2832).
float NormalDensity(float z);

}  // namespace engine
