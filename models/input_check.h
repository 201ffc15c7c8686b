// The checks that the engine makes on its input before it opens any output: values that
// the run uses and for which an equation of the analysis would divide by zero, take the
// logarithm or a fractional power of a number not above 0, or step outside its tables.
// Pure: no file or screen I/O here.
#pragma once

#include <string>

#include "models/engine_input.h"

namespace engine {

// Checks `input` as read from `fileName` (lines as recorded by the reader). Only values
// that the run uses are checked: the monthly k of a yearly analysis, the faulting inputs of
// a longitudinal analysis or the tire pressure of a level without load are not. Refuses:
// - a DesignLife without a whole month (trunc(DesignLife x 12) = 0);
// - a modulus of rupture, design modulus of rupture (ModulusOfRupture - RuptureVariation x
//   ModulusOfRupture x 1.03 / 100), slab modulus, k, slab thickness or slab length not above
//   0, a Poisson's ratio whose square is not below 1;
// - the tire pressure of a loaded level and the spacings that a radius divides by or takes
//   the logarithm of;
// - in a monthly analysis, an opening month outside 1..12, a monthly k not above 0 in a
//   month stepped, or a strength gain at an age not above 0 (or with a modulus not above 0);
// - in the longitudinal monthly analysis with traffic not given as repetitions, a
//   MonthlyTruckPercent of 0 in the last month of year 1 while an earlier month of year 1
//   has one above 0 (the later years would be scaled by a month without trucks; a step
//   traffic that falls to 0 by its growth is not refused);
// - a radius of relative stiffness that is not a finite number above 0, for any slab case on
//   the yearly k or a monthly k stepped;
// - in the transverse analysis, a loaded level whose equivalent load radius is not a number
//   other than 0, a negative EquivalencyFactor, base modulus or thickness of two layers,
//   dowel values not above 0 (doweled), and for undoweled joints a negative FreezingIndex or
//   joint opening and a radius of relative stiffness that makes the corner deflection
//   negative.
// Where the radius of relative stiffness is what leaves a quantity without meaning, the
// message names the one value it is made of (slab thickness, SlabModulus, the k, or
// PoissonRatio) whose start-up value would give it one, the farthest from its start-up value
// if several would, on that value's own line. Returns true when the run may go on; else false
// with one line in `*error`: "<fileName>, line <n>: <what>".
bool CheckEngineInput(const models::EngineInput& input, const models::InputLines& lines,
                      const std::string& fileName, std::string* error);

}  // namespace engine
