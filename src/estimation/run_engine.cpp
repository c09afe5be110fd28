#include "estimation/run_engine.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "estimation/station_grid.h"

namespace kes {

namespace {

// Everything the points share, laid out once per run. Every result must be
// bit-identical to the plain loop, so every value here is computed by the
// same expressions in the same order as that loop computes it.
struct RunData {
  const ReferenceDataset* ref = nullptr;
  const TargetDataset* targets = nullptr;
  RunResult* result = nullptr;
  EstimationMethod method = EstimationMethod::Interpolation;
  double exponent = 0.0;  // n as a double, as the power takes it
  double radius = 0.0;
  int stationCount = 0;
  int targetCount = 0;
  int colCount = 0;
  int paramCount = 0;  // columns ColFirstParam .. colCount
  std::vector<char> paramIsPrecip;         // per parameter
  // Interpolation: per station and parameter its SeaLevelValue; station j's
  // values start at (j - 1) * paramCount.
  std::vector<double> reduced;
  StationGrid grid;
};

// Points are interpolated in tiles: each station's values are then loaded
// once for all points of a tile that use it. Every point still adds its
// stations in file order. Tiles pay off where there are many parameters.
constexpr int kMaxTile = 8;
int TileSize(int paramCount) { return paramCount >= 16 ? kMaxTile : 1; }

// One worker's buffers, sized before the workers start so that the workers
// never allocate. Per point of a tile: its sums and raises per parameter,
// its distance per station (valid where the station's bit is set) and one
// bit per station in reach.
struct Scratch {
  int words = 0;      // bitmap words per point
  int stations = 0;
  std::vector<double> sums;
  std::vector<double> raise;  // h_p * L_p / 100 per parameter
  std::vector<double> distance;
  std::vector<std::uint64_t> used;
};

EstimatedPoint Point(const RunData& run, int index) {
  return RunPoint(*run.ref, *run.targets, *run.result, index);
}

// S_k = w * c + S_k with c = reduced + raise, for every parameter. Wider
// vectors change nothing in the results (each lane rounds every operation as
// a scalar would, and no multiply-add is fused), only the speed.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KES_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define KES_VECTOR_CLONES
#endif
KES_VECTOR_CLONES
void Accumulate(double* __restrict sums, const double* __restrict reduced,
                const double* __restrict raise, double w, int params) {
  for (int q = 0; q < params; ++q) sums[q] = w * (reduced[q] + raise[q]) + sums[q];
}

void Finish(const RunData& run, const EstimatedPoint& p, const double* sums, double weightSum) {
  // Columns 1 to 5 carry no estimate: their sums stay 0.
  for (int k = 1; k < ColFirstParam && k <= run.colCount; ++k)
    p.estimate[k] = InterpolatedEstimate(0.0, weightSum, false);
  for (int q = 0; q < run.paramCount; ++q)
    p.estimate[ColFirstParam + q] = InterpolatedEstimate(sums[q], weightSum, run.paramIsPrecip[q]);
}

void InterpolateTile(const RunData& run, int first, int count, Scratch& s) {
  const int params = run.paramCount;
  const std::size_t stride = static_cast<std::size_t>(s.stations) + 1;
  EstimatedPoint points[kMaxTile];
  double weightSum[kMaxTile];
  int lowWord = s.words;
  int highWord = -1;
  for (int b = 0; b < count; ++b) {
    const EstimatedPoint p = Point(run, first + b);
    points[b] = p;
    weightSum[b] = 0.0;
    double* distance = s.distance.data() + b * stride;
    std::uint64_t* used = s.used.data() + static_cast<std::size_t>(b) * s.words;
    run.grid.ForEachCandidateRun(p.x, p.y, run.radius,
                                 [&](const int* ids, const double* xs, const double* ys, int n) {
      // Without branches: about half the candidates are in reach, so a
      // branch on the test would be mispredicted half the time.
      int low = ids[0], high = ids[0];
      for (int c = 0; c < n; ++c) {
        const int j = ids[c];
        const double d = PlanarDistance(p.x, p.y, xs[c], ys[c]);
        // InReach, evaluated whole.
        const bool inReach = (d != 0.0) & (d <= run.radius);
        distance[j] = d;
        used[j >> 6] |= std::uint64_t{inReach} << (j & 63);
        low = std::min(low, j);
        high = std::max(high, j);
      }
      lowWord = std::min(lowWord, low >> 6);
      highWord = std::max(highWord, high >> 6);
    });
    double* sums = s.sums.data() + static_cast<std::size_t>(b) * params;
    double* raise = s.raise.data() + static_cast<std::size_t>(b) * params;
    for (int q = 0; q < params; ++q) {
      sums[q] = 0.0;
      raise[q] = PointRaise(p.alt, p.lapseRate[ColFirstParam + q]);
    }
  }

  // The weights first, each point's in file order, into the distances'
  // places: a run of independent powers keeps the processor busier than
  // powers between the sums.
  for (int b = 0; b < count; ++b) {
    double* weight = s.distance.data() + b * stride;
    const std::uint64_t* used = s.used.data() + static_cast<std::size_t>(b) * s.words;
    for (int word = lowWord; word <= highWord; ++word) {
      for (std::uint64_t bits = used[word]; bits != 0; bits &= bits - 1) {
        const int j = word * 64 + std::countr_zero(bits);
        const double w = Weight(weight[j], run.exponent);
        weight[j] = w;
        weightSum[b] = w + weightSum[b];
      }
    }
  }

  for (int word = lowWord; word <= highWord; ++word) {
    std::uint64_t any = 0;
    for (int b = 0; b < count; ++b) any |= s.used[static_cast<std::size_t>(b) * s.words + word];
    while (any != 0) {
      const int bit = std::countr_zero(any);
      any &= any - 1;
      const int j = word * 64 + bit;
      const double* reduced = run.reduced.data() + static_cast<std::size_t>(j - 1) * params;
      for (int b = 0; b < count; ++b) {
        if (((s.used[static_cast<std::size_t>(b) * s.words + word] >> bit) & 1) == 0) continue;
        const double w = s.distance[b * stride + j];
        double* sums = s.sums.data() + static_cast<std::size_t>(b) * params;
        const double* raise = s.raise.data() + static_cast<std::size_t>(b) * params;
        if (params >= 16) {
          Accumulate(sums, reduced, raise, w, params);
        } else {
          for (int q = 0; q < params; ++q) sums[q] = w * (reduced[q] + raise[q]) + sums[q];
        }
      }
    }
    for (int b = 0; b < count; ++b) s.used[static_cast<std::size_t>(b) * s.words + word] = 0;
  }

  for (int b = 0; b < count; ++b)
    Finish(run, points[b], s.sums.data() + static_cast<std::size_t>(b) * params, weightSum[b]);
}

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

void EstimatePoints(const RunData& run, int first, int last, Scratch& s) {
  if (run.method == EstimationMethod::Interpolation) {
    const int tile = TileSize(run.paramCount);
    for (int index = first; index < last; index += tile)
      InterpolateTile(run, index, std::min(tile, last - index), s);
  } else {
    for (int index = first; index < last; ++index) TakeNearest(run, Point(run, index));
  }
}

void Prepare(RunData& run) {
  const ReferenceDataset& ref = *run.ref;
  const int stations = run.stationCount;
  std::vector<double> x(stations + 1, 0.0), y(stations + 1, 0.0);
  for (int j = 1; j <= stations; ++j) {
    x[j] = static_cast<double>(ref.RefLon[j]);
    y[j] = static_cast<double>(ref.RefLat[j]);
  }
  run.paramIsPrecip.assign(run.paramCount, 0);
  for (int q = 0; q < run.paramCount; ++q) run.paramIsPrecip[q] = ref.ColIsPrecip[ColFirstParam + q];
  if (run.method == EstimationMethod::Interpolation) {
    run.reduced.resize(static_cast<std::size_t>(stations) * run.paramCount);
    for (int j = 1; j <= stations; ++j) {
      const double alt = static_cast<double>(ref.RefAlt[j]);
      const double* value = ref.RefValue.row(j);
      const double* rate = ref.RefLapseRate.row(j);
      double* out = run.reduced.data() + static_cast<std::size_t>(j - 1) * run.paramCount;
      for (int q = 0; q < run.paramCount; ++q)
        out[q] = SeaLevelValue(value[ColFirstParam + q], alt, rate[ColFirstParam + q]);
    }
  }
  run.grid = StationGrid(x, y, run.radius);
}

Scratch MakeScratch(const RunData& run) {
  Scratch s;
  if (run.method == EstimationMethod::Interpolation) {
    const std::size_t tile = TileSize(run.paramCount);
    s.stations = run.stationCount;
    s.words = run.stationCount / 64 + 1;
    s.sums.assign(tile * run.paramCount, 0.0);
    s.raise.assign(tile * run.paramCount, 0.0);
    s.distance.assign(tile * (run.stationCount + 1), 0.0);
    s.used.assign(tile * s.words, 0);
  }
  return s;
}

// Runs the points on worker threads while the calling thread reports
// progress as chunks finish; each point writes only its own result row.
void RunOnWorkers(const RunData& run, int threads, const RunProgress& progress) {
  const int total = run.targetCount + run.stationCount;
  const int chunk = std::clamp(total / (threads * 16), 1, 256);

  std::vector<Scratch> scratch;
  scratch.reserve(threads);
  for (int t = 0; t < threads; ++t) scratch.push_back(MakeScratch(run));

  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::mutex mutex;
  std::condition_variable finished;

  const auto work = [&](Scratch& s, bool reportHere) {
    for (;;) {
      const int first = next.fetch_add(chunk);
      if (first >= total) return;
      const int last = std::min(total, first + chunk);
      EstimatePoints(run, first, last, s);
      const int now = done.fetch_add(last - first) + (last - first);
      if (reportHere) {
        if (progress) progress(now);
      } else {
        { std::lock_guard<std::mutex> lock(mutex); }
        finished.notify_one();
      }
    }
  };

  std::vector<std::thread> workers;
  workers.reserve(threads);
  try {
    for (int t = 0; t < threads; ++t) workers.emplace_back(work, std::ref(scratch[t]), false);
  } catch (...) {
    // Fewer threads than asked for (the system refused one, or the memory
    // for its start ran out): the ones that started do the work.
  }
  if (workers.empty()) {
    work(scratch[0], true);
    return;
  }

  std::exception_ptr failure;
  try {
    int reported = 0;
    std::unique_lock<std::mutex> lock(mutex);
    while (reported < total) {
      finished.wait(lock, [&] { return done.load() != reported; });
      reported = done.load();
      lock.unlock();
      if (progress) progress(reported);
      lock.lock();
    }
  } catch (...) {
    failure = std::current_exception();
    next.store(total);
  }
  for (std::thread& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void RunEngine(const ReferenceDataset& ref, const TargetDataset& targets, const RunSettings& settings,
               RunResult& result, const RunProgress& progress, int threads) {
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
  run.paramCount = std::max(0, ref.ColCount - (ColFirstParam - 1));
  Prepare(run);

  // Both passes, EstimateTargets then CrossValidate, as one list of points.
  const int total = run.targetCount + run.stationCount;
  if (threads <= 1) {
    Scratch s = MakeScratch(run);
    const int chunk = std::clamp(total / 100, 1, 256);
    for (int first = 0; first < total; first += chunk) {
      const int last = std::min(total, first + chunk);
      EstimatePoints(run, first, last, s);
      if (progress) progress(last);
    }
  } else {
    RunOnWorkers(run, threads, progress);
  }
}

}  // namespace kes
