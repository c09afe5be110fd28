/*
 * Turns a column's estimates into the plot's shared axis range. ComputeAutoRange scans them for
 * the running minimum and maximum and passes both to AutoRangeFromExtremes, which takes a step of
 * half a power of ten from the maximum's size and widens each end outward to a whole step.
 */
#include "accuracy/auto_scale.h"

#include <cmath>

#include "accuracy/column_search.h"
#include "model/numbers.h"

namespace kes {

std::string AutoRange::LowText() const { return NumberText(Low); }
std::string AutoRange::HighText() const { return NumberText(High); }

std::optional<AutoRange> AutoRangeFromExtremes(float m, float M) {
  // Only the maximum decides the decimal order, whatever the minimum is.
  int k = 0;
  if (M != 0.0f) {
    const auto order = ToInt16(std::log(std::fabs(static_cast<double>(M))) / std::log(10.0) - 0.5);
    // A decimal order that ToInt16 cannot hold leaves no range at all.
    if (!order) return std::nullopt;
    k = *order;
  }
  // Example: M = 37 gives order 1 and h = 5, and m = 12 gives 12/5 - 0.5 = 1.9, rounded to 2, so
  // low 10; 37/5 + 0.5 = 7.9, rounded to 8, so high 40.
  const double h = std::pow(10.0, k) / 2.0;
  const auto low = ToFloat(RoundHalfEven(static_cast<double>(m) / h - 0.5) * h);
  const auto high = ToFloat(RoundHalfEven(static_cast<double>(M) / h + 0.5) * h);
  if (!low || !high) return std::nullopt;
  return AutoRange{*low, *high};
}

std::optional<AutoRange> ComputeAutoRange(const ReferenceDataset& ref, const RunResult& run,
                                          int col) {
  if (!IsReadableColumn(ref, run, col)) return std::nullopt;
  float m = 9999.0f;
  float M = -9999.0f;
  for (int i = 1; i <= ref.RefCount; ++i) {
    const double e = run.RefEstimate.at(i, col);
    if (e == MissingValue) continue;
    const auto s = ToFloat(e);
    if (!s) continue;
    if (*s < m) m = *s;
    if (*s > M) M = *s;
  }
  return AutoRangeFromExtremes(m, M);
}

}  // namespace kes
