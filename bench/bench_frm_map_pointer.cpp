// The mouse on the main map at full load: 9,999 stations, 9,999 targets and
// the whole world outline. A left click rebuilds the main map and draws a new
// magnifier view (two outline passes); a pointer move clears both maps,
// redraws the targets and tests every site.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "dataset_builder.h"
#include "outline/world_outline.h"

using namespace kes;

namespace {

constexpr int Sites = MaxDataRows;

// A fixed pseudo-random sequence, so every run measures the same map.
struct Lcg {
  std::uint32_t state = 12345u;
  float Next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// Europe, Africa and the Middle East: much outline, sites everywhere.
constexpr float West = -30.0f, East = 60.0f, South = -40.0f, North = 70.0f;

// Made by the first benchmark; main ends it while the application still runs.
std::unique_ptr<FrmMain> g_form;

FrmMain& LoadedMain() {
  if (!g_form) g_form = [] {
    auto f = std::make_unique<FrmMain>();
    Lcg rng;
    Session& session = f->CurrentSession();
    std::vector<test::Row> stations, targets;
    for (int i = 1; i <= Sites; ++i) {
      const std::string number = std::to_string(i);
      const float stationLon = rng.Next(West, East);
      const float stationLat = rng.Next(South, North);
      const float targetLon = rng.Next(West, East);
      const float targetLat = rng.Next(South, North);
      stations.push_back({std::string("S").append(number), {stationLon, stationLat}});
      targets.push_back({std::string("T").append(number), {targetLon, targetLat}});
    }
    session.Reference = test::MakeReference(test::FirstFiveColumns, stations);
    session.Targets = test::MakeTargets(session.Reference, targets);
    f->Text1[0]->setText(QString::number(South));
    f->Text1[1]->setText(QString::number(North));
    f->Text2[0]->setText(QString::number(West));
    f->Text2[1]->setText(QString::number(East));
    session.RefLoaded = true;
    session.TargetLoaded = true;
    f->Text3->setText("3");
    f->Maps().DrawBaseMap();
    f->Maps().DrawTargets();
    return f;
  }();
  return *g_form;
}

// The figures only mean the full load once every outline block is in.
std::string OutlineLabel() {
  std::size_t segments = 0;
  for (int b = 1; b <= OutlineBlockCount; ++b) segments += OutlineBlock(b).size();
  return "outline_segments=" + std::to_string(segments);
}

void BM_LeftClick(benchmark::State& state) {
  MapDisplay& maps = LoadedMain().Maps();
  state.SetLabel(OutlineLabel());
  Lcg rng;
  for (auto _ : state) {
    maps.ClickMap(1, 0, rng.Next(West, East), rng.Next(South, North));
  }
}
BENCHMARK(BM_LeftClick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PointerMoveOverMap(benchmark::State& state) {
  MapDisplay& maps = LoadedMain().Maps();
  Lcg rng;
  for (auto _ : state) {
    maps.HoverMap(0, 0, rng.Next(West, East), rng.Next(South, North));
  }
}
BENCHMARK(BM_PointerMoveOverMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PointerMoveOverMagnifier(benchmark::State& state) {
  MapDisplay& maps = LoadedMain().Maps();
  maps.ClickMap(1, 0, 10.0f, 10.0f);
  Lcg rng;
  for (auto _ : state) {
    maps.HoverMagnifier(0, 0, rng.Next(6.4f, 13.6f), rng.Next(6.4f, 13.6f));
  }
}
BENCHMARK(BM_PointerMoveOverMagnifier)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Closing the main window closes the magnifier too.
  if (g_form) g_form->close();
  g_form.reset();
  return 0;
}
