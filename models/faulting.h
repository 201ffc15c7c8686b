// The parts of the joint faulting model that the joint analysis and the damage engine share:
// the base indicators, the joint opening, the corner deflection and the dowel bearing stress.
// Pure: single precision, no file or screen I/O.
#pragma once

#include <cstdint>

namespace models {

// How a caller reads a BaseType code it does not know (codes 1 granular, 2 asphalt
// treated, 3 and 4 cement treated, 5 lean concrete, 6 open graded). The two analyses
// differ only here: the damage engine counts every code outside 1..5 as open graded and
// restrains it by 0.65, the joint analysis counts only code 6 as open graded and gives a
// code outside 1..6 no restraint (so no joint opening).
struct BaseCodeRules {
  bool OpenGradedOutsideKnownCodes = false;  // true: codes outside 1..5 are open graded
  float UnknownCodeRestraint = 0.0f;         // restraint factor of a code outside 1..6
};

inline constexpr BaseCodeRules EngineBaseRules{true, 0.65f};
inline constexpr BaseCodeRules JointAnalysisBaseRules{false, 0.0f};

// The 0/1 indicators of a base type and its restraint (friction) factor: 0.8 for a
// granular base, 0.65 for codes 2 to 6, `rules.UnknownCodeRestraint` otherwise.
struct BaseIndicators {
  float Granular = 0.0f;
  float AsphaltTreated = 0.0f;
  float CementTreated = 0.0f;
  float LeanConcrete = 0.0f;
  float OpenGraded = 0.0f;
  float Restraint = 0.0f;
};

BaseIndicators BaseIndicatorsOf(int32_t baseType, const BaseCodeRules& rules);

// The base erosion factor of the undoweled faulting regression (about .04 to .1), from the
// base indicators; the callers multiply it by their traffic term.
float BaseErosionFactor(const BaseIndicators& base);

// Opening of a joint (inches) of a slab L inches long with base restraint factor
// `restraint`, thermal coefficient alpha (per degree F) and temperature range (degrees F).
float JointOpening(float restraint, float L, float alpha, float temperatureRange);

// Deflection (inches) of a slab corner under a 9000-pound wheel, radius of relative
// stiffness l (inches), foundation k (pci). Negative for l below 6.381 inches.
float CornerDeflection(float l, float k);

// Largest bearing stress (psi, at least 0) on the dowels of diameter d (inches), modulus
// Es, support modulus K (psi), spaced 12 inches within one radius l of the wheel, at joint
// opening z (inches). The number of dowels is trunc(l / 12 + 1), whatever its size. d, Es,
// K and l above 0.
float MaxDowelBearingStress(float d, float Es, float K, float z, float l);

}  // namespace models
