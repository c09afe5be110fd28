// The estimation run on the largest inputs (9,999 stations and 9,999
// targets), both passes, against the plain loop over all stations (the
// definition, on one thread, timed on every n-th point only) and, with one
// parameter, against a scan of every station for every point on all cores
// (how a tool without a search structure estimates, as a peer's stand-in).
// Points per second compare them; the ratios are printed at the end, all
// taken from this one run, with how far independent powers scale over the
// cores at the same time (what the machine allows while others use it).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dataset_builder.h"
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
constexpr Scenario kRegionalOne{"regional_1param", -10, 40, 35, 70, 3, 1};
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
  std::vector<std::string> names(ColFirstParam - 1);
  for (int c = ColFirstParam; c <= cols; ++c)
    names.push_back(Named(c % 3 == 0 ? 'T' : c % 3 == 1 ? 'P' : 'S', c));
  Data d;
  d.ref = test::EmptyReference(names, n);
  ReferenceDataset& r = d.ref;
  for (int j = 1; j <= n; ++j) {
    r.RefName[j] = Named('S', j);
    r.RefLon[j] = static_cast<float>(lon(rng));
    r.RefLat[j] = static_cast<float>(lat(rng));
    r.RefAlt[j] = static_cast<float>(alt(rng));
    for (int c = 1; c <= cols; ++c) r.RefValue.at(j, c) = value(rng);
    test::SetLapseRates(r.RefLapseRate, j, r.ColName, rate(rng), rate(rng));
  }
  d.targets = test::EmptyTargets(r, n);
  TargetDataset& t = d.targets;
  for (int i = 1; i <= n; ++i) {
    t.TargetName[i] = Named('T', i);
    t.TargetLon[i] = static_cast<float>(lon(rng));
    t.TargetLat[i] = static_cast<float>(lat(rng));
    t.TargetAlt[i] = static_cast<float>(alt(rng));
    test::SetLapseRates(t.TargetLapseRate, i, r.ColName, rate(rng), rate(rng));
  }
  return d;
}

// Each scenario's data made when first used, so that a run of one scenario
// shows that scenario's peak memory.
const Data& Cached(const Scenario* s) {
  if (s == &kRegional) {
    static const Data regional = Generate(kRegional);
    return regional;
  }
  if (s == &kRegionalOne) {
    static const Data regionalOne = Generate(kRegionalOne);
    return regionalOne;
  }
  if (s == &kGlobal) {
    static const Data global = Generate(kGlobal);
    return global;
  }
  static const Data heavy = Generate(kHeavy);
  return heavy;
}

RunSettings SettingsOf(const Scenario& s, EstimationMethod method) {
  return RunSettings{method, -2, s.radius};
}

