#include "estimation/estimation_run.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "estimation/station_grid.h"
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

// Everything the points share, laid out once per run. Every result must be
// bit-identical to the straightforward loop over all stations in file order,
// so every value here is computed with the same operations in the same order
// as that loop would compute it.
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
  // Interpolation: per station and parameter the station's value brought to
  // sea level, RefValue - RefAlt * rate / 100; station j's values start at
  // (j - 1) * paramCount.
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

struct PointView {
  double x, y, alt;
  const double* lapseRate;  // columns 0 .. colCount
  double* estimate;         // columns 0 .. colCount
};

PointView Point(const RunData& run, int index) {
  if (index < run.targetCount) {
    const int i = index + 1;
    const TargetDataset& t = *run.targets;
    return {static_cast<double>(t.TargetLon[i]), static_cast<double>(t.TargetLat[i]),
            static_cast<double>(t.TargetAlt[i]), t.TargetLapseRate.row(i),
            run.result->TargetEstimate.row(i)};
  }
  const int i = index - run.targetCount + 1;
  const ReferenceDataset& r = *run.ref;
  return {static_cast<double>(r.RefLon[i]), static_cast<double>(r.RefLat[i]),
          static_cast<double>(r.RefAlt[i]), r.RefLapseRate.row(i), run.result->RefEstimate.row(i)};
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

void Finish(const RunData& run, const PointView& p, const double* sums, double weightSum) {
  if (weightSum == 0.0 || !std::isfinite(weightSum)) {
    for (int k = 1; k <= run.colCount; ++k) p.estimate[k] = MissingValue;
    return;
  }
  // Columns 1 to 5 carry no estimate: their sums stay 0.
  for (int k = 1; k < ColFirstParam && k <= run.colCount; ++k) p.estimate[k] = 0.0 / weightSum;
  for (int q = 0; q < run.paramCount; ++q) {
    double e = sums[q] / weightSum;
    if (!std::isfinite(e)) e = MissingValue;
    if (run.paramIsPrecip[q] && e < 0.0 && e != MissingValue) e = 0.0;
    p.estimate[ColFirstParam + q] = e;
  }
}

void InterpolateTile(const RunData& run, int first, int count, Scratch& s) {
  const int params = run.paramCount;
  const std::size_t stride = static_cast<std::size_t>(s.stations) + 1;
  PointView points[kMaxTile];
  double weightSum[kMaxTile];
  int lowWord = s.words;
  int highWord = -1;
  for (int b = 0; b < count; ++b) {
    const PointView p = Point(run, first + b);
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
        const double dx = p.x - xs[c];
        const double dy = p.y - ys[c];
        const double d = std::sqrt(dx * dx + dy * dy);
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
      raise[q] = p.alt * p.lapseRate[ColFirstParam + q] / LapseRateStep;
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
        const double w = std::pow(weight[j], run.exponent);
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

void TakeNearest(const RunData& run, const PointView& p) {
  // The nearest station in reach, the first in file order among equally near
  // ones. Only a station within the radius can give an estimate, so looking
  // no further than the radius finds the same station whenever it matters.
  int nearest = 0;
  double nearestDistance = InitialMinDistance;
  run.grid.ForEachCandidateRun(p.x, p.y, run.radius,
                               [&](const int* ids, const double* xs, const double* ys, int n) {
    for (int c = 0; c < n; ++c) {
      const double dx = p.x - xs[c];
      const double dy = p.y - ys[c];
      const double d = std::sqrt(dx * dx + dy * dy);
      const int j = ids[c];
      if (d != 0.0 && d <= run.radius &&
          (d < nearestDistance || (d == nearestDistance && nearest != 0 && j < nearest))) {
        nearestDistance = d;
        nearest = j;
      }
    }
  });
  const ReferenceDataset& ref = *run.ref;
  for (int k = ColFirstParam; k <= run.colCount; ++k) {
    double e = MissingValue;
    if (nearest != 0) {
      e = (p.alt - static_cast<double>(ref.RefAlt[nearest])) * p.lapseRate[k] / LapseRateStep +
          ref.RefValue.at(nearest, k);
      if (!std::isfinite(e)) e = MissingValue;
    }
    p.estimate[k] = e;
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

bool SizesAgree(const ReferenceDataset& ref, const TargetDataset& targets) {
  const int r = ref.RefCount;
  const int c = ref.ColCount;
  const int t = targets.TargetCount;
  if (r < 0 || c < 0 || t < 0) return false;
  const auto fits = [](std::size_t size, int count) { return size >= static_cast<std::size_t>(count) + 1; };
  return fits(ref.RefLon.size(), r) && fits(ref.RefLat.size(), r) && fits(ref.RefAlt.size(), r) &&
         ref.RefValue.rows() >= r && ref.RefValue.cols() == c && ref.RefLapseRate.rows() >= r &&
         ref.RefLapseRate.cols() == c && fits(ref.ColIsPrecip.size(), c) &&
         fits(targets.TargetLon.size(), t) && fits(targets.TargetLat.size(), t) &&
         fits(targets.TargetAlt.size(), t) && targets.TargetLapseRate.rows() >= t &&
         targets.TargetLapseRate.cols() == c;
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
        out[q] = value[ColFirstParam + q] - alt * rate[ColFirstParam + q] / LapseRateStep;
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

std::optional<RunResult> ComputeRunResult(const ReferenceDataset& ref, const TargetDataset& targets,
                                          const RunSettings& settings, const RunProgress& progress,
                                          const RunOptions& options) {
  if (!std::isfinite(settings.SearchRadius) || !SizesAgree(ref, targets)) return std::nullopt;
  try {
    RunResult result;
    result.TargetEstimate = Table(targets.TargetCount, ref.ColCount);
    result.RefEstimate = Table(ref.RefCount, ref.ColCount);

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

    const int total = run.targetCount + run.stationCount;
    int threads = options.Threads > 0 ? options.Threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, std::max(1, total));
    if (threads == 1) {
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
    return result;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace kes
