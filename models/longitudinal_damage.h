// The damage of the time steps of the longitudinal analysis: fatigue damage integrated over
// the lateral position of the wheel path, and the trace of a step.
// Pure: no file or screen I/O; the trace of a step is returned as records for the caller to
// write.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "models/engine_input.h"
#include "models/fatigue.h"
#include "models/time_steps.h"

namespace engine {

// --- The trace of the longitudinal damage routine: what it notes of one step, in the order
// it works, for the trace file.

// The climate of the step: radius of relative stiffness l (in.) on its foundation k (pci),
// differential dT (F), month or temperature class, day/night case (1 day, 2 night).
struct TraceClimate {
  float Radius = 0.0f;
  float K = 0.0f;
  float Differential = 0.0f;
  int32_t Index = 0;
  int32_t DayNight = 0;
};

// One load level of the step: its wheel geometry index, the load of one tire (pounds) and
// the daily repetitions of the level.
struct TraceAxle {
  int32_t Geometry = 0;
  float TireLoad = 0.0f;
  float Repetitions = 0.0f;
};

// The start of the lateral positions of a level: tire contact radius a, mean distance of
// the wheel path from the edge, the tires' reference distance Z (inches), the tire edge
// stress (psi) and the modulus of rupture of the step (psi).
struct TraceLevel {
  float Radius = 0.0f;
  float MeanDistance = 0.0f;
  float Z = 0.0f;
  float EdgeStress = 0.0f;
  float Rupture = 0.0f;
};

// One lateral position: shift p of the wheel path (in.), y / l of the last tire, its load
// factor and load stress (psi), the stress ratio (load + curling over the modulus of
// rupture), the allowable repetitions N, the applied repetitions n, n / N and the damage sum
// of the step so far.
struct TracePosition {
  float Shift = 0.0f;
  float RelativeY = 0.0f;
  float Factor = 0.0f;
  float LoadStress = 0.0f;
  float StressRatio = 0.0f;
  double Allowable = 0.0;
  float Applied = 0.0f;
  float Damage = 0.0f;
  float DamageSum = 0.0f;
};

// The end of one direction of the integration over the wheel path (none without wander).
struct TraceDirectionEnd {};

using TraceRecord =
    std::variant<TraceClimate, TraceAxle, TraceLevel, TracePosition, TraceDirectionEnd>;

// Fatigue damage of one time step of the longitudinal analysis, called as the transverse
// damage routine is: day/night case, index, modulus of rupture of the step, axle factor,
// step traffic, slab length L and thickness h (inches) of the slab case. Integrates over
// the lateral wheel position when WheelPathDeviation > 0 (stopping each direction once its
// intervals no longer count, or 10 standard deviations past the mean path), else takes one
// position. Tridem levels and levels carrying no load add nothing. When `trace` is not null
// the trace records of the step are appended to it. Returns the damage sum (it starts at
// 1E-31, never exactly 0) in single precision.
float LongitudinalDamage(const models::EngineInput& input, int32_t dayNight, int32_t index,
                         float rupture, float axleFactor, float stepTraffic, float L, float h,
                         std::vector<TraceRecord>* trace);

// The shifts p of the lateral intervals of each load level and their probabilities, as far
// as the integration has needed them. They depend on the tires and the wheel path alone,
// not on the slab or its foundation, so one record serves every slab case of an input.
struct LateralShifts {
  struct Direction {
    std::vector<float> P;
    std::vector<float> Probability;
    float NextP = 0.0f;  // the shift after the last one held
  };
  using Level = std::array<Direction, 2>;  // towards the edge, then away from it
  std::vector<Level> Levels;               // in the order the levels are summed
};

// The damages of `count` steps of one slab case (slab length L, thickness h) with one axle
// factor into `damages`, each the same as LongitudinalDamage gives for its step (DayNight,
// Index, Rupture and Traffic of the TimeStep) without a trace. Steps on the same foundation
// k are summed together, which places each lateral interval once for all of them. `shifts`
// starts empty for an input and is kept from one slab case to the next.
void LongitudinalDamages(const models::EngineInput& input, const TimeStep* steps, size_t count,
                         float axleFactor, float L, float h, LateralShifts& shifts, float* damages);

}  // namespace engine
