#pragma once
// The fast way to make a run, with the bits of the plain loop of
// estimation_method.h:
// - a station grid narrows each point's stations down to those near it;
//   points are taken in groups of one grid cell, whose candidates are put
//   in file order once for the whole group;
// - in the leave-one-out pass each pair of stations in reach of each other
//   is weighed once and the weight added to both stations' sums, in tiles of
//   station blocks taken in an order that keeps every station's sums in
//   file order (run_schedule.h), so no weight is kept beyond its tile;
// - the tasks go to worker threads as their turn comes.

#include "estimation/estimation_method.h"
#include "estimation/reach_filter.h"
#include "estimation/run_progress.h"
#include "estimation/weighted_sums.h"
#include "model/datasets.h"

namespace kes {

// The largest s for which sqrt(s) <= radius, or -1 when there is none: for
// a sum of squares s, PlanarDistance's sqrt(s) <= radius exactly when
// s <= SquaredReach(radius), so the reach of a station is tested without
// the square root.
double SquaredReach(double radius);

// How the engine cuts its work. The defaults suit every input; the tests
// make the pieces small so that small data take every path.
struct EngineCuts {
  int pairCapacity = 8192;  // pairs weighed and added at a time (64 to 2^20)
  int block = 0;            // stations per block of the leave-one-out pass, rounded up to a multiple of 64;
                            // 0: chosen from the stations' number and density
};

// The variants of the innermost loops the engine takes: the fastest this
// processor has unless a test names another. A variant the processor
// cannot run gives way to the fastest.
struct EngineKernels {
  KeepInReachFunction keepInReach = nullptr;
  WeightedSumsFunction weightedSums = nullptr;
};

// Both passes into `result`, whose tables are sized and all 0, on `threads`
// workers (1: everything on the calling thread), reporting through
// `progress`. Throws std::bad_alloc when memory cannot be had before
// the workers start; a worker that cannot start leaves its share to the
// others.
void RunEngine(const ReferenceDataset& ref, const TargetDataset& targets, const RunSettings& settings,
               RunResult& result, const RunProgress& progress, int threads, const EngineCuts& cuts = {},
               const EngineKernels& kernels = {});

}  // namespace kes
