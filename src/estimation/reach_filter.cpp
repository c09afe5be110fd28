#include "estimation/reach_filter.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "estimation/estimation_method.h"
#include "estimation/processor_features.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KES_REACH_AVX2 1
#endif

namespace kes {

namespace {

// About half the candidates are in reach, so a branch on the test would be
// mispredicted half the time: every candidate is written and the count
// moves on only for those in reach.
int KeepInReachOneByOne(const double* xs, const double* ys, const int* ids, int c0, int c1, double px,
                        double py, double reachSquared, int* out, double* squares) {
  int kept = 0;
  for (int c = c0; c < c1; ++c) {
    const double dx = px - xs[c];
    const double dy = py - ys[c];
    const double squared = dx * dx + dy * dy;
    out[kept] = ids[c];
    squares[kept] = squared;
    // A sum of squares is never negative, so "not 0" is "above 0".
    kept += (squared > 0.0) & (squared <= reachSquared);
  }
  return kept;
}

#ifdef KES_REACH_AVX2
// Four candidates at a time. Every lane subtracts, squares and adds as the
// loop above does (separate operations, no multiply-add), so the sums have
// the same bits; the ones in reach are then moved to the front of the four
// by a table indexed by the four tests.
struct Compaction {
  std::array<std::array<std::int32_t, 8>, 16> doubles{};  // float lanes for a permutation of doubles
  std::array<std::array<std::int8_t, 16>, 16> ints{};     // bytes for a shuffle of 32-bit numbers
  std::array<int, 16> count{};
};

constexpr Compaction MakeCompaction() {
  Compaction t;
  for (int mask = 0; mask < 16; ++mask) {
    int k = 0;
    for (int lane = 0; lane < 4; ++lane) {
      if ((mask >> lane & 1) == 0) continue;
      t.doubles[mask][2 * k] = 2 * lane;
      t.doubles[mask][2 * k + 1] = 2 * lane + 1;
      for (int b = 0; b < 4; ++b) t.ints[mask][4 * k + b] = static_cast<std::int8_t>(4 * lane + b);
      ++k;
    }
    t.count[mask] = k;
  }
  return t;
}

constexpr Compaction kCompaction = MakeCompaction();

__attribute__((target("avx2"))) int KeepInReachFourByFour(const double* xs, const double* ys, const int* ids,
                                                          int c0, int c1, double px, double py,
                                                          double reachSquared, int* out, double* squares) {
  const __m256d x = _mm256_set1_pd(px);
  const __m256d y = _mm256_set1_pd(py);
  const __m256d reach = _mm256_set1_pd(reachSquared);
  const __m256d zero = _mm256_setzero_pd();
  int kept = 0;
  int c = c0;
  for (; c + 4 <= c1; c += 4) {
    const __m256d dx = _mm256_sub_pd(x, _mm256_loadu_pd(xs + c));
    const __m256d dy = _mm256_sub_pd(y, _mm256_loadu_pd(ys + c));
    const __m256d squared = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
    const __m256d in = _mm256_and_pd(_mm256_cmp_pd(squared, zero, _CMP_GT_OQ),
                                     _mm256_cmp_pd(squared, reach, _CMP_LE_OQ));
    const int mask = _mm256_movemask_pd(in);
    const __m256i order =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kCompaction.doubles[mask].data()));
    _mm256_storeu_pd(squares + kept,
                     _mm256_castps_pd(_mm256_permutevar8x32_ps(_mm256_castpd_ps(squared), order)));
    const __m128i numbers = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ids + c));
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kCompaction.ints[mask].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + kept), _mm_shuffle_epi8(numbers, bytes));
    kept += kCompaction.count[mask];
  }
  return kept + KeepInReachOneByOne(xs, ys, ids, c, c1, px, py, reachSquared, out + kept, squares + kept);
}
#endif

}  // namespace

void WeighSquares(double* values, int count, double exponent) {
  // The roots first, two at a time (the square root is correctly rounded in
  // every width), so that no power waits for its root.
  int c = 0;
#if defined(__x86_64__)
  for (; c + 2 <= count; c += 2) _mm_storeu_pd(values + c, _mm_sqrt_pd(_mm_loadu_pd(values + c)));
#endif
  for (; c < count; ++c) values[c] = std::sqrt(values[c]);
  for (c = 0; c < count; ++c) values[c] = Weight(values[c], exponent);
}

KeepInReachFunction KeepInReachOf(ReachVariant variant) {
  if (variant == ReachVariant::OneByOne) return KeepInReachOneByOne;
#ifdef KES_REACH_AVX2
  if (HasAvx2()) return KeepInReachFourByFour;
#endif
  return nullptr;
}

KeepInReachFunction FastestKeepInReach() {
#ifdef KES_REACH_AVX2
  if (HasAvx2()) return KeepInReachFourByFour;
#endif
  return KeepInReachOneByOne;
}

int KeepInReach(const double* xs, const double* ys, const int* ids, int c0, int c1, double px, double py,
                double reachSquared, int* out, double* squares) {
  return FastestKeepInReach()(xs, ys, ids, c0, c1, px, py, reachSquared, out, squares);
}

}  // namespace kes
