// The transverse damage sums of the steps of one climate case, side by side on vector
// registers: the exact sums with the divisions, and the quick ones where AVX-512 is at hand.
#include "models/damage_sums.h"

#include <immintrin.h>

#include <algorithm>

// Single-precision operands and constants are widened to double on purpose: each formula is
// evaluated in double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic ignored "-Wdouble-promotion"
// The vectors below live only inside this file's functions: no call outside passes one.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace engine {
namespace {

// The damages of every level at once into `damages`: `allowable` holds the N of each level
// by class, `repetitions` the daily repetitions of each level in `stride` places, a whole
// number of blocks, with 0 past the steps. A block of steps keeps its sums in registers over
// all the levels and classes, in the order of a step alone (levels in order, classes from
// -6 to 6), and the sums of the block's steps, each waiting for its last addition, wait side
// by side. A place without repetitions adds nothing.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void ExactDamageSums(
    const float* __restrict allowable, size_t levels, float days, float share,
    const float* __restrict repetitions, size_t stride, float* __restrict damages) {
  for (size_t first = 0; first < stride; first += DamageSumBlock) {
    float sums[DamageSumBlock] = {};
    for (size_t e = 0; e < levels; ++e) {
      const float* __restrict R = repetitions + e * stride + first;
      const float* __restrict N = allowable + e * LateralClasses;
      // The applications n of classes i and -i are the same: worked out once.
      double applied[7][DamageSumBlock];
      for (size_t w = 0; w < 7; ++w) {
        for (size_t b = 0; b < DamageSumBlock; ++b) {
          applied[w][b] = AppliedInClass(LateralWeights[w], R[b], days, share);
        }
      }
#pragma GCC unroll 13
      for (int32_t i = -6; i <= 6; ++i) {
        const double* n = applied[i < 0 ? -i : i];
        const float Ni = N[i + 6];
        for (size_t b = 0; b < DamageSumBlock; ++b) {
          sums[b] = DamageSumWithApplied(sums[b], n[b], Ni);
        }
      }
    }
    for (size_t b = 0; b < DamageSumBlock; ++b) {
      damages[first + b] = sums[b];
    }
  }
}

// The quick sums take n / N as n x (1 / N), which may differ from the quotient in the last
// bits of its double, and round each sum to the float nearest it by Veltkamp's split at 24
// bits instead of converting it there and back. Where every n and 1 / N is 0 or more (then
// no sum ever falls), the float nearest the double sum of one addition is the one nearest the
// sum with the quotient, and the split gives it, unless that sum lies within a few units of
// its last place of a point halfway between two floats (the units of the product and of the
// two sums, 5 at most: 16 are allowed for), or below the normal floats, or the sums grow out
// of the floats' range. Such a sum is told by its bits and its block summed again exactly.
constexpr size_t Lanes = 8;                                 // doubles on one AVX-512 register
constexpr uint64_t HalfwayFrom = (uint64_t{1} << 28) - 16;  // of the 29 bits a float drops
constexpr uint64_t DroppedBits = (uint64_t{1} << 29) - 1;
constexpr uint64_t NearHalfway = 32;
constexpr double SmallestQuickSum = 0x1p-125;
constexpr double LargestQuickSum = 0x1p126;
constexpr double Split = 0x1p29 + 1.0;

#define VORLANE_WIDE "avx512f,avx512dq,avx512vl"
#define VORLANE_WIDE_INLINE __attribute__((target(VORLANE_WIDE), always_inline)) inline

bool WideRegisters() {
  static const bool wide = __builtin_cpu_supports("avx512f") != 0 &&
                           __builtin_cpu_supports("avx512dq") != 0 &&
                           __builtin_cpu_supports("avx512vl") != 0;
  return wide;
}

// The float nearest `t`, where t is not halfway between two floats and lies in their normal
// range.
VORLANE_WIDE_INLINE __m512d NearestFloat(__m512d t, __m512d split) {
  const __m512d c = _mm512_mul_pd(t, split);
  return _mm512_sub_pd(c, _mm512_sub_pd(c, t));
}

