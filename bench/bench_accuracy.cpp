// The accuracy window's two frequent operations at full load (9,999
// stations): a whole scatter drawing, which runs at every keystroke in a
// range box, and one pointer move over the plot (both maps cleared, the
// targets drawn again, every station tested, the marks drawn).

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "accuracy/auto_scale.h"
#include "accuracy/identification.h"
#include "accuracy/scatter_plot.h"
#include "dataset_builder.h"
#include "map/base_map.h"
#include "map/map_surface.h"

namespace {

using namespace kes;

constexpr int Stations = MaxDataRows;

struct Load {
  ReferenceDataset Ref;
  TargetDataset Targets;
  RunResult Run;
};

// Stations over Europe; observed values around 10 and estimates close to
// them, a few without an estimate.
Load MakeLoad() {
  std::mt19937 rng(23);
  std::uniform_real_distribution<float> lon(-10.0f, 40.0f), lat(35.0f, 70.0f);
  std::normal_distribution<double> value(10.0, 6.0), error(0.0, 1.5);
  std::uniform_int_distribution<int> missing(0, 99);
  std::vector<test::Row> stations, targets;
  Load l;
  l.Run.RefEstimate = Table(Stations, ColFirstParam);
  for (int i = 1; i <= Stations; ++i) {
    const float x = lon(rng);
    const float y = lat(rng);
    const double o = value(rng);
    stations.push_back({"Station " + std::to_string(i), {x, y, 0, 0, 0, o}});
    targets.push_back({"", {x, y}});
    l.Run.RefEstimate.at(i, ColFirstParam) = missing(rng) == 0 ? MissingValue : o + error(rng);
  }
  std::vector<std::string> names = test::FirstFiveColumns;
  names.push_back("Tmean");
  l.Ref = test::MakeReference(names, stations);
  l.Targets = test::MakeTargets(l.Ref, targets);
  return l;
}

const Load& TheLoad() {
  static const Load load = MakeLoad();
  return load;
}

// Picture3 at 96 DPI: 2895 twips less its two-pixel border.
MapSurface PlotSurface() {
  MapSurface plot(QSize(189, 189));
  plot.SetBackColor(MapWhite);
  plot.Clear();
  return plot;
}

void DrawScatter(benchmark::State& state) {
  const Load& l = TheLoad();
  MapSurface plot = PlotSurface();
  const AutoRange range = *ComputeAutoRange(l.Ref, l.Run, ColFirstParam);
  const std::string low = range.LowText(), high = range.HighText();
  for (auto _ : state) {
    const ScatterDrawing d = DrawScatterPlot(plot, l.Ref, l.Run, {"Tmean", low, high, ColFirstParam});
    benchmark::DoNotOptimize(d);
  }
  state.SetLabel(low + " to " + high);
}
BENCHMARK(DrawScatter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One move with the pointer on a crowded part of the plot (many stations
// under it) or on an empty part, with 9,999 targets to redraw or none.
void IdentifyMove(benchmark::State& state) {
  const Load& l = TheLoad();
  TargetDataset none;
  const TargetDataset& targets = state.range(1) ? l.Targets : none;
  const MapScale extent{-10, 70, 50, -35};
  MapSurface mainMap(QSize(625, 313)), magnifier(QSize(181, 181));
  DrawBaseMap(mainMap, extent, l.Ref);
  magnifier.SetScale({10, 50, 7.2f, -7.2f});
  magnifier.Commit();
  const float x = state.range(0) ? 10.0f : -40.0f;
  std::size_t marked = 0;
  for (auto _ : state) {
    mainMap.Clear();
    magnifier.Clear();
    DrawTargets(mainMap, extent, targets);
    const std::vector<int> found = StationsUnderPointer(l.Ref, l.Run, ColFirstParam, 60.0f, x, x);
    if (!found.empty()) {
      std::string tip = IdentificationTooltip(l.Ref, found.back(), ColFirstParam);
      benchmark::DoNotOptimize(tip);
    }
    MarkIdentifiedStations(mainMap, &magnifier, l.Ref, found, 3.0);
    marked = found.size();
  }
  state.counters["marked"] = static_cast<double>(marked);
}
BENCHMARK(IdentifyMove)
    ->ArgNames({"onDots", "targets"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The station test alone, without the maps.
void StationTest(benchmark::State& state) {
  const Load& l = TheLoad();
  for (auto _ : state) {
    auto found = StationsUnderPointer(l.Ref, l.Run, ColFirstParam, 60.0f, 10.0f, 10.0f);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(StationTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
