// Fatigue of the slab: allowable repetitions of the three fatigue models, Miner's damage of
// one group of applications, the cracking relations and the climate of a time step.
// Pure: no file or screen I/O.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/engine_input.h"

namespace engine {

// FatigueModel codes.
constexpr int32_t FieldSlabsModel = 1;
constexpr int32_t BeamsModel = 2;
constexpr int32_t PcaModel = 3;

// Allowable load repetitions N before cracking under load stress s and curling stress C
// (psi). `rupture` is the modulus of rupture of the step (MRt), `inputRupture` the input's
// unreduced ModulusOfRupture; both above 0. Field slabs (1, and any code but 2 and 3) and
// beams (2) cap N at 1E35 and give 1E35 for a total stress of 0 or less (field slabs); the
// PCA model (3) ignores C and has no cap, so a very high stress ratio gives a tiny N (it may
// underflow to 0 in single precision: keep it in double).
double AllowableRepetitions(float rupture, float inputRupture, float curl, float load,
                            int32_t model);

// The capped N of field slabs and beams, 1E35 as the library's power of ten gives it.
double CappedAllowableRepetitions();

// A total stress (load and curling) below which AllowableRepetitions(rupture, any, curl, load,
// model) is CappedAllowableRepetitions(), told without a division, for callers that take
// many stresses under one modulus of rupture: for field slabs rupture / 8 (exact from a
// rupture of 2^-123 up); minus infinity, which no stress is below, for beams, the PCA model
// and tinier ruptures.
float CappedTotalBelow(float rupture, int32_t model);

// DamageOfGroup(static_cast<double>(applied), CappedAllowableRepetitions()) to the last bit,
// by two products where the division would be.
double DamageAtCap(float applied);

// AllowableRepetitions rounded to single precision, to the last bit, for callers that keep N
// as a float: static_cast<float>(AllowableRepetitions(...)), only faster.
float SingleAllowableRepetitions(float rupture, float inputRupture, float curl, float load,
                                 int32_t model);

// SingleAllowableRepetitions of `count` load stresses `loads` under one curling stress and
// modulus of rupture, into `allowable` (count values); faster than one call for each.
void SingleAllowableRepetitions(float rupture, float inputRupture, float curl, int32_t model,
                                const float* loads, size_t count, float* allowable);

// SingleAllowableRepetitions of `loadCount` load stresses `loads` under one curling stress and
// each of `count` moduli of rupture `ruptures`, into `allowable`: load by load, count values
// each.
void SingleAllowableRepetitions(const float* ruptures, size_t count, float inputRupture, float curl,
                                int32_t model, const float* loads, size_t loadCount,
                                float* allowable);

// False where AllowableRepetitions gives the same N whatever the modulus of rupture of the
// step: beams and PCA (which take the input's), and field slabs under a total stress of 0 or
// less.
bool RepetitionsDependOnRupture(float curl, float load, int32_t model);

// Miner's damage n / N of one group of n applications. A group with no applications adds
// nothing whatever N (N may have underflowed to 0); n at least 0.
float DamageOfGroup(float applied, float allowable);
double DamageOfGroup(double applied, double allowable);

// True for a load level that carries load. A level whose load is 0 or less adds no damage
// in either analysis (its contact radius and stresses are undefined); callers skip it.
constexpr bool CarriesLoad(float loadKips) { return loadKips > 0.0f; }

// Percentage of slabs cracked (0..100) at cumulative damage D: 0 for D <= 0; the PCA model
// has its own relation. An infinite D gives 100.
float CrackedPercent(float damage, int32_t model);

// Climate of one time step of either damage routine: the differential dT, the foundation
// k, the days the step stands for and the share of the traffic it carries.
struct StepClimate {
  float Differential = 0.0f;     // degrees F
  float SubgradeModulus = 0.0f;  // pci
  float Days = 0.0f;             // 365 or 30
  float Share = 0.0f;            // 0..1
};

// The climate of day/night case `dayNight` (1 day, 2 night) at index `index` (month 1..12
// or temperature class 1..TemperatureClassCount; 1 in a yearly analysis), chosen by the
// input's analysis: distribution (TemperatureMode 3), monthly (TemperatureMode 2 or
// FoundationMode 2), else yearly.
StepClimate ClimateOfStep(const models::EngineInput& input, int32_t dayNight, int32_t index);

}  // namespace engine
