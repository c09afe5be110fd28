/*
 * Turns the window's inputs into RunSettings and runs the estimation with the engine once every
 * dataset table is checked against its count. ReadRunSettings refuses an exponent that cannot be
 * read or a radius that is not finite. ComputeRunResult then sizes the result tables and picks a
 * worker count. It returns nothing for a non-finite radius, mismatched sizes or a failed
 * allocation.
 */
#include "estimation/estimation_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <thread>

#include "estimation/run_engine.h"
#include "model/numbers.h"

namespace kes {

std::optional<std::int16_t> ReadWeightExponent(std::string_view text) {
  const std::optional<double> value = LeadingNumber(text);
  if (!value) return std::nullopt;
  return ToInt16(*value);
}

std::optional<RunSettings> ReadRunSettings(EstimationMethod method, std::string_view exponentText,
                                           double searchRadius) {
  const std::optional<std::int16_t> exponent = ReadWeightExponent(exponentText);
  if (!exponent || !std::isfinite(searchRadius)) return std::nullopt;
  return RunSettings{method, *exponent, searchRadius};
}

namespace {

bool SizesAgree(const ReferenceDataset& ref, const TargetDataset& targets) {
  const int r = ref.RefCount;
  const int c = ref.ColCount;
  const int t = targets.TargetCount;
  // Negative counts are refused before they are cast to size_t.
  if (r < 0 || c < 0 || t < 0) return false;
  // Tables are indexed from 1, so a vector must hold count + 1 entries: RefCount 4 needs at least
  // 5 longitudes; matrices need at least the row count and exactly ColCount columns.
  const auto fits = [](std::size_t size, int count) { return size >= static_cast<std::size_t>(count) + 1; };
  return fits(ref.RefLon.size(), r) && fits(ref.RefLat.size(), r) && fits(ref.RefAlt.size(), r) &&
         ref.RefValue.rows() >= r && ref.RefValue.cols() == c && ref.RefLapseRate.rows() >= r &&
         ref.RefLapseRate.cols() == c && fits(ref.ColIsPrecip.size(), c) &&
         fits(targets.TargetLon.size(), t) && fits(targets.TargetLat.size(), t) &&
         fits(targets.TargetAlt.size(), t) && targets.TargetLapseRate.rows() >= t &&
         targets.TargetLapseRate.cols() == c;
}


}  // namespace

std::optional<RunResult> ComputeRunResult(const ReferenceDataset& ref, const TargetDataset& targets,
                                          const RunSettings& settings, const RunProgress& progress,
                                          const RunOptions& options) {
  if (!std::isfinite(settings.SearchRadius) || !SizesAgree(ref, targets)) return std::nullopt;
  try {
    RunResult result;
    result.TargetEstimate = Table(targets.TargetCount, ref.ColCount);
    result.RefEstimate = Table(ref.RefCount, ref.ColCount);
    const int total = targets.TargetCount + ref.RefCount;
    // hardware_concurrency may report 0, which the clamp raises to 1; the clamp also caps the
    // workers at the number of points, so 8 threads with 3 points give 3, and 0 points still give
    // 1.
    const int threads = options.Threads > 0 ? options.Threads
                                            : static_cast<int>(std::thread::hardware_concurrency());
    RunEngine(ref, targets, settings, result, progress, std::clamp(threads, 1, std::max(1, total)));
    return result;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace kes
