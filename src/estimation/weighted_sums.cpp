#include "estimation/weighted_sums.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "estimation/processor_features.h"

namespace kes {

namespace {

// Vectors of four or of two doubles; where the processor has no such
// registers the compiler uses pairs. Each lane rounds every operation as the
// scalar loop would (no multiply-add is fused), so the width changes only
// the speed.
using Four = double __attribute__((vector_size(32)));
using Two = double __attribute__((vector_size(16)));

// Returned through a reference: a vector returned by value would change
// the calling convention between the processor variants.
template <typename Lanes>
[[gnu::always_inline]] inline void Load(Lanes& to, const double* from) {
  std::memcpy(&to, from, sizeof to);
}

// The most vectors of sums one pass holds in registers: with their raises,
// a value and the weight they fill most of the sixteen.
constexpr int kMostVectors = 6;

// What one pass over the list does: its parameters, whether they take
// their raise, whether it carries the weight sum.
struct Pass {
  int first;
  int vectors;
  bool raised;
  bool weightSum;
};

// One pass: the sums of parameters first .. first + Vectors * width - 1 held
// in registers while every station of the list is added; a weight sum goes
// in the same loop, where its chain of additions hides behind the sums'.
template <typename Lanes, int Vectors, bool Raised, bool WithWeightSum>
[[gnu::always_inline]] inline void AddPass(const StationRows& rows, int k, const int* station, const double* weight,
                                           int count, const double* raise, double* sums, double& weightSum,
                                           int stride) {
  constexpr int kWidth = sizeof(Lanes) / sizeof(double);
  constexpr int kParams = Vectors * kWidth;
  // Only the last pass may hold fewer sums than lanes; a copy of fixed size
  // is a few moves, one of any size a call.
  const int valid = rows.params - k < kParams ? rows.params - k : kParams;
  Lanes acc[Vectors], up[Vectors];
  if (valid == kParams) {
    for (int v = 0; v < Vectors; ++v) Load(acc[v], sums + k + kWidth * v);
  } else {
    double start[kParams] = {};
    for (int q = 0; q < valid; ++q) start[q] = sums[k + q];
    for (int v = 0; v < Vectors; ++v) Load(acc[v], start + kWidth * v);
  }
  if constexpr (Raised) {
    for (int v = 0; v < Vectors; ++v) Load(up[v], raise + k + kWidth * v);
  }
  double total = weightSum;
  for (int i = 0; i < count; ++i) {
    const double* seaLevel = rows.data + static_cast<std::ptrdiff_t>(station[i]) * rows.rowLength + k;
    const double w = weight[static_cast<std::ptrdiff_t>(i) * stride];
    if constexpr (WithWeightSum) total = w + total;
    for (int v = 0; v < Vectors; ++v) {
      Lanes value;
      Load(value, seaLevel + kWidth * v);
      if constexpr (Raised) {
        acc[v] = w * (value + up[v]) + acc[v];
      } else {
        acc[v] = w * value + acc[v];
      }
    }
  }
  if constexpr (WithWeightSum) weightSum = total;
  if (valid == kParams) {
    std::memcpy(sums + k, acc, sizeof acc);
  } else {
    double end[kParams];
    std::memcpy(end, acc, sizeof end);
    for (int q = 0; q < valid; ++q) sums[k + q] = end[q];
  }
}

template <typename Lanes, bool Raised, bool WithWeightSum>
[[gnu::always_inline]] inline void AddPassOf(int vectors, const StationRows& rows, int k, const int* station,
                                             const double* weight, int count, const double* raise, double* sums,
                                             double& weightSum, int stride) {
  switch (vectors) {
    case 1: AddPass<Lanes, 1, Raised, WithWeightSum>(rows, k, station, weight, count, raise, sums, weightSum, stride); break;
    case 2: AddPass<Lanes, 2, Raised, WithWeightSum>(rows, k, station, weight, count, raise, sums, weightSum, stride); break;
    case 3: AddPass<Lanes, 3, Raised, WithWeightSum>(rows, k, station, weight, count, raise, sums, weightSum, stride); break;
    case 4: AddPass<Lanes, 4, Raised, WithWeightSum>(rows, k, station, weight, count, raise, sums, weightSum, stride); break;
    case 5: AddPass<Lanes, 5, Raised, WithWeightSum>(rows, k, station, weight, count, raise, sums, weightSum, stride); break;
    default:
      AddPass<Lanes, kMostVectors, Raised, WithWeightSum>(rows, k, station, weight, count, raise, sums, weightSum,
                                                          stride);
  }
}

template <typename Lanes>
[[gnu::always_inline]] inline void AddOnePass(const Pass& pass, const StationRows& rows, const int* station,
                                              const double* weight, int count, const double* raise, double* sums,
                                              double& weightSum, int stride) {
  constexpr int kWidth = sizeof(Lanes) / sizeof(double);
  const int k = pass.first * kWidth;
  if (pass.raised) {
    if (pass.weightSum) {
      AddPassOf<Lanes, true, true>(pass.vectors, rows, k, station, weight, count, raise, sums, weightSum, stride);
    } else {
      AddPassOf<Lanes, true, false>(pass.vectors, rows, k, station, weight, count, raise, sums, weightSum, stride);
    }
  } else if (pass.weightSum) {
    AddPassOf<Lanes, false, true>(pass.vectors, rows, k, station, weight, count, raise, sums, weightSum, stride);
  } else {
    AddPassOf<Lanes, false, false>(pass.vectors, rows, k, station, weight, count, raise, sums, weightSum, stride);
  }
}

// The parameters with a raise, then those without, each in as few passes
// over the list as the registers allow, of sizes as even as can be: a small
// pass would add its few sums at the pace of one chain of additions.
template <typename Lanes>
[[gnu::always_inline]] inline void AddAllPasses(const StationRows& rows, const int* station, const double* weight,
                                                int count, const PointRaises& raise, double* sums, double& weightSum,
                                                int stride) {
  constexpr int kWidth = sizeof(Lanes) / sizeof(double);
  const int vectors = (rows.params + kWidth - 1) / kWidth;
  const int raisedVectors = std::min(vectors, (raise.raised + kWidth - 1) / kWidth);
  struct Range {
    int from, to;
    bool raised;
  };
  const Range ranges[] = {{0, raisedVectors, true}, {raisedVectors, vectors, false}};
  bool weightSumDone = false;
  for (const Range& range : ranges) {
    const int passes = (range.to - range.from + kMostVectors - 1) / kMostVectors;
    for (int pass = 0, done = range.from; pass < passes; ++pass) {
      const int size = (range.to - done + (passes - pass) - 1) / (passes - pass);
      AddOnePass<Lanes>(Pass{done, size, range.raised, !weightSumDone}, rows, station, weight, count,
                        raise.values, sums, weightSum, stride);
      weightSumDone = true;
      done += size;
    }
  }
  if (!weightSumDone) {
    double total = weightSum;
    for (int i = 0; i < count; ++i) total = weight[static_cast<std::ptrdiff_t>(i) * stride] + total;
    weightSum = total;
  }
}

// One compilation per instruction set and width. The AVX2 ones are only
// called where the processor has it.
#define KES_WEIGHTED_SUMS(Name, Lanes, Target)                                                                   \
  Target void Name(const StationRows& rows, const int* station, const double* weight, int count,               \
                   const PointRaises& raise, double* sums, double& weightSum, int weightStride) {             \
    AddAllPasses<Lanes>(rows, station, weight, count, raise, sums, weightSum, weightStride);                   \
  }
KES_WEIGHTED_SUMS(AddInTwos, Two, )
KES_WEIGHTED_SUMS(AddInFours, Four, )
#if defined(__x86_64__) && defined(__GNUC__)
#define KES_SUMS_AVX2 1
KES_WEIGHTED_SUMS(AddInTwosAvx2, Two, __attribute__((target("avx2"))))
KES_WEIGHTED_SUMS(AddInFoursAvx2, Four, __attribute__((target("avx2"))))
#endif
#undef KES_WEIGHTED_SUMS

// The first Zen cores do an operation on four doubles as two on two, and
// the same work then goes faster in vectors of two.
bool PrefersTwo() {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  return __builtin_cpu_is("znver1");
#else
  return false;
#endif
}

}  // namespace

int RaisedCount(const double* raise, int padded) {
  int raised = padded;
  while (raised > 0 && raise[raised - 1] == 0.0) --raised;
  return raised;
}

WeightedSumsFunction WeightedSumsOf(LaneWidth width, InstructionSet set) {
  if (set == InstructionSet::Baseline) return width == LaneWidth::Two ? AddInTwos : AddInFours;
#ifdef KES_SUMS_AVX2
  if (HasAvx2()) return width == LaneWidth::Two ? AddInTwosAvx2 : AddInFoursAvx2;
#endif
  return nullptr;
}

WeightedSumsFunction FastestWeightedSums() {
  static const WeightedSumsFunction fastest = WeightedSumsOf(
      PrefersTwo() ? LaneWidth::Two : LaneWidth::Four, HasAvx2() ? InstructionSet::Avx2 : InstructionSet::Baseline);
  return fastest;
}

void AddWeightedStations(const StationRows& rows, const int* station, const double* weight, int count,
                         const PointRaises& raise, double* sums, double& weightSum, int weightStride) {
  FastestWeightedSums()(rows, station, weight, count, raise, sums, weightSum, weightStride);
}

}  // namespace kes
