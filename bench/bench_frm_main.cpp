// Start-up: from the program's first line to the main window shown with its
// map drawn, once cold (as a user starts the program) and repeated warm.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "app/frmMain.h"

namespace {

// Shows the form, then pumps events in 5 ms slices until the native window exists and is exposed,
// giving up after 5 seconds without reporting it; the last processEvents runs what the exposure
// queued, such as the first paint of the map.
void ShowAndWait(kes::FrmMain& form) {
  form.show();
  QElapsedTimer guard;
  guard.start();
  while ((!form.windowHandle() || !form.windowHandle()->isExposed()) && guard.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  QCoreApplication::processEvents();
}

void BM_MainWindowWarm(benchmark::State& state) {
  for (auto _ : state) {
    auto form = std::make_unique<kes::FrmMain>();
    ShowAndWait(*form);
    // Timing pauses around the destruction, so each iteration counts only building and showing a
    // fresh window.
    state.PauseTiming();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Started before the platform choice and the QApplication, so the cold figure includes the whole
  // Qt start-up.
  QElapsedTimer cold;
  cold.start();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  double coldSeconds = 0.0;
  {
    kes::FrmMain form;
    ShowAndWait(form);
    // Read inside the block, before the form is destroyed, so tear-down is not counted.
    coldSeconds = cold.nsecsElapsed() / 1e9;
  }
  QCoreApplication::processEvents();

  // Registered only after the cold measurement; one iteration with manual time reports that single
  // figure unchanged.
  benchmark::RegisterBenchmark("BM_StartToFirstShownWindowCold",
                               [coldSeconds](benchmark::State& state) {
                                 for (auto _ : state) state.SetIterationTime(coldSeconds);
                               })
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_MainWindowWarm", BM_MainWindowWarm)->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