// The applications n of every level, weight class and step: level by level, 7 rows of
// `lanes` places each. False where some n is below 0 (its sign bit set).
__attribute__((target(VORLANE_WIDE))) bool WideApplied(const StepRepetitions& steps, size_t lanes,
                                                       double* applied) {
  const __m512d days = _mm512_set1_pd(steps.Days);
  const __m512d share = _mm512_set1_pd(steps.Share);
  __m512i signs = _mm512_setzero_si512();
  for (size_t e = 0; e < steps.Levels; ++e) {
    const float* R = steps.Repetitions + e * steps.Stride;
    double* level = applied + e * 7 * lanes;
    for (size_t b = 0; b < lanes; b += Lanes) {
      const __m512d r = _mm512_cvtps_pd(_mm256_loadu_ps(R + b));
      for (size_t w = 0; w < 7; ++w) {
        // weight x R x days x share, in that order, rounded as it is stored.
        const __m512d n = _mm512_cvtps_pd(_mm512_cvtpd_ps(_mm512_mul_pd(
            _mm512_mul_pd(_mm512_mul_pd(_mm512_set1_pd(LateralWeights[w]), r), days), share)));
        _mm512_storeu_pd(level + w * lanes + b, n);
        signs = _mm512_or_si512(signs, _mm512_castpd_si512(n));
      }
    }
  }
  return _mm512_movepi64_mask(signs) == 0;
}

// 1 / N of every level and class; false where one is below 0 (-0 and -infinity too).
__attribute__((target(VORLANE_WIDE))) bool WideReciprocals(const float* allowable, size_t count,
                                                           double* reciprocals) {
  __mmask8 negative = 0;
  for (size_t x = 0; x < count; x += Lanes) {
    const __mmask8 lanes =
        count - x >= Lanes ? 0xff : static_cast<__mmask8>((1u << (count - x)) - 1);
    const __m512d r = _mm512_div_pd(_mm512_set1_pd(1.0),
                                    _mm512_cvtps_pd(_mm256_maskz_loadu_ps(lanes, allowable + x)));
    _mm512_mask_storeu_pd(reciprocals + x, lanes, r);
    negative |= _mm512_mask_fpclass_pd_mask(lanes, r, 0x04 | 0x10 | 0x40);  // -0, -inf, < 0
  }
  return negative == 0;
}

// One level's 13 additions to the sums of `Vectors` registers of steps, with the least bits
// met so far of each sum from just past a point halfway between two floats (`halfway`) and,
// where a sum may still lie below the normal floats, of each sum less 1 (`small`: a sum of 0
// is exact and comes to the largest number).
template <size_t Vectors, bool MaybeSmall>
VORLANE_WIDE_INLINE void WideLevel(const double* __restrict applied, size_t lanes,
                                   const double* __restrict r, __m512d* sums, __m512i* halfway,
                                   __m512i* small) {
  const __m512i from = _mm512_set1_epi64(static_cast<int64_t>(HalfwayFrom));
  const __m512i dropped = _mm512_set1_epi64(static_cast<int64_t>(DroppedBits));
  const __m512i one = _mm512_set1_epi64(1);
  const __m512d split = _mm512_set1_pd(Split);
#pragma GCC unroll 13
  for (int32_t i = -6; i <= 6; ++i) {
    const double* n = applied + static_cast<size_t>(i < 0 ? -i : i) * lanes;
    const __m512d ri = _mm512_set1_pd(r[i + 6]);
#pragma GCC unroll 8
    for (size_t v = 0; v < Vectors; ++v) {
      const __m512d t = _mm512_add_pd(sums[v], _mm512_mul_pd(_mm512_loadu_pd(n + v * Lanes), ri));
      const __m512i bits = _mm512_castpd_si512(t);
      halfway[v % 2] =
          _mm512_min_epu64(halfway[v % 2], _mm512_and_si512(_mm512_sub_epi64(bits, from), dropped));
      if constexpr (MaybeSmall) {
        small[v % 2] = _mm512_min_epu64(small[v % 2], _mm512_sub_epi64(bits, one));
      }
      sums[v] = NearestFloat(t, split);
    }
  }
}

