// Reading the largest reference file the program accepts: 9,999 stations by
// 500 header fields (499 value columns), about 40 MB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "import/reader.h"

namespace {

// Built once on first use with a fixed seed, so every run parses the same bytes: a "Site" header
// with C1 to C499, then one CRLF row per station up to MaxDataRows. Column 1 lies in [-180, 180),
// column 2 in [-90, 90), column 3 in [0, 4000) and the rest in [-50, 950).
const std::string& LargestReference() {
  static const std::string csv = [] {
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    char number[32];
    std::string text = "Site";
    for (int c = 1; c < 500; ++c) text += ",C" + std::to_string(c);
    text += "\r\n";
    for (int r = 1; r <= kes::MaxDataRows; ++r) {
      text += "Station " + std::to_string(r);
      for (int c = 1; c < 500; ++c) {
        double value = 0;
        if (c == 1) value = -180 + 360 * uniform(random);
        else if (c == 2) value = -90 + 180 * uniform(random);
        else if (c == 3) value = 4000 * uniform(random);
        else value = -50 + 1000 * uniform(random);
        // Three decimals; the widest value, e.g. ",-180.000", fits the 32-byte buffer with room to
        // spare.
        std::snprintf(number, sizeof number, ",%.3f", value);
        text += number;
      }
      text += "\r\n";
    }
    return text;
  }();
  return csv;
}

void BM_ImportLargestReference(benchmark::State& state) {
  const std::string& csv = LargestReference();
  for (auto _ : state) {
    kes::ReferenceOutcome outcome = kes::ImportReferenceBytes(csv);
    // A read that succeeds but returns fewer stations counts as a failure too; break ends the loop
    // at once after the error is set.
    if (!outcome.ok() || outcome.value().Dataset.RefCount != kes::MaxDataRows) {
      state.SkipWithError("the file did not read");
      break;
    }
    benchmark::DoNotOptimize(outcome);
  }
  // Bytes per iteration times iterations lets the library report read throughput alongside the
  // time.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(csv.size()));
  state.counters["file_MB"] = static_cast<double>(csv.size()) / 1e6;
}
BENCHMARK(BM_ImportLargestReference)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same from a file on disk (in the page cache), as the window imports it.
void BM_ImportLargestReferenceFile(benchmark::State& state) {
  const std::string& csv = LargestReference();
  // mkstemp rewrites the XXXXXX in this array in place, so the path must be a writable char array,
  // not a string literal.
  char path[] = "/tmp/kes_bench_import_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0 || write(fd, csv.data(), csv.size()) != static_cast<ssize_t>(csv.size())) {
    state.SkipWithError("cannot write the file");
    if (fd >= 0) close(fd);
    return;
  }
  close(fd);
  // The file is written once before the loop, so every timed read after the first finds it in the
  // page cache.
  for (auto _ : state) {
    kes::ReferenceOutcome outcome = kes::ImportReferenceFile(path);
    if (!outcome.ok()) {
      state.SkipWithError("the file did not read");
      break;
    }
    benchmark::DoNotOptimize(outcome);
  }
  // Removed after the loop, whether it ended normally or by the error break.
  std::remove(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(csv.size()));
}
BENCHMARK(BM_ImportLargestReferenceFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
