// The accuracy window's handlers as the user triggers them, at 9,999
// stations and 9,999 targets: one keystroke in a range box (a whole redraw
// with its labels) and one pointer move over the plot (both maps cleared,
// the targets redrawn, the stations tested and marked).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <random>
#include <string>
#include <vector>

#include "app/frmCorrel.h"
#include "app/frmMain.h"
#include "dataset_builder.h"

namespace {

using namespace kes;

constexpr int Stations = MaxDataRows;

// Stations and targets over Europe; observed values around 10, estimates
// close to them.
void Fill(FrmMain& main) {
  std::mt19937 rng(29);
  std::uniform_real_distribution<float> lon(-10.0f, 40.0f), lat(35.0f, 70.0f);
  std::normal_distribution<double> value(10.0, 6.0), error(0.0, 1.5);
  Session& session = main.CurrentSession();
  std::vector<test::Row> stations, targets;
  session.Result.RefEstimate = Table(Stations, ColFirstParam);
  for (int i = 1; i <= Stations; ++i) {
    const float x = lon(rng);
    const float y = lat(rng);
    const double o = value(rng);
    stations.push_back({"Station " + std::to_string(i), {x, y, 0, 0, 0, o}});
    targets.push_back({"", {x, y}});
    session.Result.RefEstimate.at(i, ColFirstParam) = o + error(rng);
  }
  std::vector<std::string> names = test::FirstFiveColumns;
  names.push_back("Tmean");
  session.Reference = test::MakeReference(names, stations);
  session.Targets = test::MakeTargets(session.Reference, targets);
  session.RefLoaded = session.TargetLoaded = true;
  main.Text1[0]->setText("35");
  main.Text1[1]->setText("70");
  main.Text2[0]->setText("-10");
  main.Text2[1]->setText("40");
  main.Maps().DrawBaseMap();
}

void RangeKeystroke(benchmark::State& state) {
  FrmMain main;
  Fill(main);
  FrmCorrel* w = main.ShowCorrelForm();
  const QString texts[2] = {"35", "36"};
  int i = 0;
  for (auto _ : state) {
    w->Text1[1]->setText(texts[i ^= 1]);  // runs ApplyAxisRange at once
  }
  main.UnloadAll();
}
BENCHMARK(RangeKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PointerMove(benchmark::State& state) {
  FrmMain main;
  Fill(main);
  FrmCorrel* w = main.ShowCorrelForm();
  const float at = state.range(0) ? 10.0f : -12.0f;
  for (auto _ : state) {
    w->IdentifyStation(at, at);
  }
  main.UnloadAll();
}
BENCHMARK(PointerMove)->ArgName("onDots")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