// The quick sums of the steps from `first` on, `Vectors` registers of them, into `damages`
// (those below `count`); false, `damages` untouched, where one of them may not be exact.
// Places past the steps start on a sum of 1 and add nothing; sums never fall, so only a
// level that starts on a sum below the normal floats can meet one there.
template <size_t Vectors>
__attribute__((target(VORLANE_WIDE))) bool WideBlock(const double* __restrict applied, size_t lanes,
                                                     const double* __restrict reciprocals,
                                                     size_t levels, size_t first, size_t count,
                                                     float* __restrict damages) {
  __m512d sums[Vectors];
  for (size_t v = 0; v < Vectors; ++v) {
    alignas(64) double start[Lanes];
    for (size_t b = 0; b < Lanes; ++b) {
      start[b] = first + v * Lanes + b < count ? 0.0 : 1.0;
    }
    sums[v] = _mm512_load_pd(start);
  }
  __m512i halfway[2] = {_mm512_set1_epi64(-1), _mm512_set1_epi64(-1)};
  __m512i small[2] = {_mm512_set1_epi64(-1), _mm512_set1_epi64(-1)};
  const __m512d smallest = _mm512_set1_pd(SmallestQuickSum);
  for (size_t e = 0; e < levels; ++e) {
    const double* level = applied + e * 7 * lanes + first;
    const double* r = reciprocals + e * LateralClasses;
    __mmask8 maybeSmall = 0;
    for (size_t v = 0; v < Vectors; ++v) {
      maybeSmall |= _mm512_cmp_pd_mask(sums[v], smallest, _CMP_LT_OQ);
    }
    if (maybeSmall != 0) {
      WideLevel<Vectors, true>(level, lanes, r, sums, halfway, small);
    } else {
      WideLevel<Vectors, false>(level, lanes, r, sums, halfway, small);
    }
  }
  const __m512i near = _mm512_set1_epi64(static_cast<int64_t>(NearHalfway));
  const __m512i tiny =
      _mm512_set1_epi64(static_cast<int64_t>(std::bit_cast<uint64_t>(SmallestQuickSum) - 1));
  const __m512d largest = _mm512_set1_pd(LargestQuickSum);
  __mmask8 inexact = 0;
  for (size_t v = 0; v < Vectors; ++v) {
    inexact |= _mm512_cmp_pd_mask(sums[v], largest, _CMP_NLT_UQ);
  }
  for (size_t v = 0; v < 2; ++v) {
    inexact |= _mm512_cmplt_epu64_mask(halfway[v], near) | _mm512_cmplt_epu64_mask(small[v], tiny);
  }
  if (inexact != 0) {
    return false;
  }
  for (size_t v = 0; v < Vectors; ++v) {
    alignas(64) double done[Lanes];
    _mm512_store_pd(done, sums[v]);
    for (size_t b = 0; b < Lanes && first + v * Lanes + b < count; ++b) {
      damages[first + v * Lanes + b] = static_cast<float>(done[b]);
    }
  }
  return true;
}

// The quick sums of every step, up to 8 registers of steps side by side; false where some
// block may not be exact (`damages` then partly written).
bool WideSums(const double* applied, size_t lanes, const double* reciprocals, size_t levels,
              size_t count, float* damages) {
  constexpr size_t MostVectors = 8;
  const size_t vectors = lanes / Lanes;
  for (size_t v = 0; v < vectors; v += MostVectors) {
    const size_t first = v * Lanes;
    bool exact = false;
    switch (std::min(MostVectors, vectors - v)) {
#define VORLANE_WIDE_BLOCK(n)                                                         \
  case n:                                                                             \
    exact = WideBlock<n>(applied, lanes, reciprocals, levels, first, count, damages); \
    break;
      VORLANE_WIDE_BLOCK(1)
      VORLANE_WIDE_BLOCK(2)
      VORLANE_WIDE_BLOCK(3)
      VORLANE_WIDE_BLOCK(4)
      VORLANE_WIDE_BLOCK(5)
      VORLANE_WIDE_BLOCK(6)
      VORLANE_WIDE_BLOCK(7)
      VORLANE_WIDE_BLOCK(8)
#undef VORLANE_WIDE_BLOCK
      default:
        break;
    }
    if (!exact) {
      return false;
    }
  }
  return true;
}

size_t WideLanes(size_t count) { return (count + Lanes - 1) / Lanes * Lanes; }

}  // namespace

void DamageSums::SetSteps(const StepRepetitions& steps) {
  steps_ = steps;
  applied_.clear();
  if (WideRegisters() && steps.Count > 0) {
    const size_t lanes = WideLanes(steps.Count);
    applied_.resize(steps.Levels * 7 * lanes);
    if (!WideApplied(steps, lanes, applied_.data())) {
      applied_.clear();
    }
  }
}

void DamageSums::Sum(const float* allowable, float* damages) {
  const size_t classes = steps_.Levels * LateralClasses;
  if (!applied_.empty()) {
    reciprocals_.resize(classes);
    if (WideReciprocals(allowable, classes, reciprocals_.data()) &&
        WideSums(applied_.data(), WideLanes(steps_.Count), reciprocals_.data(), steps_.Levels,
                 steps_.Count, damages)) {
      return;
    }
  }
  sums_.resize(steps_.Stride);
  ExactDamageSums(allowable, steps_.Levels, steps_.Days, steps_.Share, steps_.Repetitions,
                  steps_.Stride, sums_.data());
  std::copy_n(sums_.data(), steps_.Count, damages);
}

}  // namespace engine
