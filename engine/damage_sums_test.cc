// The damage sums of the steps of a climate case against the sums of one step alone, written
// out as the rule has them, on sums that land exactly halfway between two floats, below the
// normal floats, out of their range, falling, and on many of no special kind.
#include "models/damage_sums.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace engine {
namespace {

// One climate case: N of each level by class, R of each level by step.
struct SumCase {
  const char* name;
  size_t levels;
  size_t count;
  float days;
  float share;
  std::vector<float> allowable;    // levels x 13
  std::vector<float> repetitions;  // levels x count
};

float StepAlone(const SumCase& c, size_t step) {
  float sum = 0.0f;
  for (size_t e = 0; e < c.levels; ++e) {
    const float R = c.repetitions[e * c.count + step];
    for (int32_t i = -6; i <= 6; ++i) {
      const float n = static_cast<float>(static_cast<double>(LateralWeights[i < 0 ? -i : i]) * R *
                                         c.days * c.share);
      const float N = c.allowable[e * LateralClasses + static_cast<size_t>(i + 6)];
      if (n != 0.0f) {
        sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(n) / N);
      }
    }
  }
  return sum;
}

// The sums of the steps of `c` for each slab case's N in `allowables`, all at once.
std::vector<std::vector<float>> Summed(const SumCase& c,
                                       const std::vector<std::vector<float>>& allowables) {
  const size_t stride = (c.count + DamageSumBlock - 1) / DamageSumBlock * DamageSumBlock;
  std::vector<float> repetitions(c.levels * stride, 0.0f);
  for (size_t e = 0; e < c.levels; ++e) {
    for (size_t s = 0; s < c.count; ++s) {
      repetitions[e * stride + s] = c.repetitions[e * c.count + s];
    }
  }
  StepRepetitions steps;
  steps.Repetitions = repetitions.data();
  steps.Levels = c.levels;
  steps.Stride = stride;
  steps.Count = c.count;
  steps.Days = c.days;
  steps.Share = c.share;
  DamageSums sums;
  sums.SetSteps(steps);
  std::vector<std::vector<float>> damages(allowables.size(), std::vector<float>(c.count, -1.0f));
  std::vector<const float*> cases;
  std::vector<float*> out;
  for (size_t k = 0; k < allowables.size(); ++k) {
    cases.push_back(allowables[k].data());
    out.push_back(damages[k].data());
  }
  sums.Sum(cases.data(), cases.size(), out.data());
  return damages;
}

constexpr float Infinite = std::numeric_limits<float>::infinity();

// n of the weight class w on one application a day for `R`, days and share 1.
float Applied(size_t w, float R) {
  return static_cast<float>(static_cast<double>(LateralWeights[w]) * R);
}

