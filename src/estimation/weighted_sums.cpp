#include "estimation/weighted_sums.h"

#include <cstddef>
#include <cstring>

namespace kes {

namespace {

// Four lanes of doubles; where the processor has no such registers the
// compiler uses two pairs. Each lane rounds every operation as the scalar
// loop would (no multiply-add is fused), so wider vectors change only the
// speed.
using Lanes = double __attribute__((vector_size(32)));

// Returned through a reference: a vector returned by value would change
// the calling convention between the processor variants.
[[gnu::always_inline]] inline void Load(Lanes& to, const double* from) { std::memcpy(&to, from, sizeof to); }

// The parameters k .. k + 4 * Groups - 1, their sums held in registers while
// every station of the list is added.
template <int Groups>
[[gnu::always_inline]] inline void AddGroups(const StationRows& rows, int k, const int* station,
                                             const double* weight, int count, const double* raise,
                                             double* sums) {
  constexpr int kLanes = 4 * Groups;
  const int valid = rows.params - k < kLanes ? rows.params - k : kLanes;
  double start[kLanes] = {};
  std::memcpy(start, sums + k, sizeof(double) * valid);
  Lanes acc[Groups], up[Groups];
  for (int g = 0; g < Groups; ++g) {
    Load(acc[g], start + 4 * g);
    Load(up[g], raise + k + 4 * g);
  }
  for (int i = 0; i < count; ++i) {
    const double* seaLevel = rows.data + static_cast<std::ptrdiff_t>(station[i]) * rows.rowLength + k;
    const double w = weight[i];
    for (int g = 0; g < Groups; ++g) {
      Lanes value;
      Load(value, seaLevel + 4 * g);
      acc[g] = w * (value + up[g]) + acc[g];
    }
  }
  double end[kLanes];
  std::memcpy(end, acc, sizeof end);
  std::memcpy(sums + k, end, sizeof(double) * valid);
}

}  // namespace

// One variant per processor, chosen when the program is loaded; not under
// the thread sanitizer, whose start comes after that choice.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx2", "default")))
#endif
void AddWeightedStations(const StationRows& rows, const int* station, const double* weight, int count,
                         const double* raise, double* sums, double& weightSum) {
  double total = weightSum;
  for (int i = 0; i < count; ++i) total = weight[i] + total;
  weightSum = total;
  int k = 0;
  for (; k + 16 <= rows.padded; k += 16) AddGroups<4>(rows, k, station, weight, count, raise, sums);
  if (k + 8 <= rows.padded) {
    AddGroups<2>(rows, k, station, weight, count, raise, sums);
    k += 8;
  }
  if (k < rows.padded) AddGroups<1>(rows, k, station, weight, count, raise, sums);
}

}  // namespace kes
