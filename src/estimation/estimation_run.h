#pragma once
// The estimation run: for every target and every parameter column an estimate
// from the reference stations (EstimateTargets), and for every reference
// station a leave-one-out estimate from the other stations (CrossValidate).
// Core logic only; the window turns the progress callback into ProgressBar1.
// The methods are defined in estimation_method.h; the run makes its results
// with the engine of run_engine.h.

#include <cstdint>
#include <optional>
#include <string_view>

#include "estimation/estimation_method.h"
#include "estimation/run_progress.h"
#include "model/datasets.h"

namespace kes {

// The exponent box: its leading number rounded half to even; empty when the
// rounded value does not fit 16 bits (the run is then refused).
std::optional<std::int16_t> ReadWeightExponent(std::string_view text);

// The exponent text read as above, with the radius as the window read it;
// empty when the exponent is refused or the radius is not a finite number.
std::optional<RunSettings> ReadRunSettings(EstimationMethod method, std::string_view exponentText,
                                           double searchRadius);

struct RunOptions {
  int Threads = 0;  // 0: one worker per hardware thread; 1: everything on the calling thread
};

// Makes a new RunResult from the two datasets. Empty when the run is refused:
// a radius that is not finite, tables whose sizes disagree with their counts,
// or memory that cannot be had. Weights, weight sums and estimates that leave
// the range of a double give MissingValue (a whole point for a weight or
// weight sum, one column for an estimate).
std::optional<RunResult> ComputeRunResult(const ReferenceDataset& ref, const TargetDataset& targets,
                                          const RunSettings& settings,
                                          const RunProgress& progress = {},
                                          const RunOptions& options = {});

}  // namespace kes
