#include "estimation/run_engine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <future>
#include <system_error>
#include <vector>

#include "estimation/engine_state.h"
#include "estimation/run_schedule.h"

namespace kes {

namespace engine {
namespace {

void TakeNearest(const RunData& run, const EstimatedPoint& p) {
  // The nearest station in reach, the first in file order among equally near
  // ones. Only a station within the radius can give an estimate, so looking
  // no further than the radius finds the same station whenever it matters.
  int nearest = 0;
  double nearestDistance = InitialMinDistance;
  run.grid.ForEachCandidateRun(p.x, p.y, run.radius,
                               [&](const int* ids, const double* xs, const double* ys, int n) {
    for (int c = 0; c < n; ++c) {
      const double d = PlanarDistance(p.x, p.y, xs[c], ys[c]);
      const int j = ids[c];
      if (InReach(d, run.radius) &&
          (d < nearestDistance || (d == nearestDistance && nearest != 0 && j < nearest))) {
        nearestDistance = d;
        nearest = j;
      }
    }
  });
  const ReferenceDataset& ref = *run.ref;
  for (int k = ColFirstParam; k <= run.colCount; ++k) {
    p.estimate[k] = nearest == 0 ? MissingValue
                                 : NearestEstimate(p.alt, p.lapseRate[k],
                                                   static_cast<double>(ref.RefAlt[nearest]),
                                                   ref.RefValue.at(nearest, k));
  }
}

// Points 1 .. x.size() - 1 in the grid's cell order, and each one's cell.
void OrderByCell(const StationGrid& grid, const std::vector<double>& x, const std::vector<double>& y,
                 std::vector<int>& order, std::vector<int>& cellOf) {
  const int points = static_cast<int>(x.size()) - 1;
  cellOf.assign(points + 1, -1);
  std::vector<int> start(grid.CellCount() + 2, 0);
  for (int p = 1; p <= points; ++p) {
    cellOf[p] = grid.CellOf(x[p], y[p]);
    ++start[cellOf[p] + 2];
  }
  for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
  order.assign(points, 0);
  for (int p = 1; p <= points; ++p) order[start[cellOf[p] + 1]++] = p;
}

// About how many stations are in reach of a station, from a sample of
// them.
double NeighboursPerStation(const RunData& run) {
  const int n = run.stationCount;
  const int step = std::max(1, n / 64);
  long long found = 0;
  int sampled = 0;
  for (int i = 1; i <= n; i += step, ++sampled) {
    const double x = run.sx[i], y = run.sy[i];
    run.grid.ForEachCandidateRun(x, y, run.radius, [&](const int*, const double* xs, const double* ys, int count) {
      for (int c = 0; c < count; ++c) {
        const double dx = x - xs[c];
        const double dy = y - ys[c];
        const double squared = dx * dx + dy * dy;
        found += (squared > 0.0) & (squared <= run.reachSquared);
      }
    });
  }
  return sampled > 0 ? static_cast<double>(found) / sampled : 0.0;
}

// The columns whose lapse rates are all 0, at every station and every
// target, after the others, each kind in column order.
void OrderParameters(RunData& run) {
  const ReferenceDataset& ref = *run.ref;
  const TargetDataset& targets = *run.targets;
  std::vector<char> corrected(run.params, 0);
  const auto mark = [&](const double* rate) {
    for (int q = 0; q < run.params; ++q) corrected[q] |= rate[ColFirstParam + q] != 0.0;
  };
  for (int j = 1; j <= run.stationCount; ++j) mark(ref.RefLapseRate.row(j));
  for (int t = 1; t <= run.targetCount; ++t) mark(targets.TargetLapseRate.row(t));
  run.paramColumn.clear();
  for (const char kind : {1, 0}) {
    for (int q = 0; q < run.params; ++q)
      if (corrected[q] == kind) run.paramColumn.push_back(ColFirstParam + q);
  }
  run.paramIsPrecip.assign(run.params, 0);
  for (int q = 0; q < run.params; ++q) run.paramIsPrecip[q] = ref.ColIsPrecip[run.paramColumn[q]];
}

// The stations' values at sea level, their columns in the engine's order.
void PrepareValues(RunData& run) {
  const ReferenceDataset& ref = *run.ref;
  const int n = run.stationCount;
  OrderParameters(run);
  run.padded = (run.params + 3) / 4 * 4;
  run.seaLevel.assign(static_cast<std::size_t>(n + 1) * run.padded, 0.0);
  for (int j = 1; j <= n; ++j) {
    const double alt = static_cast<double>(ref.RefAlt[j]);
    const double* value = ref.RefValue.row(j);
    const double* rate = ref.RefLapseRate.row(j);
    double* seaLevel = run.seaLevel.data() + static_cast<std::size_t>(j) * run.padded;
    for (int q = 0; q < run.params; ++q) {
      const int k = run.paramColumn[q];
      seaLevel[q] = SeaLevelValue(value[k], alt, rate[k]);
    }
  }
  run.seaLevelRows = StationRows{run.seaLevel.data(), run.padded, run.params, run.padded};
}

// Runs `work` on a thread of its own when `apart` and a thread can be had,
// otherwise on the calling thread when the future's get() asks for it.
template <typename Work>
std::future<void> Beside(bool apart, Work work) {
  if (apart) {
    try {
      return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
      // No thread to be had: done on this one instead.
    }
  }
  return std::async(std::launch::deferred, work);
}

// What the workers share, made before they start. With workers to spare,
// the values, which need nothing of the grid, are made beside it, and the
// targets are put in cell order beside the stations.
void Prepare(RunData& run, int threads) {
  const ReferenceDataset& ref = *run.ref;
  const int n = run.stationCount;
  const bool interpolation = run.method == EstimationMethod::Interpolation;
  std::future<void> values = interpolation ? Beside(threads > 1, [&run] { PrepareValues(run); }) : std::future<void>();
  run.sx.assign(n + 1, 0.0);
  run.sy.assign(n + 1, 0.0);
  for (int j = 1; j <= n; ++j) {
    run.sx[j] = static_cast<double>(ref.RefLon[j]);
    run.sy[j] = static_cast<double>(ref.RefLat[j]);
  }
  run.sxy.assign(2 * static_cast<std::size_t>(n) + 2, 0.0);
  for (int j = 1; j <= n; ++j) {
    run.sxy[2 * static_cast<std::size_t>(j)] = run.sx[j];
    run.sxy[2 * static_cast<std::size_t>(j) + 1] = run.sy[j];
  }
  run.grid = StationGrid(run.sx, run.sy, run.radius);
  run.reachSquared = SquaredReach(run.radius);
  if (!interpolation) return;

  const TargetDataset& targets = *run.targets;
  std::vector<double> tx(run.targetCount + 1, 0.0), ty(run.targetCount + 1, 0.0);
  for (int t = 1; t <= run.targetCount; ++t) {
    tx[t] = static_cast<double>(targets.TargetLon[t]);
    ty[t] = static_cast<double>(targets.TargetLat[t]);
  }
  std::future<void> targetOrder =
      Beside(threads > 2, [&] { OrderByCell(run.grid, tx, ty, run.targetOrder, run.targetCell); });
  OrderByCell(run.grid, run.sx, run.sy, run.stationOrder, run.stationCell);
  targetOrder.get();
  values.get();

  if (run.block == 0) {
    // Up to forty blocks, enough tiles for the leave-one-out pass to keep
    // every worker busy; but no more blocks than a station has neighbours:
    // a tile goes through all its row block's stations, which is wasted
    // where few of them have a neighbour in the column block.
    const int blocks = std::clamp(static_cast<int>(NeighboursPerStation(run)), 1, 40);
    run.block = std::clamp((n + 1 + blocks * 64 - 1) / (blocks * 64) * 64, 64, 1024);
    if (run.padded > 8) {
      // Many parameters: a tile's two blocks hold per station a row of
      // values, one of raises and one of sums, which should stay near the
      // size of the processor's second-level cache (with 100 parameters
      // 128 stations a block did best).
      constexpr std::size_t kTileBytes = 640 * 1024;
      const int fit = static_cast<int>(kTileBytes / (6 * sizeof(double) * run.padded)) / 64 * 64;
      run.block = std::min(run.block, std::max(64, fit));
    }
  }
  run.blocks = (n + run.block) / run.block;
  run.words = n / 64 + 1;
  run.summaryWords = run.words / 64 + 1;
  run.stationWeightSum.reset(new double[n + 1]());
  const int tasks = (n + kNeighbourTask - 1) / kNeighbourTask;
  run.upperRegion.assign(tasks + 1, 0);
  for (int g = 0; g < n; ++g) {
    const int i = run.stationOrder[g];
    run.upperRegion[g / kNeighbourTask + 1] += static_cast<std::size_t>(run.words - run.FirstWord(i / run.block));
  }
  for (int task = 0; task < tasks; ++task) run.upperRegion[task + 1] += run.upperRegion[task];
  // Left uninitialised: each task writes its own region, on the worker that
  // runs it, and no more of it than it needs.
  run.upper.reset(new std::byte[run.upperRegion[tasks] * sizeof(std::uint64_t)]);
  run.upperAt.reset(new std::size_t[n + 1]);
  run.upperCount.reset(new int[n + 1]);
  run.upperTaken.reset(new int[n + 1]);
  run.upperSummary.reset(new std::uint64_t[static_cast<std::size_t>(n + 1) * run.summaryWords]);

  if (run.padded <= 8) {
    run.recordLength = (3 * run.padded + 3 + 7) / 8 * 8;
    // Filled by the tasks that find the neighbours, each its own stations.
    run.recordStore.reset(new double[static_cast<std::size_t>(n + 1) * run.recordLength + 8]);
    const auto address = reinterpret_cast<std::uintptr_t>(run.recordStore.get());
    run.records = run.recordStore.get() + (64 - address % 64) % 64 / sizeof(double);
  }
}

}  // namespace
}  // namespace engine

double SquaredReach(double radius) {
  if (!(radius >= 0.0)) return -1.0;
  // r * r is within a rounding of the answer; the square root is correctly
  // rounded and never decreasing, so a few steps find the last s it keeps
  // within the radius.
  double s = std::min(radius * radius, DBL_MAX);
  while (s > 0.0 && !(std::sqrt(s) <= radius)) s = std::nextafter(s, 0.0);
  while (s < DBL_MAX && std::sqrt(std::nextafter(s, HUGE_VAL)) <= radius) s = std::nextafter(s, HUGE_VAL);
  return s;
}

void RunEngine(const ReferenceDataset& ref, const TargetDataset& targets, const RunSettings& settings,
               RunResult& result, const RunProgress& progress, int threads, const EngineCuts& cuts,
               const EngineKernels& kernels) {
  using namespace engine;
  RunData run;
  run.ref = &ref;
  run.targets = &targets;
  run.result = &result;
  run.method = settings.Method;
  run.exponent = static_cast<double>(settings.WeightExponent);
  run.radius = settings.SearchRadius;
  run.stationCount = ref.RefCount;
  run.targetCount = targets.TargetCount;
  run.colCount = ref.ColCount;
  run.params = std::max(0, ref.ColCount - (ColFirstParam - 1));
  // Cuts beyond what any input needs are held to it, so that no buffer's
  // size overflows.
  run.pairCapacity = std::clamp(cuts.pairCapacity, 64, 1 << 20);
  run.block = cuts.block > 0 ? (std::min(cuts.block, 1 << 14) + 63) / 64 * 64 : 0;
  run.keepInReach = kernels.keepInReach != nullptr ? kernels.keepInReach : FastestKeepInReach();
  run.weightedSums = kernels.weightedSums != nullptr ? kernels.weightedSums : FastestWeightedSums();
  Prepare(run, threads);

  const int total = run.targetCount + run.stationCount;
  RunSchedule::Shape shape;
  if (run.method == EstimationMethod::Interpolation) {
    shape.pointTasks = (run.targetCount + kTargetTask - 1) / kTargetTask;
    shape.stationBlocks = run.stationCount > 0 ? run.blocks : 0;
    shape.neighbourTasks = (run.stationCount + kNeighbourTask - 1) / kNeighbourTask;
  } else {
    shape.pointTasks = (total + kNearestTask - 1) / kNearestTask;
  }

  std::vector<Scratch> scratch;
  scratch.reserve(threads);
  for (int t = 0; t < threads; ++t) scratch.push_back(MakeScratch(run));

  const auto perform = [&run](Scratch& s, const RunSchedule::Task& task) -> int {
    switch (task.kind) {
      case RunSchedule::Kind::Points:
        if (run.method == EstimationMethod::Interpolation) {
          const int first = task.a * kTargetTask;
          const int last = std::min(run.targetCount, first + kTargetTask) - 1;
          TargetTask(run, s, first, last);
          return last - first + 1;
        } else {
          const int first = task.a * kNearestTask;
          const int last = std::min(run.targetCount + run.stationCount, first + kNearestTask);
          for (int index = first; index < last; ++index)
            TakeNearest(run, RunPoint(*run.ref, *run.targets, *run.result, index));
          return last - first;
        }
      case RunSchedule::Kind::Neighbours:
        MarkNeighbours(run, s, task.a * kNeighbourTask,
                       std::min(run.stationCount, (task.a + 1) * kNeighbourTask) - 1);
        return 0;
      case RunSchedule::Kind::Tile:
        CrossTile(run, s, task.a, task.b);
        return task.b == run.blocks - 1 ? FinishStationBlock(run, s, task.a) : 0;
    }
    return 0;
  };
  RunSchedule schedule(shape);
  schedule.Run(threads, [&](int worker, const RunSchedule::Task& task) {
    return perform(scratch[worker], task);
  }, progress);
}

}  // namespace kes
