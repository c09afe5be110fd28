#pragma once
// The automatic axis range of the accuracy plot: both axes share one range,
// taken from the estimates of the column shown and widened to whole steps.

#include <cstdint>
#include <optional>
#include <string>

#include "model/datasets.h"

namespace kes {

struct AutoRange {
  float Low = 0;
  float High = 0;
  // The texts the range boxes receive.
  std::string LowText() const;
  std::string HighText() const;
  friend bool operator==(const AutoRange&, const AutoRange&) = default;
};

// Running extremes start at 9999 (minimum) and -9999 (maximum) and take part
// in the comparisons, so a column without a present estimate gives 9500 to
// -9500. Estimates equal to MissingValue are skipped, and so are those that a
// 32-bit float cannot hold (they cannot be drawn either). Empty when an end
// of the widened range lies beyond the float range, or the column cannot be
// read.
std::optional<AutoRange> ComputeAutoRange(const ReferenceDataset& ref, const RunResult& run,
                                          int col);

// The same from the running extremes alone (m, M as found over the estimates).
std::optional<AutoRange> AutoRangeFromExtremes(float m, float M);

}  // namespace kes
