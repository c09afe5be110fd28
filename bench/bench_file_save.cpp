// Saving the largest result file the program writes: 9,999 targets by 494
// parameters (a reference of 500 header fields), each estimate a double of 15
// significant digits, about 84 MB.
//
// - Forming the content: the time a save in place used to spend writing over
//   the file row by row, in which a kill left a mix of new and earlier rows.
// - The whole save, replacing the file and writing it in place.
// - The raw write of the formed content over an earlier file of the same
//   size and the cut to length, as a save in place makes them: the window in
//   which a kill still leaves a mix; then the sync, until whose end a power
//   cut can.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "dataset_builder.h"
#include "saving/file_save.h"
#include "saving/record_writer.h"
#include "estimation/result_file.h"

namespace kes {
namespace {

constexpr int Targets = MaxDataRows;
constexpr int Columns = 499;  // value columns of a header of 500 fields

struct LargestRun {
  ReferenceDataset ref;
  TargetDataset targets;
  RunResult result;
};

const LargestRun& Largest() {
  static const LargestRun run = [] {
    std::vector<std::string> names = test::FirstFiveColumns;
    // Names built by appending: GCC 12 misreads "P" + std::to_string(c) as
    // an overlapping copy.
    for (int c = ColFirstParam; c <= Columns; ++c) names.emplace_back("P").append(std::to_string(c));
    LargestRun r{test::EmptyReference(names, 1), {}, {}};
    r.targets = test::EmptyTargets(r.ref, Targets);
    for (int i = 1; i <= Targets; ++i) r.targets.TargetName[i].assign("Target ").append(std::to_string(i));
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> value(-50.0, 950.0);
    r.result.TargetEstimate = Table(Targets, Columns);
    for (int i = 1; i <= Targets; ++i)
      for (int k = ColFirstParam; k <= Columns; ++k) r.result.TargetEstimate.at(i, k) = value(random);
    return r;
  }();
  return run;
}

// The content as a save forms it: the records of SaveResultFile.
FileSink FormLargest() {
  const LargestRun& run = Largest();
  FileSink sink;
  Record header{std::string("Site name")};
  for (int k = ColFirstParam; k <= Columns; ++k) header.emplace_back(run.ref.ColName[k]);
  sink.Write(RecordLine(header));
  for (int i = 1; i <= Targets; ++i) {
    Record record{run.targets.TargetName[i]};
    for (int k = ColFirstParam; k <= Columns; ++k) record.emplace_back(run.result.TargetEstimate.at(i, k));
    sink.Write(RecordLine(record));
  }
  return sink;
}

void BM_FormLargestResult(benchmark::State& state) {
  Largest();
  std::size_t size = 0;
  for (auto _ : state) {
    const FileSink sink = FormLargest();
    size = sink.Size();
    benchmark::DoNotOptimize(size);
  }
  state.counters["file_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_FormLargestResult)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// secondName: the file has another name, so it is written in place.
void BM_SaveLargestResult(benchmark::State& state) {
  const bool secondName = state.range(0) != 0;
  const LargestRun& run = Largest();
  QTemporaryDir dir;
  const QString path = dir.filePath("result.csv");
  if (!SaveResultFile(path, run.ref, run.targets, run.result)) {
    state.SkipWithError("cannot save");
    return;
  }
  if (secondName && ::link(qPrintable(path), qPrintable(dir.filePath("second.csv"))) != 0) {
    state.SkipWithError("cannot link");
    return;
  }
  for (auto _ : state) {
    if (!SaveResultFile(path, run.ref, run.targets, run.result)) {
      state.SkipWithError("cannot save");
      break;
    }
  }
}
BENCHMARK(BM_SaveLargestResult)->ArgName("inPlace")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The writes of the formed content over the earlier file of the same size
// and the cut to length (synced=0), or with the sync after them (synced=1).
void BM_WriteWindowLargestResult(benchmark::State& state) {
  const bool synced = state.range(0) != 0;
  const FileSink sink = FormLargest();
  QTemporaryDir dir;
  const QString path = dir.filePath("result.csv");
  const int fd = ::open(qPrintable(path), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  off_t offset = 0;
  for (const std::string& block : sink.Blocks()) {
    if (fd < 0 || ::pwrite(fd, block.data(), block.size(), offset) != static_cast<ssize_t>(block.size())) {
      state.SkipWithError("cannot write the earlier file");
      if (fd >= 0) ::close(fd);
      return;
    }
    offset += static_cast<off_t>(block.size());
  }
  // A little longer than the new content, so that the cut has work to do.
  if (::ftruncate(fd, offset + 4096) != 0 || ::fsync(fd) != 0) state.SkipWithError("cannot prepare");
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    off_t at = 0;
    for (const std::string& block : sink.Blocks()) {
      if (::pwrite(fd, block.data(), block.size(), at) != static_cast<ssize_t>(block.size()))
        state.SkipWithError("cannot write");
      at += static_cast<off_t>(block.size());
    }
    if (::ftruncate(fd, at) != 0 || (synced && ::fsync(fd) != 0)) state.SkipWithError("cannot cut or sync");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // The next round cuts again.
    if (::ftruncate(fd, at + 4096) != 0) state.SkipWithError("cannot grow");
  }
  ::close(fd);
  state.counters["file_MB"] = static_cast<double>(sink.Size()) / 1e6;
}
BENCHMARK(BM_WriteWindowLargestResult)
    ->ArgName("synced")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace kes

BENCHMARK_MAIN();
