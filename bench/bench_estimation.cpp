// The estimation run on the largest inputs (9,999 stations and 9,999
// targets), against the plain single-threaded loop over all stations. The
// plain loop runs on every n-th point only; points per second compare the two.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>
#include <string>

#include "estimation/estimation_method.h"
#include "estimation/estimation_run.h"
#include "model/datasets.h"

namespace kes {
namespace {

struct Scenario {
  const char* name;
  double lon0, lon1, lat0, lat1;
  double radius;
  int params;
};

constexpr Scenario kRegional{"regional", -10, 40, 35, 70, 3, 4};
constexpr Scenario kGlobal{"global", -180, 180, -60, 75, 3, 4};
constexpr Scenario kHeavy{"heavy", -10, 40, 35, 70, 1000, 100};

struct Data {
  ReferenceDataset ref;
  TargetDataset targets;
};

std::string Named(char prefix, int number) {
  std::string name(1, prefix);
  name += std::to_string(number);
  return name;
}

// Parameters alternate temperature-, precipitation- and other-type columns.
Data Generate(const Scenario& s) {
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> lon(s.lon0, s.lon1), lat(s.lat0, s.lat1), alt(0, 3000),
      rate(-1, 1), value(-20, 200);
  const int n = MaxDataRows;
  const int cols = 5 + s.params;
  Data d;
  ReferenceDataset& r = d.ref;
  r.RefCount = n;
  r.ColCount = static_cast<std::int16_t>(cols);
  r.RefName.assign(n + 1, "");
  r.RefLon.assign(n + 1, 0.0f);
  r.RefLat.assign(n + 1, 0.0f);
  r.RefAlt.assign(n + 1, 0.0f);
  r.RefValue = Table(n, cols);
  r.RefLapseRate = Table(n, cols);
  r.ColName.assign(cols + 1, "");
  r.ColIsPrecip.assign(cols + 1, false);
  for (int c = ColFirstParam; c <= cols; ++c) {
    r.ColName[c] = Named(c % 3 == 0 ? 'T' : c % 3 == 1 ? 'P' : 'S', c);
    r.ColIsPrecip[c] = c % 3 == 1;
  }
  const auto rates = [&](Table& t, int row, double tr, double pr) {
    t.at(row, ColTempLapseRate) = tr;
    t.at(row, ColPrecipLapseRate) = pr;
    for (int c = ColFirstParam; c <= cols; ++c) t.at(row, c) = c % 3 == 0 ? tr : c % 3 == 1 ? pr : 0.0;
  };
  for (int j = 1; j <= n; ++j) {
    r.RefName[j] = Named('S', j);
    r.RefLon[j] = static_cast<float>(lon(rng));
    r.RefLat[j] = static_cast<float>(lat(rng));
    r.RefAlt[j] = static_cast<float>(alt(rng));
    for (int c = 1; c <= cols; ++c) r.RefValue.at(j, c) = value(rng);
    rates(r.RefLapseRate, j, rate(rng), rate(rng));
  }
  TargetDataset& t = d.targets;
  t.TargetCount = n;
  t.TargetName.assign(n + 1, "");
  t.TargetLon.assign(n + 1, 0.0f);
  t.TargetLat.assign(n + 1, 0.0f);
  t.TargetAlt.assign(n + 1, 0.0f);
  t.TargetLapseRate = Table(n, cols);
  for (int i = 1; i <= n; ++i) {
    t.TargetName[i] = Named('T', i);
    t.TargetLon[i] = static_cast<float>(lon(rng));
    t.TargetLat[i] = static_cast<float>(lat(rng));
    t.TargetAlt[i] = static_cast<float>(alt(rng));
    rates(t.TargetLapseRate, i, rate(rng), rate(rng));
  }
  return d;
}

const Data& Cached(const Scenario& s) {
  static const Data regional = Generate(kRegional);
  static const Data global = Generate(kGlobal);
  static const Data heavy = Generate(kHeavy);
  return &s == &kRegional ? regional : &s == &kGlobal ? global : heavy;
}

RunSettings SettingsOf(const Scenario& s, EstimationMethod method) {
  return RunSettings{method, -2, s.radius};
}

void Engine(benchmark::State& state, const Scenario* s, EstimationMethod method, int threads) {
  const Data& d = Cached(*s);
  const RunSettings settings = SettingsOf(*s, method);
  for (auto _ : state) {
    std::optional<RunResult> r = ComputeRunResult(d.ref, d.targets, settings, {}, RunOptions{threads});
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * (d.ref.RefCount + d.targets.TargetCount));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Every `step`-th point of both passes through the plain loop.
void Plain(benchmark::State& state, const Scenario* s, EstimationMethod method, int step) {
  const Data& d = Cached(*s);
  const RunSettings settings = SettingsOf(*s, method);
  RunResult result;
  result.TargetEstimate = Table(d.targets.TargetCount, d.ref.ColCount);
  result.RefEstimate = Table(d.ref.RefCount, d.ref.ColCount);
  std::vector<double> distance;
  const int total = d.ref.RefCount + d.targets.TargetCount;
  std::int64_t points = 0;
  for (auto _ : state) {
    for (int p = 0; p < total; p += step) {
      EstimatePointPlainly(d.ref, settings, RunPoint(d.ref, d.targets, result, p), distance);
      ++points;
    }
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(points);
}

constexpr auto kInterp = EstimationMethod::Interpolation;
constexpr auto kNearest = EstimationMethod::MinimumDistance;

BENCHMARK_CAPTURE(Engine, regional, &kRegional, kInterp, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, regional_1thread, &kRegional, kInterp, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Plain, regional, &kRegional, kInterp, 10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, regional_nearest, &kRegional, kNearest, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Plain, regional_nearest, &kRegional, kNearest, 10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, global, &kGlobal, kInterp, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Plain, global, &kGlobal, kInterp, 10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, heavy, &kHeavy, kInterp, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Plain, heavy, &kHeavy, kInterp, 200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace kes

BENCHMARK_MAIN();
