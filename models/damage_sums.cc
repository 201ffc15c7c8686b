// The transverse damage sums of the steps of one climate case, side by side on vector
// registers: the exact sums with the divisions, and the quick ones where AVX-512 is at hand.
#include "models/damage_sums.h"

#include <immintrin.h>

#include <algorithm>
#include <vector>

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
// of the floats' range. Such a sum is told by its bits, and the steps of its slab case are
// summed again with the divisions.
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

// What the quick sums of one slab case carry from level to level of a block of steps.
struct alignas(64) WideCase {
  __m512d Sums[8];
  __m512i Halfway[2];
  __m512i Small[2];
};
static_assert(alignof(WideCase) == 64);

// The quick sums of the steps from `first` on, `Vectors` registers of them, for every slab
// case whose `quick` is set, into its `damages` (those below the count); a case whose sums
// may not all be exact gets its `quick` cleared, `damages` untouched. False, nothing written,
// where some n is below 0 (its sign bit set). The applications n of each level are worked
// out once for all the cases. Places past the steps start on a sum of 1 and add nothing;
// sums never fall, so only a level that starts on a sum below the normal floats can meet one
// there.
template <size_t Vectors>
__attribute__((target(VORLANE_WIDE))) bool WideBlock(const StepRepetitions& steps,
                                                     const double* reciprocals, size_t cases,
                                                     size_t first, WideCase* state, uint8_t* quick,
                                                     float* const* damages) {
  constexpr size_t BlockLanes = Vectors * Lanes;
  for (size_t c = 0; c < cases; ++c) {
    for (size_t v = 0; v < Vectors; ++v) {
      alignas(64) double start[Lanes];
      for (size_t b = 0; b < Lanes; ++b) {
        start[b] = first + v * Lanes + b < steps.Count ? 0.0 : 1.0;
      }
      state[c].Sums[v] = _mm512_load_pd(start);
    }
    for (size_t v = 0; v < 2; ++v) {
      state[c].Halfway[v] = _mm512_set1_epi64(-1);
      state[c].Small[v] = _mm512_set1_epi64(-1);
    }
  }
  const __m512d smallest = _mm512_set1_pd(SmallestQuickSum);
  const __m512d days = _mm512_set1_pd(steps.Days);
  const __m512d share = _mm512_set1_pd(steps.Share);
  __m512i signs = _mm512_setzero_si512();
  for (size_t e = 0; e < steps.Levels; ++e) {
    // n = weight x R x days x share of each weight class, in that order, rounded as it is
    // stored.
    const float* R = steps.Repetitions + e * steps.Stride + first;
    alignas(64) double applied[7 * BlockLanes];
    for (size_t v = 0; v < Vectors; ++v) {
      const __m512d r = _mm512_cvtps_pd(_mm256_loadu_ps(R + v * Lanes));
      for (size_t w = 0; w < 7; ++w) {
        const __m512d n = _mm512_cvtps_pd(_mm512_cvtpd_ps(_mm512_mul_pd(
            _mm512_mul_pd(_mm512_mul_pd(_mm512_set1_pd(LateralWeights[w]), r), days), share)));
        _mm512_store_pd(applied + w * BlockLanes + v * Lanes, n);
        signs = _mm512_or_si512(signs, _mm512_castpd_si512(n));
      }
    }
    for (size_t c = 0; c < cases; ++c) {
      if (!quick[c]) {
        continue;
      }
      __m512d sums[Vectors];
      __m512i halfway[2] = {state[c].Halfway[0], state[c].Halfway[1]};
      __m512i small[2] = {state[c].Small[0], state[c].Small[1]};
      __mmask8 maybeSmall = 0;
      for (size_t v = 0; v < Vectors; ++v) {
        sums[v] = state[c].Sums[v];
        maybeSmall |= _mm512_cmp_pd_mask(sums[v], smallest, _CMP_LT_OQ);
      }
      const double* r = reciprocals + (c * steps.Levels + e) * LateralClasses;
      if (maybeSmall != 0) {
        WideLevel<Vectors, true>(applied, BlockLanes, r, sums, halfway, small);
      } else {
        WideLevel<Vectors, false>(applied, BlockLanes, r, sums, halfway, small);
      }
      for (size_t v = 0; v < Vectors; ++v) {
        state[c].Sums[v] = sums[v];
      }
      for (size_t v = 0; v < 2; ++v) {
        state[c].Halfway[v] = halfway[v];
        state[c].Small[v] = small[v];
      }
    }
  }
  if (_mm512_movepi64_mask(signs) != 0) {
    return false;
  }
  const __m512i near = _mm512_set1_epi64(static_cast<int64_t>(NearHalfway));
  const __m512i tiny =
      _mm512_set1_epi64(static_cast<int64_t>(std::bit_cast<uint64_t>(SmallestQuickSum) - 1));
  const __m512d largest = _mm512_set1_pd(LargestQuickSum);
  for (size_t c = 0; c < cases; ++c) {
    if (!quick[c]) {
      continue;
    }
    __mmask8 inexact = 0;
    for (size_t v = 0; v < Vectors; ++v) {
      inexact |= _mm512_cmp_pd_mask(state[c].Sums[v], largest, _CMP_NLT_UQ);
    }
    for (size_t v = 0; v < 2; ++v) {
      inexact |= _mm512_cmplt_epu64_mask(state[c].Halfway[v], near) |
                 _mm512_cmplt_epu64_mask(state[c].Small[v], tiny);
    }
    if (inexact != 0) {
      quick[c] = 0;
      continue;
    }
    for (size_t v = 0; v < Vectors; ++v) {
      alignas(64) double done[Lanes];
      _mm512_store_pd(done, state[c].Sums[v]);
      for (size_t b = 0; b < Lanes && first + v * Lanes + b < steps.Count; ++b) {
        damages[c][first + v * Lanes + b] = static_cast<float>(done[b]);
      }
    }
  }
  return true;
}

