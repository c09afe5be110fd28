/*
 * Computes Pearson's R for one column over the stations that have both an estimate and an
 * observation. It takes the means first and then centred sums, and turns R into the text the
 * window shows.
 */
#include "accuracy/correlation.h"

#include <cmath>

#include "accuracy/column_search.h"
#include "model/numbers.h"

namespace kes {

std::optional<double> PearsonR(const ReferenceDataset& ref, const RunResult& run, int col) {
  if (!IsReadableColumn(ref, run, col)) return std::nullopt;
  const auto isPair = [&](int i) {
    return run.RefEstimate.at(i, col) != MissingValue && ref.RefValue.at(i, col) != MissingValue;
  };

  // Three passes in station order, as the sums must come out the same bits
  // whichever way the stations are laid out.
  int n = 0;
  double se = 0, so = 0;
  for (int i = 1; i <= ref.RefCount; ++i) {
    if (!isPair(i)) continue;
    ++n;
    se = se + run.RefEstimate.at(i, col);
    so = so + ref.RefValue.at(i, col);
  }
  // Without a pair the means would divide by zero.
  if (n == 0) return std::nullopt;
  const double me = se / n;
  const double mo = so / n;

  double sxy = 0;
  for (int i = 1; i <= ref.RefCount; ++i) {
    if (!isPair(i)) continue;
    sxy = sxy + (ref.RefValue.at(i, col) - mo) * (run.RefEstimate.at(i, col) - me);
  }
  double sxx = 0, syy = 0;
  for (int i = 1; i <= ref.RefCount; ++i) {
    if (!isPair(i)) continue;
    const double de = run.RefEstimate.at(i, col) - me;
    const double dob = ref.RefValue.at(i, col) - mo;
    sxx = sxx + de * de;
    syy = syy + dob * dob;
  }

  // Example: pairs (estimate, observed) of (1,2), (2,4) and (3,6) give means 2 and 4, sxy = 4, sxx
  // = 2, syy = 8, d = 4 and r = 1.
  const double d = std::sqrt(syy * sxx);
  // A column where every present value is the same makes d zero, and an overflowing sum makes d or
  // sxy infinite or NaN.
  if (!std::isfinite(d) || !std::isfinite(sxy) || d == 0) return std::nullopt;
  const double r = sxy / d;
  if (!std::isfinite(r)) return std::nullopt;
  return r;
}

std::string RText(std::optional<double> r) {
  if (!r) return {};
  return NumberText(RoundToDecimals(*r, 4));
}

}  // namespace kes