void Engine(benchmark::State& state, const Scenario* s, EstimationMethod method, int threads) {
  const Data& d = Cached(s);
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
  const Data& d = Cached(s);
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

// The peer's stand-in: for every point of both passes every station is
// tested, by its square distance against the square radius, on all cores;
// a station in reach is weighed by the power of the square distance and
// its first parameter's value added. No search structure, no sharing.
void Scan(benchmark::State& state, const Scenario* s) {
  const Data& d = Cached(s);
  const int stations = d.ref.RefCount;
  const int total = d.targets.TargetCount + stations;
  std::vector<double> x(stations), y(stations), v(stations);
  for (int j = 0; j < stations; ++j) {
    x[j] = d.ref.RefLon[j + 1];
    y[j] = d.ref.RefLat[j + 1];
    v[j] = d.ref.RefValue.at(j + 1, ColFirstParam);
  }
  const double radiusSquared = s->radius * s->radius;
  const double halfPower = -2.0 / 2.0;
  std::vector<double> estimate(total);
  const int threads = static_cast<int>(std::thread::hardware_concurrency());
  for (auto _ : state) {
    std::atomic<int> next{0};
    const auto work = [&] {
      for (;;) {
        const int first = next.fetch_add(64);
        if (first >= total) return;
        for (int p = first; p < std::min(total, first + 64); ++p) {
          const bool target = p < d.targets.TargetCount;
          const int i = target ? p + 1 : p - d.targets.TargetCount + 1;
          const double px = target ? d.targets.TargetLon[i] : d.ref.RefLon[i];
          const double py = target ? d.targets.TargetLat[i] : d.ref.RefLat[i];
          double sum = 0.0, weights = 0.0;
          for (int j = 0; j < stations; ++j) {
            const double dx = px - x[j];
            const double dy = py - y[j];
            const double r2 = dx * dx + dy * dy;
            if (r2 <= radiusSquared && r2 != 0.0) {
              const double w = std::pow(r2, halfPower);
              weights += w;
              sum += w * v[j];
            }
          }
          estimate[p] = weights != 0.0 ? sum / weights : MissingValue;
        }
      }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    benchmark::DoNotOptimize(estimate);
  }
  state.SetItemsProcessed(state.iterations() * total);
}

// Independent powers on one thread or on all: how far the machine lets work
// made mostly of powers scale over its cores at the time of the run (other
// work on a shared machine takes its share), to read the engine's scaling
// against.
void Powers(benchmark::State& state, int threads) {
  const int workers = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
  constexpr long kCount = 4'000'000;
  std::vector<double> sums(workers);
  for (auto _ : state) {
    std::vector<std::thread> pool;
    for (int t = 0; t < workers; ++t) {
      pool.emplace_back([&sums, t, workers] {
        double sum = 0.0;
        for (long i = t; i < kCount; i += workers) sum += std::pow(1.0 + static_cast<double>(i & 1023) * 1e-3, -2.0);
        sums[t] = sum;
      });
    }
    for (std::thread& t : pool) t.join();
    benchmark::DoNotOptimize(sums);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

constexpr auto kInterp = EstimationMethod::Interpolation;
constexpr auto kNearest = EstimationMethod::MinimumDistance;

BENCHMARK_CAPTURE(Engine, regional, &kRegional, kInterp, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, regional_1thread, &kRegional, kInterp, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Plain, regional, &kRegional, kInterp, 10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, regional_1param, &kRegionalOne, kInterp, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Scan, regional_1param, &kRegionalOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, regional_nearest, &kRegional, kNearest, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Plain, regional_nearest, &kRegional, kNearest, 10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, global, &kGlobal, kInterp, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Plain, global, &kGlobal, kInterp, 10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Engine, heavy, &kHeavy, kInterp, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Plain, heavy, &kHeavy, kInterp, 200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(Powers, 1thread, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Powers, all, 0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console output, and each benchmark's points per second kept for the
// ratios (the median where runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto rate = run.counters.find("items_per_second");
      if (rate == run.counters.end()) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median) rate_[run.run_name.str()] = rate->second.value;
    }
  }

  void PrintRatio(const char* what, const std::string& a, const std::string& b) const {
    const auto x = rate_.find(a);
    const auto y = rate_.find(b);
    if (x == rate_.end() || y == rate_.end() || y->second <= 0.0) return;
    std::printf("  %-68s %6.1f\n", what, x->second / y->second);
  }

 private:
  std::map<std::string, double> rate_;
};

}  // namespace
}  // namespace kes

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kes::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatios of points per second, from this run (%u hardware threads):\n",
              std::thread::hardware_concurrency());
  reporter.PrintRatio("regional, both passes: engine on all cores / plain loop", "Engine/regional/real_time",
                      "Plain/regional/real_time");
  reporter.PrintRatio("regional, both passes: engine on one core / plain loop",
                      "Engine/regional_1thread/real_time", "Plain/regional/real_time");
  reporter.PrintRatio("regional, both passes: engine on all cores / on one core", "Engine/regional/real_time",
                      "Engine/regional_1thread/real_time");
  reporter.PrintRatio("regional, one parameter: engine / scan of every station, all cores",
                      "Engine/regional_1param/real_time", "Scan/regional_1param/real_time");
  reporter.PrintRatio("regional, nearest station: engine on all cores / plain loop",
                      "Engine/regional_nearest/real_time", "Plain/regional_nearest/real_time");
  reporter.PrintRatio("global, both passes: engine on all cores / plain loop", "Engine/global/real_time",
                      "Plain/global/real_time");
  reporter.PrintRatio("heavy, both passes: engine on all cores / plain loop", "Engine/heavy/real_time",
                      "Plain/heavy/iterations:1/real_time");
  reporter.PrintRatio("independent powers: all cores / one core (the machine, now)", "Powers/all/real_time",
                      "Powers/1thread/real_time");
  benchmark::Shutdown();
  return 0;
}
