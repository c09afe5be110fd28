// The accuracy window's handlers as the user triggers them, at 9,999
// stations and 9,999 targets: one keystroke in a range box (a whole redraw
// with its labels) and one pointer move over the plot (both maps cleared,
// the targets redrawn, the stations tested and marked).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <random>
#include <string>

#include "app/frmCorrel.h"
#include "app/frmMain.h"

namespace {

using namespace kes;

constexpr int Stations = MaxDataRows;

// Stations and targets over Europe; observed values around 10, estimates
// close to them.
void Fill(FrmMain& main) {
  std::mt19937 rng(29);
  std::uniform_real_distribution<float> lon(-10.0f, 40.0f), lat(35.0f, 70.0f);
  std::normal_distribution<double> value(10.0, 6.0), error(0.0, 1.5);
  const int cols = ColFirstParam;
  Session& session = main.CurrentSession();
  ReferenceDataset& ref = session.Reference;
  ref.RefCount = Stations;
  ref.ColCount = cols;
  ref.ColName = {"Site", "Lon", "Lat", "Alt", "TLR", "PLR", "Tmean"};
  ref.RefName.assign(1, "");
  ref.RefLon.assign(1, 0.0f);
  ref.RefLat.assign(1, 0.0f);
  ref.RefValue = Table(Stations, cols);
  session.Result.RefEstimate = Table(Stations, cols);
  for (int i = 1; i <= Stations; ++i) {
    ref.RefName.push_back("Station " + std::to_string(i));
    ref.RefLon.push_back(lon(rng));
    ref.RefLat.push_back(lat(rng));
    const double o = value(rng);
    ref.RefValue.at(i, cols) = o;
    session.Result.RefEstimate.at(i, cols) = o + error(rng);
  }
  session.Targets.TargetCount = Stations;
  session.Targets.TargetLon = ref.RefLon;
  session.Targets.TargetLat = ref.RefLat;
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
