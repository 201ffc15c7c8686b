// The transverse analysis and its damage: fatigue damage at the slab edge midway between the
// joints, summed over the load levels and the lateral wheel position classes of each time
// step. Pure computations: no file or screen I/O here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "models/damage_sums.h"
#include "models/echo.h"
#include "models/engine_input.h"
#include "models/fatigue.h"

namespace engine {

// Runs the transverse analysis (CrackingMode other than 1) over every slab case of an input
// that CheckEngineInput accepted: appends the heading blocks, year rows, empty lines and page
// breaks of "ZOLT.OUT" to `*results` (lines ended by CR LF) and sends the screen side to
// `echo`.
void RunTransverseAnalysis(const models::EngineInput& input, std::string* results, Echo& echo);

// The transverse damage of the steps of one slab case of slab length L and thickness h
// (inches, above 0). For a step of day/night case J (1 day, 2 night), month or temperature
// class q, modulus of rupture MRt (psi, above 0) and step traffic T: the sum over the
// loaded levels (ESAL traffic: the standard axle) and the 13 lateral classes i of n / N,
// with n = LateralWeights[|i|] x R x days x share, R the level's daily repetitions, N the
// allowable repetitions under the edge stress of the wheel in class i and the curling of
// the step; levels without load and applications that come to 0 add nothing. Stresses
// depend only on the foundation k of the step and the allowable repetitions only on the
// climate case and the modulus of rupture of the step (most of them not even on that), so
// both are kept from call to call. Keeps a reference to `input`.
class TransverseDamageTable {
 public:
  TransverseDamageTable(const models::EngineInput& input, float L, float h);

  // The damages of `count` steps that share J, q and the modulus of rupture, one for each of
  // `stepTraffics`, into `damages`, with the run's axle factor `axleFactor`.
  void Damages(int32_t J, int32_t q, float ruptureOfStep, float axleFactor,
               const float* stepTraffics, size_t count, float* damages);

  // The daily repetitions of the levels in `count` steps of J and q, as Damages sums them,
  // kept in `storage`: the same for every slab case.
  StepRepetitions RepetitionsOf(int32_t J, int32_t q, float axleFactor, const float* stepTraffics,
                                size_t count, std::vector<float>& storage) const;

  // The N of each level by class of J and q under a modulus of rupture (Levels x 13), kept
  // until J and q are released.
  const float* AllowableOf(int32_t J, int32_t q, float ruptureOfStep);

  // Lets go of what is kept for J and q, or of the stresses of every foundation (worked out
  // again if asked for).
  void Release(int32_t J, int32_t q);
  void ReleaseStresses();

  // The same for steps that share J and q, each with its own modulus of rupture (`ruptures`,
  // `count` values; steps of the same modulus next to each other work it out once).
  void Damages(int32_t J, int32_t q, const float* ruptures, float axleFactor,
               const float* stepTraffics, size_t count, float* damages);

 private:
  struct Stresses {
    float K = 0.0f;  // foundation, pci
    float Radius = 0.0f;
    size_t Classes = 0;  // level x lateral class
    // Neighbouring classes often bear the same stress; the others, their stresses and
    // places.
    std::vector<uint32_t> Repeated;  // classes of the same stress as the one before
    std::vector<float> Loads;
    std::vector<uint32_t> Places;
  };
  struct Climate {
    bool Ready = false;
    StepClimate Step;
    float Curl = 0.0f;
    float Rupture = 0.0f;
    std::vector<float> Allowable;     // level x lateral class
    std::vector<uint32_t> Repeated;   // classes of the same stress as the one before
    std::vector<uint32_t> Dependent;  // the others whose N depends on the modulus of rupture
    std::vector<float> DependentLoads;
  };
  struct Level {
    int32_t Type = 0;
    int32_t Index = 0;
    int32_t Geometry = 0;
  };

  const Stresses& StressesOf(float k);
  const Climate& ClimateOf(int32_t J, int32_t q, float ruptureOfStep);
  void SetAllowable(Climate& entry, float ruptureOfStep, const std::vector<float>& loads,
                    const std::vector<uint32_t>& places);

  const models::EngineInput& input_;
  const float L_;
  const float h_;
  std::vector<Level> levels_;
  std::vector<Stresses> stresses_;
  std::vector<Climate> climates_;
  std::vector<float> stressScratch_;  // the stresses of one foundation being sorted
  std::vector<float> repetitions_;    // daily repetitions of one level (or each) in each step
  std::vector<float> allowable_;      // the N being worked out
  std::vector<float> columns_;        // N by class and step, for steps of their own rupture
};

}  // namespace engine
