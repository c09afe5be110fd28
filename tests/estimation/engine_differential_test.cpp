// The run engine against the plain loop, bit for bit, on networks shaped as
// real ones are and beyond what hand-made fixtures show: dense clusters,
// thousands of stations, many parameters, stations exactly at the radius of
// each other, every thread count, the default and the smallest cuts, and
// every variant of the innermost loops this processor can run.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "estimation/estimation_run.h"
#include "estimation/run_engine.h"
#include "model/numbers.h"
#include "support_datasets.h"
#include "support_networks.h"

namespace kes {
namespace {

using test::Choices;
using test::EngineSetup;
using test::FirstDifference;
using test::NetworkCase;
using test::PlainRunOnThreads;
using test::Row;

int PlainThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// The sanitizers' build runs the same cases, fewer of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCases = 40;
constexpr double kBudget = 3e7;
#else
constexpr int kCases = 150;
constexpr double kBudget = 1.5e8;
#endif

TEST(EngineDifferential, RandomNetworksMatchThePlainLoopBitForBit) {
  // Each case from a seed of its own, so that a difference names the one
  // case to run again.
  for (int i = 0; i < kCases; ++i) {
    const std::uint64_t seed = 20261214 + static_cast<std::uint64_t>(i);
    Choices choices(seed);
    const NetworkCase c = test::DrawNetworkCase(choices, kBudget);
    const RunResult plain = PlainRunOnThreads(c.ref, c.targets, c.settings, PlainThreads());
    const std::string difference = FirstDifference(c, plain);
    EXPECT_EQ(difference, "") << "case seed " << seed << ": " << c.shape;
  }
}

// Every setup of a case, as the differential test runs them, on a network
// built by hand.
std::vector<EngineSetup> EverySetup() {
  std::vector<EngineSetup> setups;
  for (int threads : {1, 3, 8}) {
    for (const EngineCuts cuts : {EngineCuts{}, EngineCuts{64, 64}}) {
      for (const ReachVariant reach : {ReachVariant::OneByOne, ReachVariant::FourByFour}) {
        for (const LaneWidth width : {LaneWidth::Two, LaneWidth::Four}) {
          for (const InstructionSet set : {InstructionSet::Baseline, InstructionSet::Avx2}) {
            EngineSetup s;
            s.threads = threads;
            s.cuts = cuts;
            s.kernels = EngineKernels{KeepInReachOf(reach), WeightedSumsOf(width, set)};
            if (s.kernels.keepInReach == nullptr || s.kernels.weightedSums == nullptr) continue;
            s.name = std::to_string(threads) + " threads, " + (cuts.block == 0 ? "default" : "smallest") +
                     " cuts, variant " + std::to_string(static_cast<int>(reach)) +
                     std::to_string(static_cast<int>(width)) + std::to_string(static_cast<int>(set));
            setups.push_back(s);
          }
        }
      }
    }
  }
  return setups;
}

std::vector<std::string> Names(int params) {
  std::vector<std::string> names = {"Lon", "Lat", "Alt", "TLR", "PLR"};
  for (int p = 0; p < params; ++p) {
    names.emplace_back("T");
    names.back() += std::to_string(p);
  }
  return names;
}

// Two stations that reach the same first and last stations of the other
// block and as many of them, but not the same ones: A and B both reach X and
// Z, only A reaches Y1 and only B reaches Y2. With more than eight
// parameters Y1's estimate is A's value and Y2's B's.
TEST(EngineDifferential, StationsThatReachEqualCountsWithEqualEnds) {
  const auto station = [](const char* name, double x, double y, double value) {
    std::vector<double> v = {x, y, 0, 0, 0};
    for (int p = 0; p < 9; ++p) v.push_back(value + p);
    return Row{name, v};
  };
  NetworkCase c;
  c.ref = test::MakeReference(Names(9), {station("A", 10, 40.5, 100), station("B", 20, 40.5, 200),
                                         station("X", 15, 43.9, 300), station("Y1", 7, 40.5, 400),
                                         station("Y2", 23, 40.5, 500), station("Z", 15, 37.1, 600)});
  c.targets = test::MakeTargets(c.ref, {});
  c.settings = RunSettings{EstimationMethod::Interpolation, -2, 6.1};
  c.setups = EverySetup();
  const RunResult plain = PlainRunOnThreads(c.ref, c.targets, c.settings, 1);
  for (int p = 0; p < 9; ++p) {
    EXPECT_EQ(NumberText(plain.RefEstimate.at(4, ColFirstParam + p)), NumberText(100.0 + p));  // Y1: A's
    EXPECT_EQ(NumberText(plain.RefEstimate.at(5, ColFirstParam + p)), NumberText(200.0 + p));  // Y2: B's
  }
  EXPECT_EQ(FirstDifference(c, plain), "");
}

// 2,000 stations in 12 x 12 degrees and 300 targets, 100 of them in one
// square degree, whose candidates fill many spans: the default settings on
// a dense network.
TEST(EngineDifferential, DenseNetworkAtTheDefaultSettings) {
  std::mt19937_64 rng(2000);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<Row> stations, targets;
  for (int j = 0; j < 2000; ++j) {
    std::vector<double> v = {12 * unit(rng), 40 + 12 * unit(rng), 1000 * unit(rng), -0.6, 2};
    for (int p = 0; p < 9; ++p) v.push_back(100 * unit(rng));
    stations.push_back(Row{"S", v});
  }
  for (int t = 0; t < 300; ++t) {
    const bool patch = t < 100;
    targets.push_back(Row{"T",
                          {patch ? 5 + unit(rng) : 12 * unit(rng), patch ? 45 + unit(rng) : 40 + 12 * unit(rng),
                           500, -0.5, 1}});
  }
  NetworkCase c;
  c.ref = test::MakeReference(Names(9), stations);
  c.targets = test::MakeTargets(c.ref, targets);
  c.settings = RunSettings{EstimationMethod::Interpolation, -2, 3.0};
  c.setups = EverySetup();
  EXPECT_EQ(FirstDifference(c, PlainRunOnThreads(c.ref, c.targets, c.settings, PlainThreads())), "");
}

}  // namespace
}  // namespace kes
