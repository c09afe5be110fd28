#pragma once
// The fast way to make a run: a station grid narrows each point's stations
// down to those near it, points are interpolated in tiles and spread over
// worker threads. It gives the bits of the plain loop of estimation_method.h.

#include "estimation/estimation_method.h"
#include "estimation/estimation_run.h"
#include "model/datasets.h"

namespace kes {

// Both passes into `result`, whose tables are sized and all 0, on `threads`
// workers (1: everything on the calling thread). Progress as for
// ComputeRunResult. Throws std::bad_alloc when memory cannot be had before
// the workers start; a worker that cannot start leaves its share to the
// others.
void RunEngine(const ReferenceDataset& ref, const TargetDataset& targets, const RunSettings& settings,
               RunResult& result, const RunProgress& progress, int threads);

}  // namespace kes