std::vector<SumCase> Cases() {
  std::vector<SumCase> cases;
  std::mt19937 random(18);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // The first class brings each sum to 2^k exactly (R = R0 x 2^k, N = n of R0), the next adds
  // exactly half a unit of the last place of that float (N = its n of R0 x 2^24): the double
  // sum lies halfway between two floats and goes to the even one, 2^k; n x (1 / N) is not
  // always that half.
  for (int base = 0; base < 40; ++base) {
    SumCase c{"halfway", 1, 3 + static_cast<size_t>(base), 1.0f, 1.0f, {}, {}};
    const float R0 = 1.0f + unit(random) * 1000.0f;
    c.allowable.assign(LateralClasses, Infinite);
    c.allowable[6] = Applied(0, R0);                // class 0
    c.allowable[7] = Applied(1, R0) * 16777216.0f;  // class 1
    for (size_t s = 0; s < c.count; ++s) {
      c.repetitions.push_back(std::ldexp(R0, static_cast<int>(s)));
    }
    cases.push_back(c);
  }
  // Sums below the normal floats, where the floats are fewer.
  {
    SumCase c{"below the normal floats", 3, 41, 1.0f, 1.0f, {}, {}};
    for (size_t x = 0; x < 3 * LateralClasses; ++x) {
      c.allowable.push_back(1.0E38f * (1.0f + unit(random)));
    }
    for (size_t x = 0; x < 3 * c.count; ++x) {
      c.repetitions.push_back(unit(random) * 1.0E-3f);
    }
    cases.push_back(c);
  }
  // Sums past the largest float, and N of 0: infinite sums.
  {
    SumCase c{"out of range", 2, 9, 30.0f, 0.5f, {}, {}};
    for (size_t x = 0; x < 2 * LateralClasses; ++x) {
      c.allowable.push_back(x == 3 ? 0.0f : 1.0E-38f);
    }
    for (size_t x = 0; x < 2 * c.count; ++x) {
      c.repetitions.push_back(1.0E30f * unit(random));
    }
    cases.push_back(c);
  }
  // Sums that fall from the normal floats to below them and rise again within one level: the
  // second level takes back almost all the first one brought (by R or by N below 0), then
  // adds a little more than the smallest normal float.
  for (const bool negativeN : {false, true}) {
    SumCase c{
        negativeN ? "falling by N below 0" : "falling by R below 0", 2, 12, 1.0f, 1.0f, {}, {}};
    const float sign = negativeN ? -1.0f : 1.0f;
    c.allowable.assign(2 * LateralClasses, Infinite);
    c.allowable[6] = 1.0E33f;
    c.allowable[LateralClasses + 6] = sign * 1.0E33f * (1.0f + 0x1p-20f);
    c.allowable[LateralClasses + 7] = -sign * 5.8E37f;
    for (size_t s = 0; s < c.count; ++s) {
      c.repetitions.push_back(10.0f + unit(random));
    }
    for (size_t s = 0; s < c.count; ++s) {
      c.repetitions.push_back(-sign * c.repetitions[s]);
    }
    cases.push_back(c);
  }
  // A sum past the largest float and back below it: infinite once past.
  {
    SumCase c{"past the largest float and back", 2, 5, 1.0f, 1.0f, {}, {}};
    c.allowable.assign(2 * LateralClasses, Infinite);
    c.allowable[6] = 1.0E-30f;
    c.allowable[LateralClasses + 6] = 1.0E-30f;
    for (size_t s = 0; s < c.count; ++s) {
      c.repetitions.push_back(1.0E10f * (1.0f + unit(random)));
    }
    for (size_t s = 0; s < c.count; ++s) {
      c.repetitions.push_back(-c.repetitions[s]);
    }
    cases.push_back(c);
  }
  // Falling sums: R or N below 0, and N of -0.
  for (const float sign : {-1.0f, 1.0f}) {
    SumCase c{sign < 0.0f ? "repetitions below 0" : "N below 0", 2, 17, 31.0f, 0.25f, {}, {}};
    for (size_t x = 0; x < 2 * LateralClasses; ++x) {
      c.allowable.push_back(x == 5 && sign > 0.0f ? -0.0f
                                                  : (sign > 0.0f && x % 4 == 1 ? -1.0f : 1.0f) *
                                                        std::exp(unit(random) * 30.0f));
    }
    for (size_t x = 0; x < 2 * c.count; ++x) {
      c.repetitions.push_back((sign < 0.0f && x % 3 == 0 ? -1.0f : 1.0f) * unit(random) * 500.0f);
    }
    cases.push_back(c);
  }
  // Many of no special kind: N from 1 to the cap (and infinite), some R of 0, every number
  // of steps up to three blocks of registers.
  for (size_t count = 1; count <= 200; count += count < 20 ? 1 : 13) {
    SumCase c{"ordinary", 20, count, 28.0f + unit(random) * 3.0f, unit(random), {}, {}};
    for (size_t x = 0; x < c.levels * LateralClasses; ++x) {
      const float u = unit(random);
      c.allowable.push_back(u < 0.3f ? 1.0E35f : u < 0.35f ? Infinite : std::pow(10.0f, 35.0f * u));
    }
    for (size_t x = 0; x < c.levels * count; ++x) {
      const float u = unit(random);
      c.repetitions.push_back(u < 0.1f ? 0.0f : u * 3000.0f);
    }
    cases.push_back(c);
  }
  return cases;
}

void ExpectSumsOfStepsAlone(const SumCase& c, const std::vector<float>& damages) {
  for (size_t s = 0; s < c.count; ++s) {
    const float alone = StepAlone(c, s);
    ASSERT_EQ(std::bit_cast<uint32_t>(alone), std::bit_cast<uint32_t>(damages[s]))
        << "step " << s << " of " << c.count << ": " << alone << " alone, " << damages[s];
  }
}

TEST(DamageSums, EachStepsSumIsTheOneOfTheStepAlone) {
  for (const SumCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    ExpectSumsOfStepsAlone(c, Summed(c, {c.allowable}).front());
  }
}

// Slab cases summed together on the same steps: a case that must be summed again with the
// divisions leaves the sums of the others as they are, and takes none of theirs.
TEST(DamageSums, SlabCasesSummedTogetherAreEachAsAlone) {
  for (const SumCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SumCase ordinary = c;
    for (size_t x = 0; x < ordinary.allowable.size(); ++x) {
      ordinary.allowable[x] = 1.0E20f * (1.0f + static_cast<float>(x % 97) / 50.0f);
    }
    const std::vector<std::vector<float>> damages =
        Summed(c, {ordinary.allowable, c.allowable, ordinary.allowable});
    ExpectSumsOfStepsAlone(ordinary, damages[0]);
    ExpectSumsOfStepsAlone(c, damages[1]);
    ExpectSumsOfStepsAlone(ordinary, damages[2]);
  }
}

}  // namespace
}  // namespace engine
