// The small computations of the design input screens: the 28-day modulus of rupture from
// another strength measure, and the yearly modulus of subgrade support from monthly values.
// Pure: no screen or file I/O here.
#pragma once

#include <array>

#include "models/engine_input.h"

namespace vorlane {

// Sources of the modulus of rupture estimate, in the order of the strength source menu.
enum class StrengthSource {
  ThirdPointRupture = 1,    // modulus of rupture, third-point loading (psi)
  CenterPointRupture = 2,   // modulus of rupture, center-point loading (psi)
  CylinderCompressive = 3,  // compressive strength f'c from cylinders (psi)
  IndirectTensile = 4,      // tensile strength from the indirect test (psi)
  ElasticModulus = 5,       // elastic modulus of the concrete (psi)
};

// The 28-day modulus of rupture under third-point loading (psi) estimated from `strength`
// (psi) of `source`; the elastic-modulus source uses `slabModulus` (psi) instead. A
// negative compressive strength gives 0 rather than a NaN.
float ModulusOfRuptureEstimate(StrengthSource source, float strength, float slabModulus);

// The yearly k (psi/in): the mean of months 1..12 of `monthly`, summed in month order in
// single precision.
float YearlySubgradeModulus(const std::array<float, models::Months + 1>& monthly);

}  // namespace vorlane
