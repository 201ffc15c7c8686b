// The transverse damage sums of the steps of one climate case: for each step, over the load
// levels in order and the 13 lateral classes from -6 to 6, sum = float(sum + n / N) with
// n = LateralWeights[|i|] x R x days x share rounded as it is stored and N the class's
// allowable repetitions; an application of 0 adds nothing, whatever N. Pure computations.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The lateral wheel position classes 0..6 (used for i and -i): shares of a normal
// distribution in bands of half a standard deviation.
inline constexpr float LateralWeights[7] = {0.383f,  0.1498f, 0.0919f, 0.044f,
                                            0.0166f, 0.0049f, 0.0013f};
constexpr int LateralClasses = 13;  // i = -6..6

// Single-precision operands are widened to double on purpose: each formula is evaluated in
// double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdouble-promotion"
// n = weight x R x days x share, rounded as it is stored, held in double.
[[gnu::always_inline]] inline double AppliedInClass(double weight, float R, float days,
                                                    float share) {
  return static_cast<float>(weight * R * days * share);
}
// The damage sum `sum` with the group of n applications against N added, rounded as it is
// stored. Chosen on the bits, so that a loop of it runs on vector registers.
[[gnu::always_inline]] inline float DamageSumWithApplied(float sum, double n, float N) {
  const double added = n / N;
  const uint64_t keep = n == 0.0 ? 0u : ~uint64_t{0};
  return static_cast<float>(sum + std::bit_cast<double>(std::bit_cast<uint64_t>(added) & keep));
}
#pragma GCC diagnostic pop

// The steps are laid out in whole blocks of this many.
constexpr size_t DamageSumBlock = 32;

// The daily repetitions R of the steps of one climate case, level by level.
struct StepRepetitions {
  const float* Repetitions = nullptr;  // Levels x Stride, 0 past the Count steps
  size_t Levels = 0;
  size_t Stride = 0;  // a whole number of DamageSumBlock
  size_t Count = 0;
  float Days = 0.0f;  // of the climate case
  float Share = 0.0f;
};

// The sums of one climate case's steps for any number of slab cases: the applications n
// depend on the steps alone and are worked out once for all of them.
class DamageSums {
 public:
  // Takes the steps; `steps.Repetitions` must stay in place while they are summed.
  void SetSteps(const StepRepetitions& steps);

  // The damage of every step into `damages` (Count of them), with `allowable` the N of each
  // level by class (Levels x 13).
  void Sum(const float* allowable, float* damages);

  // The same for `cases` slab cases at once, the N of each in `allowables` and its damages
  // into `damages`.
  void Sum(const float* const* allowables, size_t cases, float* const* damages);

 private:
  StepRepetitions steps_;
  std::vector<uint8_t> quick_;       // of each case: summed the quick way, where AVX-512 serves
  std::vector<double> reciprocals_;  // 1 / N of each case, level and class
  std::vector<float> sums_;
};

}  // namespace engine