// The quick sums of every step of the cases whose `quick` is set, up to 8 registers of steps
// side by side; as WideBlock clears `quick` of a case that may not be exact, and false where
// some n is below 0.
bool WideSums(const StepRepetitions& steps, const double* reciprocals, size_t cases,
              WideCase* state, uint8_t* quick, float* const* damages) {
  constexpr size_t MostVectors = 8;
  const size_t vectors = (steps.Count + Lanes - 1) / Lanes;
  for (size_t v = 0; v < vectors; v += MostVectors) {
    const size_t first = v * Lanes;
    bool signs = false;
    switch (std::min(MostVectors, vectors - v)) {
#define VORLANE_WIDE_BLOCK(n)                                                      \
  case n:                                                                          \
    signs = WideBlock<n>(steps, reciprocals, cases, first, state, quick, damages); \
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
    if (!signs) {
      return false;
    }
  }
  return true;
}

}  // namespace

void DamageSums::SetSteps(const StepRepetitions& steps) { steps_ = steps; }

void DamageSums::Sum(const float* allowable, float* damages) { Sum(&allowable, 1, &damages); }

void DamageSums::Sum(const float* const* allowables, size_t cases, float* const* damages) {
  const size_t classes = steps_.Levels * LateralClasses;
  quick_.assign(cases, 0);
  if (WideRegisters() && steps_.Count > 0) {
    reciprocals_.resize(cases * classes);
    bool any = false;
    for (size_t c = 0; c < cases; ++c) {
      quick_[c] = WideReciprocals(allowables[c], classes, &reciprocals_[c * classes]) ? 1 : 0;
      any |= quick_[c] != 0;
    }
    std::vector<WideCase> state(any ? cases : 0);
    if (any &&
        !WideSums(steps_, reciprocals_.data(), cases, state.data(), quick_.data(), damages)) {
      std::fill(quick_.begin(), quick_.end(), 0);
    }
  }
  for (size_t c = 0; c < cases; ++c) {
    if (quick_[c] != 0) {
      continue;
    }
    sums_.resize(steps_.Stride);
    ExactDamageSums(allowables[c], steps_.Levels, steps_.Days, steps_.Share, steps_.Repetitions,
                    steps_.Stride, sums_.data());
    std::copy_n(sums_.data(), steps_.Count, damages[c]);
  }
}

}  // namespace engine
