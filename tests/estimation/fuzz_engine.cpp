// libFuzzer target: a station network, settings and engine setups drawn from
// the input's bytes, the run engine set against the plain loop on them. A
// difference is reported with the case and stops the fuzzer. At the end the
// kinds of network tried are counted.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "support_networks.h"

namespace {

// Kept to the end: the report runs after the statics are gone.
std::map<std::string, long>& Tried() {
  static auto* tried = new std::map<std::string, long>;
  return *tried;
}

const char* Size(int n, int few, int many) {
  return n == 0 ? "none" : n <= few ? "few" : n <= many ? "many" : "most";
}

void Count(const kes::test::NetworkCase& c) {
  const int params = c.ref.ColCount - (kes::ColFirstParam - 1);
  const std::string layout = c.shape.substr(0, c.shape.find(" network"));
  const bool interpolation = c.settings.Method == kes::EstimationMethod::Interpolation;
  for (const std::string& key :
       {"layout " + layout, std::string("stations ") + Size(c.ref.RefCount, 40, 2500),
        std::string("targets ") + Size(c.targets.TargetCount, 40, 1999),
        std::string("parameters ") + (params == 494 ? "494" : Size(params, 8, 60)),
        std::string(interpolation ? "interpolation" : "minimum distance"),
        std::string("radius ") + (c.settings.SearchRadius <= 0.0    ? "0 or less"
                                  : c.settings.SearchRadius < 12.0 ? "below 12"
                                                                   : "12 or more")}) {
    ++Tried()[key];
  }
}

void Report() {
  std::fprintf(stderr, "Networks tried:\n");
  for (const auto& [key, count] : Tried()) std::fprintf(stderr, "  %-32s %ld\n", key.c_str(), count);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(Report);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kes::test::Choices choices(data, size);
  // Most cases small, so that many are tried; one in eight as large as
  // the differential test's largest (the 9,999 stations of a full file).
  const double budget = choices.OneIn(8) ? 1.5e8 : 2e7;
  const kes::test::NetworkCase c = kes::test::DrawNetworkCase(choices, budget);
  Count(c);
  const kes::RunResult plain = kes::test::PlainRunOnThreads(c.ref, c.targets, c.settings, 1);
  const std::string difference = kes::test::FirstDifference(c, plain);
  if (!difference.empty()) {
    std::fprintf(stderr, "The engine differs from the plain loop.\nCase: %s\n%s\n", c.shape.c_str(),
                 difference.c_str());
    std::abort();
  }
  return 0;
}
