// The modulus of rupture estimate and the yearly k.
#include "vorlane/design_estimates.h"

#include <cmath>

namespace vorlane {

float ModulusOfRuptureEstimate(StrengthSource source, float strength, float slabModulus) {
  switch (source) {
    case StrengthSource::ThirdPointRupture:
      return strength;
    case StrengthSource::CenterPointRupture:
      return 0.85f * strength;
    case StrengthSource::CylinderCompressive:
      // MR = 7.5 sqrt(f'c); the screens keep f'c within 1000..15000, a file never gets here.
      return strength > 0.0f ? 7.5f * std::sqrt(strength) : 0.0f;
    case StrengthSource::IndirectTensile:
      return 1.02f * strength + 210.0f;
    case StrengthSource::ElasticModulus:
      // Ec = 57000 sqrt(f'c), so 7.5 sqrt(f'c) = 7.5 Ec / 57000.
      return 7.5f * slabModulus / 57000.0f;
  }
  return strength;
}

float YearlySubgradeModulus(const std::array<float, models::Months + 1>& monthly) {
  float sum = 0.0f;
  for (int m = 1; m <= models::Months; ++m) {
    sum += monthly[m];
  }
  return sum / static_cast<float>(models::Months);
}

}  // namespace vorlane
