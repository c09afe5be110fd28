#pragma once
// Random station networks shaped as real ones are (even spreads, dense
// clusters, lattices whose stations lie exactly at the radius of each
// other, stations on one spot, a few far away), with settings and engine
// setups drawn beside them; and the run engine set against the plain loop
// on them, bit for bit. Shared by the differential test and the engine's
// fuzz target.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "estimation/estimation_method.h"
#include "estimation/run_engine.h"
#include "model/datasets.h"

namespace kes::test {

// Where a case's choices come from: a fuzzer's bytes, read in order (0 once
// they are used up), or a seeded generator.
class Choices {
 public:
  explicit Choices(std::uint64_t seed) : rng_(seed), random_(true) {}
  Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  int Between(int lo, int hi);  // lo .. hi, both included
  bool OneIn(int n) { return Between(1, n) == 1; }
  std::uint64_t Seed();

 private:
  std::uint64_t Next(int bytes);

  std::mt19937_64 rng_;
  bool random_ = false;
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t at_ = 0;
};

// One way to run the engine on a case.
struct EngineSetup {
  std::string name;
  int threads = 1;
  EngineCuts cuts;
  EngineKernels kernels;
};

struct NetworkCase {
  std::string shape;  // what was drawn, for the report of a difference
  ReferenceDataset ref;
  TargetDataset targets;
  RunSettings settings;
  std::vector<EngineSetup> setups;
};

// A case whose plain loop costs about `budget` distance tests (a pair in
// reach counts as many as its parameters and its power make it cost) or
// less: a larger draw is made smaller, first by its targets, then by its
// parameters down to nine, its radius, the other parameters and its points.
NetworkCase DrawNetworkCase(Choices& choices, double budget);

// The plain loop, each point by itself as the definition makes it, its
// points shared out over `threads` threads.
RunResult PlainRunOnThreads(const ReferenceDataset& ref, const TargetDataset& targets, const RunSettings& settings,
                            int threads);

// Runs every setup of the case and compares both tables with `plain` bit for
// bit; returns where the first difference is, empty where there is none.
std::string FirstDifference(const NetworkCase& c, const RunResult& plain);

}  // namespace kes::test
