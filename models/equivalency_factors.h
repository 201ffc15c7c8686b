// The axle load equivalency factors of the load spectra: the default factor table, the
// default factor of a load level, the mean factor of a spectrum (ESALs per axle) and the
// check that the level percentages add up to 100.
// Pure: single precision, no file or screen I/O.
#pragma once

#include <array>

#include "models/engine_input.h"

namespace models {

// The last index L of the default factor table (factors at loads of 2L kips): 25 for the
// single axles (types 0 and 1), 45 for the tandem and the tridem.
constexpr int LastSingleFactorIndex = 25;
constexpr int LastMultipleFactorIndex = 45;

// The default factor table entry EF(type, L) for axle type 0..3 and L = 0..45: the factor
// of an axle of 2L kips. L = 0 and single axles beyond 25 give 0; a type or L outside
// the table gives 0.
float TableEquivalencyFactor(int axleType, int index);

// The default factor of a load level of axle type 0..3 whose upper load is `upperLoad`
// kips: EF(type, L) with L the integer part of upperLoad / 2. Beyond the table's last index
// L_last (25 single, 45 tandem and tridem; upper loads from 52 and 92 kips) the factor grows
// with the fourth power of the load: EF(type, L_last) x (L / L_last)^4, so the heaviest
// axles never count as no traffic (about 1085 for a single axle of 100 kips). A negative
// load gives 0.
float DefaultEquivalencyFactor(int axleType, float upperLoad);

// Equivalency factors by axle type 0..3 and level 1..20 (index 0 unused).
using LevelFactors = std::array<std::array<float, MaxLevels + 1>, AxleTypes>;

// The default factor of every level 1..LevelCount[t] of every type of `input` (0 elsewhere).
LevelFactors DefaultLevelFactors(const EngineInput& input);

// The mean equivalency factor F of the load spectra: the sum over types 0..3 and levels
// 1..LevelCount[t] of LevelPercent x factor / 100, accumulated in single precision in type
// and level order (ESALs per axle). Level counts are taken as they are (0..20).
float MeanEquivalencyFactor(const EngineInput& input, const LevelFactors& factors);

// The total of LevelPercent over levels 1..LevelCount[t] of types 0..3, in single precision.
float LevelPercentSum(const EngineInput& input);

// True when a percentage total counts as 100: 99.99 <= sum <= 100.01.
bool PercentagesAddUp(float sum);

}  // namespace models
