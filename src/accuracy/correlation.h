#pragma once
// Pearson's correlation coefficient of the estimated and observed values of
// one column, over the stations where both are present.

#include <optional>
#include <string>

#include "model/datasets.h"

namespace kes {

// Empty when there is no pair, when D = sqrt(Syy * Sxx) is 0, when a sum
// overflows, or when the column cannot be read.
std::optional<double> PearsonR(const ReferenceDataset& ref, const RunResult& run, int col);

// R as the accuracy window shows it: rounded to 4 decimals, halfway to even
// on the exact binary value, and "" when there is no R.
std::string RText(std::optional<double> r);

}  // namespace kes
