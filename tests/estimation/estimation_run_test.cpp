/*
 * Tests the estimation run against its own rules: reading the exponent and radius, estimates
 * worked out by hand for both methods, edge cases, progress reporting, and refusal of bad input or
 * failed allocation. Each estimate test builds datasets through the shared test helpers and gets
 * settings through `Settings`, which reads them as the main window does. It then runs
 * `ComputeRunResult` or `RunEngine` and compares the tables with `PlainRun` bit for bit through
 * `SameBits`. Random-data tests vary the thread count, the work cuts, the radius and the exponent,
 * so that any split of the work shows up as a difference from the plain loop.
 */
#include "estimation/estimation_run.h"
#include "estimation/run_engine.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/numbers.h"
#include "support_datasets.h"
#include "support_failing_allocation.h"

namespace kes {
namespace {

using test::MakeReference;
using test::MakeTargets;
using test::Row;

// The radius text read leniently, as the main window reads its radius box.
RunSettings Settings(EstimationMethod method, const char* exponent, const char* radius) {
  // `LeadingNumber` takes the number at the start of the radius text. When it yields nothing, NaN
  // is passed on, and `ReadRunSettings` refuses NaN, as `RunSettingsReading` below checks.
  const std::optional<RunSettings> s = ReadRunSettings(
      method, exponent, LeadingNumber(radius).value_or(std::numeric_limits<double>::quiet_NaN()));
  // `EXPECT_TRUE` does not stop the test. A refused reading is recorded here, and default settings
  // are handed back so the calling test still runs.
  EXPECT_TRUE(s.has_value()) << exponent << " " << radius;
  return s.value_or(RunSettings{});
}

// `threads` defaults to 0 and is passed on unchanged in `RunOptions`. The empty `{}` means no
// progress callback.
RunResult Estimate(const ReferenceDataset& ref, const TargetDataset& targets, const RunSettings& s,
              int threads = 0) {
  std::optional<RunResult> r = ComputeRunResult(ref, targets, s, {}, RunOptions{threads});
  EXPECT_TRUE(r.has_value());
  return r.value_or(RunResult{});
}

// The parameter estimates of one row as the files write them.
std::vector<std::string> ParamTexts(const Table& t, int row) {
  std::vector<std::string> out;
  // Tables are indexed from 1 up to `cols()` inclusive. Parameters start at `ColFirstParam`, after
  // the five columns Lon, Lat, Alt, TLR and PLR. Each value is formatted by `NumberText`, so
  // expectations are written as the output files show them.
  for (int k = ColFirstParam; k <= t.cols(); ++k) out.push_back(NumberText(t.at(row, k)));
  return out;
}

std::vector<double> Columns1To5(const Table& t, int row) {
  std::vector<double> out;
  // Columns 1 to `ColFirstParam - 1` hold no estimate. They are compared as doubles, not as text.
  for (int k = 1; k < ColFirstParam; ++k) out.push_back(t.at(row, k));
  return out;
}

// Compares the raw bytes of the whole storage, row 0 and column 0 included, starting at `row(0)`.
// Unlike `==`, this tells -0.0 from 0.0 and compares NaN payloads. It relies on the table keeping
// its `(rows+1) x (cols+1)` doubles contiguous.
bool SameBits(const Table& a, const Table& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  // For example, a 4 x 8 table compares 5 * 9 = 45 doubles.
  const std::size_t n = static_cast<std::size_t>(a.rows() + 1) * (a.cols() + 1);
  return std::memcmp(a.row(0), b.row(0), n * sizeof(double)) == 0;
}

using Texts = std::vector<std::vector<std::string>>;
// Short name for the missing-value marker, used in the column checks.
constexpr double M = MissingValue;

// One expected outcome of the fixture. There are three texts per row, one per parameter: `targets`
// for T1 to T4, and `stations` for A to E, each estimated without itself.
struct GoldenCase {
  const char* name;
  EstimationMethod method;
  const char* exponent;
  Texts targets;  // T1 .. T4
  Texts stations;  // A .. E, leave-one-out
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenRun : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, MatchesHandComputedEstimates) {
  const GoldenCase& c = GetParam();
  const ReferenceDataset ref = test::GoldenReference();
  const TargetDataset targets = test::GoldenTargets(ref);
  // Every golden case uses radius 2; only the method and the exponent vary.
  const RunSettings s = Settings(c.method, c.exponent, "2");
  const RunResult r = Estimate(ref, targets, s);
  // Rows are checked in fixture order, and the streamed label names the row that differs.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ParamTexts(r.TargetEstimate, i), c.targets[i - 1]) << "T" << i;
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(ParamTexts(r.RefEstimate, i), c.stations[i - 1]) << ref.RefName[i];

  // Columns 1 to 5 carry no estimate: 0, or MissingValue in an
  // "Interpolation" row that no station reached (T2 and D).
  const bool interpolation = c.method == EstimationMethod::Interpolation;
  // `zero` and `missing` hold five values each, one per column from 1 to 5.
  const std::vector<double> zero(5, 0.0), missing(5, M);
  EXPECT_EQ(Columns1To5(r.TargetEstimate, 1), zero);
  EXPECT_EQ(Columns1To5(r.TargetEstimate, 2), interpolation ? missing : zero);
  EXPECT_EQ(Columns1To5(r.RefEstimate, 4), interpolation ? missing : zero);
  EXPECT_EQ(Columns1To5(r.RefEstimate, 5), zero);

  // Only the target table is compared with the plain loop here. The edge cases below also compare
  // the station table.
  EXPECT_TRUE(SameBits(r.TargetEstimate, PlainRun(ref, targets, s).TargetEstimate));
}

// `-9999` is how `MissingValue` is written out. A row that no station reached shows it in each of
// its three parameters.
const std::vector<std::string> kMissing3 = {"-9999", "-9999", "-9999"};

// The last lambda names each instance after its `name` field, so results read as
// `Fixture/GoldenRun.MatchesHandComputedEstimates/Interpolation`.
INSTANTIATE_TEST_SUITE_P(
    Fixture, GoldenRun,
    testing::Values(
        // B and C lie exactly at the radius and are used; E at distance 0
        // from T1 is not. T3's Prec of -8 is floored to 0.
        GoldenCase{"Interpolation",
                   EstimationMethod::Interpolation,
                   "-2",
                   {{"9.71666666666667", "4.83333333333333", "50"},
                    kMissing3,
                    {"11.5", "0", "70"},
                    {"-9.33333333333333", "17.3333333333333", "366.333333333333"}},
                   {{"-50.5", "51", "999"},
                    {"-54.5", "68", "999"},
                    {"-50", "50", "999"},
                    kMissing3,
                    {"10.9166666666667", "0.833333333333333", "50"}}},
        // T4 has B, C and E at the same distance: B comes first in the file.
        // T3's Prec stays negative.
        GoldenCase{"MinimumDistance",
                   EstimationMethod::MinimumDistance,
                   "-2",
                   {{"9.4", "6", "50"}, kMissing3, {"10", "-2", "70"}, {"9.5", "-5", "70"}},
                   {{"-49.5", "49", "999"},
                    {"-53", "62", "999"},
                    {"-49.5", "46", "999"},
                    kMissing3,
                    {"10", "4", "50"}}}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// The exponent text "abc" reads as 0, as the exponent table below shows. Every reached station
// then weighs the same and the estimate is their plain mean.
TEST(GoldenRun, ExponentWithoutNumberGivesPlainMean) {
  const ReferenceDataset ref = test::GoldenReference();
  const TargetDataset targets = test::GoldenTargets(ref);
  const RunResult r = Estimate(ref, targets, Settings(EstimationMethod::Interpolation, "abc", "2"));
  // Column 6 is T1's first parameter and column 7 its second (Prec).
  EXPECT_EQ(NumberText(r.TargetEstimate.at(1, 6)), "10.1333333333333");
  EXPECT_EQ(NumberText(r.TargetEstimate.at(1, 7)), "2.66666666666667");
  EXPECT_EQ(r.RefEstimate.at(5, 7), 0.0);  // E's Prec, floored
}

// `n` is the exponent expected from `text`; `std::nullopt` means the text must be refused.
struct ExponentCase {
  const char* text;
  std::optional<std::int16_t> n;
};

TEST(RunSettingsReading, ExponentRoundsHalfToEvenAndRefusesOverflow) {
  // Worked cases: -2.5 and -1.5 both round to the even -2, and 2.5 rounds to 2. A leading number
  // is taken, so "-2x" gives -2 and " - 1 " gives -1. The result must fit in int16: 32767.4 gives
  // 32767 and -32768.5 gives the even -32768, but 32767.5 rounds to 32768 and is refused. "1e400"
  // overflows a double and is refused, while "1e-400" underflows to 0.
  const ExponentCase cases[] = {
      {"-2.5", -2},      {"-1.5", -2},       {"0.5", 0},          {"2.5", 2},
      {"abc", 0},        {"", 0},            {" - 1 ", -1},       {"-2x", -2},
      {"32767.4", 32767}, {"-32768.5", -32768}, {"32767.5", std::nullopt}, {"-32769", std::nullopt},
      {"1e400", std::nullopt}, {"1e-400", 0},
  };
  for (const ExponentCase& c : cases) EXPECT_EQ(ReadWeightExponent(c.text), c.n) << c.text;

  // 40000 lies beyond int16, so the whole settings reading fails, not only the exponent.
  EXPECT_FALSE(ReadRunSettings(EstimationMethod::MinimumDistance, "40000", 3.0).has_value());
  // A radius box beyond a double reads as NaN.
  for (double radius : {std::numeric_limits<double>::quiet_NaN(),
                        -std::numeric_limits<double>::infinity()}) {
    // NaN and minus infinity are refused as radii. Negative finite radii are accepted, as the
    // `RadiusNegative` case shows, and give missing estimates.
    EXPECT_FALSE(ReadRunSettings(EstimationMethod::Interpolation, "-2", radius).has_value());
  }
  // -2.5 rounds half to even to -2, and the radius is kept exactly as given.
  const std::optional<RunSettings> read = ReadRunSettings(EstimationMethod::Interpolation, "-2.5", 0.5);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->WeightExponent, -2);
  EXPECT_EQ(read->SearchRadius, 0.5);
}

// Two parameters: a temperature-type and a precipitation-type column.
const std::vector<std::string> kNames = {"Lon", "Lat", "Alt", "TLR", "PLR", "Temp", "Prec"};

// One edge scenario. Station rows carry Lon, Lat, Alt, TLR, PLR, Temp and Prec. Target rows carry
// at most the first five; some give only Lon and Lat. Expected texts are listed per target and per
// station.
struct EdgeCase {
  const char* name;
  std::vector<Row> stations;
  std::vector<Row> targets;
  EstimationMethod method;
  const char* exponent;
  const char* radius;
  Texts targetEstimates;
  Texts stationEstimates;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeCases : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCases, GiveTheExpectedEstimates) {
  const EdgeCase& c = GetParam();
  const ReferenceDataset ref = MakeReference(kNames, c.stations);
  const TargetDataset targets = MakeTargets(ref, c.targets);
  const RunSettings s = Settings(c.method, c.exponent, c.radius);
  // Each case runs on one thread and on four. The expected texts and the bit-for-bit match with
  // the plain loop must hold for both.
  for (int threads : {1, 4}) {
    const RunResult r = Estimate(ref, targets, s, threads);
    for (int i = 1; i <= targets.TargetCount; ++i)
      EXPECT_EQ(ParamTexts(r.TargetEstimate, i), c.targetEstimates[i - 1]) << "target " << i;
    for (int i = 1; i <= ref.RefCount; ++i)
      EXPECT_EQ(ParamTexts(r.RefEstimate, i), c.stationEstimates[i - 1]) << "station " << i;
    // The plain loop is run again for each thread count. It takes no thread argument.
    const RunResult plain = PlainRun(ref, targets, s);
    EXPECT_TRUE(SameBits(r.TargetEstimate, plain.TargetEstimate));
    EXPECT_TRUE(SameBits(r.RefEstimate, plain.RefEstimate));
  }
}

// Two `-9999` texts, for a row with no estimate in Temp or Prec.
const std::vector<std::string> kMissing2 = {"-9999", "-9999"};
const auto kInterp = EstimationMethod::Interpolation;
const auto kNearest = EstimationMethod::MinimumDistance;

// Stations 2 degrees and a float step beyond 2 degrees from the target.
const std::vector<Row> kAtRadius = {{"S1", {2, 0, 0, 0, 0, 10, 1}},
                                    {"S2", {0, 2.0000002, 0, 0, 0, 20, 2}}};
// Three stations, two of them on one spot.
const std::vector<Row> kColocated = {{"S1", {0, 0, 0, 0, 0, 10, 1}},
                                     {"S2", {0, 0, 0, 0, 0, 20, 2}},
                                     {"S3", {1, 0, 0, 0, 0, 40, 4}}};

// Worked numbers. In `LapseRatesPerColumnKind`, Temp is 10 - 1000/100 * (-0.5) + 200/100 * (-0.6)
// = 13.8, and Prec is 50 - 10 * 2 + 2 * 3 = 36. In the nearest-station variant, the point's rates
// are used on both sides: 10 - 10 * (-0.6) + 2 * (-0.6) = 14.8, and 50 - 10 * 3 + 2 * 3 = 26. In
// `MissingValueInDataIsAveraged`, the equal weights give (-9999 + 1)/2 = -4999, and Prec's (-9999
// - 1)/2 is floored to 0. In `OverflowingEstimate`, 1e308 + 1e308 overflows to missing, while Prec
// gives (1 + 3)/2 = 2.
INSTANTIATE_TEST_SUITE_P(
    Run, EdgeCases,
    testing::Values(
        EdgeCase{"StationAtRadiusIsUsedOneBeyondIsNot", kAtRadius, {{"T", {0, 0}}}, kInterp, "-2",
                 "2", {{"10", "1"}}, {kMissing2, kMissing2}},
        EdgeCase{"NearestBeyondRadiusGivesMissing", kAtRadius, {{"T", {0, -0.5}}}, kNearest, "-2",
                 "2", {kMissing2}, {kMissing2, kMissing2}},
        EdgeCase{"RadiusZero", kColocated, {{"T", {0.5, 0}}}, kInterp, "-2", "0", {kMissing2},
                 {kMissing2, kMissing2, kMissing2}},
        EdgeCase{"RadiusNegative", kColocated, {{"T", {0.5, 0}}}, kNearest, "-2", "-3", {kMissing2},
                 {kMissing2, kMissing2, kMissing2}},
        EdgeCase{"RadiusWithoutNumber", kColocated, {{"T", {0.5, 0}}}, kInterp, "-2", "abc",
                 {kMissing2}, {kMissing2, kMissing2, kMissing2}},
        // Co-located stations never see each other; a target on them sees
        // only the third station.
        EdgeCase{"ColocatedInterpolation", kColocated, {{"T", {0, 0}}}, kInterp, "-1", "5",
                 {{"40", "4"}}, {{"40", "4"}, {"40", "4"}, {"15", "1.5"}}},
        EdgeCase{"ColocatedNearestTakesFirstInFile", kColocated, {{"T", {0, 0}}}, kNearest, "-1",
                 "5", {{"40", "4"}}, {{"40", "4"}, {"40", "4"}, {"10", "1"}}},
        EdgeCase{"OneStation", {{"S1", {0, 0, 0, 0, 0, 10, 1}}}, {{"T", {1, 1}}}, kInterp, "-2",
                 "3", {{"10", "1"}}, {kMissing2}},
        EdgeCase{"NoStations", {}, {{"T", {1, 1}}}, kInterp, "-2", "3", {kMissing2}, {}},
        EdgeCase{"NoStationsNearest", {}, {{"T", {1, 1}}}, kNearest, "-2", "3", {kMissing2}, {}},
        EdgeCase{"OneStationNearest", {{"S1", {0, 0, 0, 0, 0, 10, 1}}}, {{"T", {1, 1}}}, kNearest,
                 "-2", "1000", {{"10", "1"}}, {kMissing2}},
        // -9999 in the data is a number like any other; as a precipitation
        // estimate it is left alone, since it equals MissingValue.
        EdgeCase{"MissingValueInDataIsAveraged",
                 {{"S1", {1, 0, 0, 0, 0, -9999, -9999}}, {"S2", {-1, 0, 0, 0, 0, 1, -1}}},
                 {{"T", {0, 0}}},
                 kInterp,
                 "-2",
                 "1",
                 {{"-4999", "0"}},
                 {kMissing2, kMissing2}},
        EdgeCase{"MissingValueInDataIsCopied",
                 {{"S1", {1, 0, 0, 0, 0, -9999, -9999}}, {"S2", {-3, 0, 0, 0, 0, 1, -1}}},
                 {{"T", {0, 0}}},
                 kNearest,
                 "-2",
                 "1",
                 {{"-9999", "-9999"}},
                 {kMissing2, kMissing2}},
        // Temperature and precipitation columns take their own rates:
        // station values are lowered by the station's altitude times its
        // rate and raised by the point's altitude times the point's rate.
        EdgeCase{"LapseRatesPerColumnKind",
                 {{"S1", {1, 0, 1000, -0.5, 2, 10, 50}}},
                 {{"T", {0, 0, 200, -0.6, 3}}},
                 kInterp,
                 "-2",
                 "3",
                 {{"13.8", "36"}},
                 {kMissing2}},
        EdgeCase{"LapseRateOfPointOnlyInNearest",
                 {{"S1", {1, 0, 1000, -0.5, 2, 10, 50}}},
                 {{"T", {0, 0, 200, -0.6, 3}}},
                 kNearest,
                 "-2",
                 "3",
                 {{"14.8", "26"}},
                 {kMissing2}},
        // A weight beyond the double range spoils the whole point; an
        // estimate beyond it only its column.
        EdgeCase{"InfiniteWeightGivesMissing",
                 {{"S1", {1e-10, 0, 0, 0, 0, 10, 1}}, {"S2", {1, 0, 0, 0, 0, 20, 2}}},
                 {{"T", {0, 0}}},
                 kInterp,
                 "-32768",
                 "3",
                 {kMissing2},
                 {{"20", "2"}, {"10", "1"}}},
        EdgeCase{"ZeroWeightsGiveMissing",
                 {{"S1", {100, 0, 0, 0, 0, 10, 1}}, {"S2", {-100, 0, 0, 0, 0, 20, 2}}},
                 {{"T", {0, 0}}},
                 kInterp,
                 "-32768",
                 "1000",
                 {kMissing2},
                 {kMissing2, kMissing2}},
        EdgeCase{"OverflowingEstimateGivesMissingInItsColumn",
                 {{"S1", {1, 0, 0, 0, 0, 1e308, 1}}, {"S2", {-1, 0, 0, 0, 0, 1e308, 3}}},
                 {{"T", {0, 0}}},
                 kInterp,
                 "0",
                 "3",
                 {{"-9999", "2"}},
                 {{"1E+308", "3"}, {"1E+308", "1"}}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Builds a label such as "S12" from 'S' and 12.
std::string Named(char prefix, int number) {
  std::string name(1, prefix);
  name += std::to_string(number);
  return name;
}

struct RandomData {
  ReferenceDataset ref;
  TargetDataset targets;
};

// Random stations and targets with co-located points and points exactly at
// the radius; `params` parameters of temperature-, precipitation- and
// other type in turn.
RandomData MakeRandomData(std::uint64_t seed, int params) {
  // Every draw below comes from this one generator, in program order. Reordering or adding a draw
  // changes all the data a given seed makes.
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::uniform_int_distribution<int> pick(0, 9);

  std::vector<std::string> names = {"Lon", "Lat", "Alt", "TLR", "PLR"};
  // Parameter columns cycle by index through the prefixes T, P and S: T0, P1, S2, T3, and so on.
  for (int p = 0; p < params; ++p) names.push_back(Named(p % 3 == 0 ? 'T' : p % 3 == 1 ? 'P' : 'S', p));

  const auto position = [&](std::vector<double>& v) {
    // Half the points on a coarse lattice, so distances hit the radius
    // exactly and positions repeat; the rest anywhere.
    if (pick(rng) < 5) {
      // `round(u * 6) * 0.5` puts the point on a multiple of 0.5 in [-3, 3]. Lattice distances
      // such as 0.5, 1, 1.5 and 2.5 (the 1.5-2-2.5 triangle) then equal the radii the differential
      // tests try.
      v[0] = std::round(uniform(rng) * 6) * 0.5;
      v[1] = std::round(uniform(rng) * 6) * 0.5;
    } else {
      v[0] = uniform(rng) * 3;
      v[1] = uniform(rng) * 3;
    }
  };
  std::vector<Row> stations(300), targets(200);
  for (std::size_t j = 0; j < stations.size(); ++j) {
    std::vector<double> v(names.size());
    position(v);
    // Altitude lies in [0, 3000), the temperature rate in [-1, 1) and the precipitation rate in
    // [-5, 5).
    v[2] = (uniform(rng) + 1) * 1500;
    v[3] = uniform(rng);
    v[4] = uniform(rng) * 5;
    for (std::size_t c = 5; c < v.size(); ++c) v[c] = uniform(rng) * 100;
    // Every 37th station gets `MissingValue` in its second parameter column, index 6. This needs
    // at least two parameters.
    if (j % 37 == 0 && v.size() > 6) v[6] = MissingValue;
    stations[j] = Row{Named('S', static_cast<int>(j)), v};
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    std::vector<double> v(5);
    if (i % 10 == 0) {
      // Every tenth target copies the first five values of the station with the same index. It is
      // therefore co-located with that station, and shares its altitude and rates.
      v = std::vector<double>(stations[i].values.begin(), stations[i].values.begin() + 5);
    } else {
      position(v);
      v[2] = (uniform(rng) + 1) * 1500;
      v[3] = uniform(rng);
      v[4] = uniform(rng) * 5;
    }
    targets[i] = Row{Named('T', static_cast<int>(i)), v};
  }
  RandomData d;
  d.ref = MakeReference(names, stations);
  d.targets = MakeTargets(d.ref, targets);
  return d;
}

// The engine with the smallest pieces of work: a few pairs at a time and
// blocks of 64 stations, so that every way of splitting the work is taken.
RunResult EstimateInSmallPieces(const ReferenceDataset& ref, const TargetDataset& targets,
                                const RunSettings& s, int threads) {
  RunResult r;
  // `RunEngine` writes into tables the caller has sized: one row per target or per station, with
  // `ColCount` columns.
  r.TargetEstimate = Table(targets.TargetCount, ref.ColCount);
  r.RefEstimate = Table(ref.RefCount, ref.ColCount);
  // `EngineCuts{64, 64}` replaces the default cuts, which the run uses through `ComputeRunResult`.
  RunEngine(ref, targets, s, r, {}, threads, EngineCuts{64, 64});
  return r;
}

// Against the plain loop, on one thread and on several, as the run makes it
// and in the smallest pieces.
void ExpectEngineMatchesPlainLoop(const RandomData& d, EstimationMethod method, const char* exponent,
                                  const char* radius) {
  // Every combination below is compared with one plain run.
  const RunSettings s = Settings(method, exponent, radius);
  const RunResult plain = PlainRun(d.ref, d.targets, s);
  for (int threads : {1, 8}) {
    for (bool small : {false, true}) {
      // The trace names the method, the parameter count (`ColCount - 5`), the radius, the
      // exponent, the threads and the cuts, so a failure points to one combination.
      SCOPED_TRACE(testing::Message() << (method == kInterp ? "interpolation" : "nearest") << " with "
                                      << d.ref.ColCount - 5 << " parameters, radius " << radius
                                      << " exponent " << exponent << " threads " << threads
                                      << (small ? " in small pieces" : ""));
      const RunResult r = small ? EstimateInSmallPieces(d.ref, d.targets, s, threads)
                                : Estimate(d.ref, d.targets, s, threads);
      EXPECT_TRUE(SameBits(r.TargetEstimate, plain.TargetEstimate));
      EXPECT_TRUE(SameBits(r.RefEstimate, plain.RefEstimate));
    }
  }
}

// Interpolation is run over seven radii and five exponents. Nearest-station runs use only the
// exponent -2.
TEST(Differential, EngineMatchesPlainLoopBitForBit) {
  // 27 parameters: the sums go in groups of 16, 8 and 4 of them.
  const RandomData d = MakeRandomData(20261214, 27);
  for (EstimationMethod method : {kInterp, kNearest}) {
    for (const char* radius : {"1e-300", "0.001", "0.5", "1", "1.5", "2.5", "1000"}) {
      for (const char* exponent : {"-2", "-1", "0", "3", "-300"}) {
        if (method == kNearest && std::string(exponent) != "-2") continue;
        ExpectEngineMatchesPlainLoop(d, method, exponent, radius);
      }
    }
  }
}

// Few parameters take their own ways through the leave-one-out pass.
TEST(Differential, FewParametersMatchThePlainLoopBitForBit) {
  // Runs from no parameter column at all up to eight, each with its own seed.
  for (int params : {0, 1, 2, 3, 4, 6, 8}) {
    const RandomData d = MakeRandomData(7001 + params, params);
    for (const char* radius : {"0.5", "1.5", "2.5", "1000"}) ExpectEngineMatchesPlainLoop(d, kInterp, "-2", radius);
  }
}

// The engine tests reach on square sums: s <= SquaredReach(r) must say
// exactly what sqrt(s) <= r says, for every s >= 0.
TEST(SquaredReach, AgreesWithTheSquareRootAtTheBoundary) {
  // The radii cover signed zeros, the smallest subnormal, values whose square underflows or
  // overflows, DBL_MAX, minus infinity, and the float step beyond 2 that `kAtRadius` uses.
  const double radii[] = {0.0,    -0.0,   -1.0,  1e-300, 1e-160, 4.9e-324, 0.1,     0.5,  1.0,   2.0,
                          2.0000002, 3.0, 1e10,  1e154,  1e200,  DBL_MAX,  -HUGE_VAL, 7.5,  1000.0};
  for (const double r : radii) {
    const double limit = SquaredReach(r);
    std::vector<double> near = {0.0, DBL_MIN, 4.9e-324, r * r, DBL_MAX, HUGE_VAL};
    // The walk starts at the limit, clamped at 0 so a negative limit still yields valid probes. It
    // then records six consecutive doubles upward and six downward, where rounding in the square
    // would show.
    double above = std::max(limit, 0.0), below = above;
    for (int k = 0; k < 6; ++k) {
      near.push_back(above);
      near.push_back(below);
      above = std::nextafter(above, HUGE_VAL);
      below = std::nextafter(below, 0.0);
    }
    for (const double s : near) {
      // Skips any probe that is negative or NaN, since the rule is stated only for s >= 0.
      if (!(s >= 0.0)) continue;
      EXPECT_EQ(s <= limit, std::sqrt(s) <= r) << "radius " << r << " square sum " << s;
    }
  }
}

TEST(Progress, ReportsOnTheCallingThreadUpToEveryPoint) {
  const ReferenceDataset ref = test::GoldenReference();
  std::vector<Row> rows;
  // There are 500 targets along Lat 0.5. The five fixture stations are also estimated, so the last
  // report is 505.
  for (int i = 0; i < 500; ++i) rows.push_back(Row{"T", {i * 0.01, 0.5}});
  const TargetDataset targets = MakeTargets(ref, rows);
  for (int threads : {1, 8}) {
    std::vector<int> seen;
    bool otherThread = false;
    const std::thread::id caller = std::this_thread::get_id();
    const RunSettings s = Settings(kInterp, "-2", "3");
    ASSERT_TRUE(ComputeRunResult(ref, targets, s,
                                 [&](int done) {
                                   // Records whether any report came from a thread other than the
                                   // caller's. The count must also never go down.
                                   otherThread |= std::this_thread::get_id() != caller;
                                   seen.push_back(done);
                                 },
                                 RunOptions{threads}));
    EXPECT_FALSE(otherThread);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 505);
  }
}

TEST(Progress, ThrowingCallbackStopsTheWorkersAndPassesOn) {
  const ReferenceDataset ref = test::GoldenReference();
  // 2000 identical targets make the run long enough that the first report comes while work
  // remains.
  std::vector<Row> rows(2000, Row{"T", {0.5, 0.5}});
  const TargetDataset targets = MakeTargets(ref, rows);
  for (int threads : {1, 4}) {
    int calls = 0;
    EXPECT_THROW(ComputeRunResult(ref, targets, RunSettings{},
                                  [&](int) {
                                    ++calls;
                                    throw std::runtime_error("stop");
                                  },
                                  RunOptions{threads}),
                 std::runtime_error);
    // The exception reaches the caller after exactly one report, on one thread and on four.
    EXPECT_EQ(calls, 1);
  }
}

TEST(Refusal, InconsistentTablesOrRadiusGiveNoResult) {
  const ReferenceDataset ref = test::GoldenReference();
  const TargetDataset targets = test::GoldenTargets(ref);
  RunSettings infinite;
  // An infinite radius is refused outright, where a finite negative one only gives missing
  // estimates.
  infinite.SearchRadius = HUGE_VAL;
  EXPECT_FALSE(ComputeRunResult(ref, targets, infinite).has_value());

  TargetDataset shortTargets = targets;
  // Target columns that disagree in length make the run refuse.
  shortTargets.TargetLon.resize(2);
  EXPECT_FALSE(ComputeRunResult(ref, shortTargets, RunSettings{}).has_value());

  TargetDataset otherColumns = targets;
  // A lapse-rate table whose shape differs from the other target columns is refused too.
  otherColumns.TargetLapseRate = Table(4, 7);
  EXPECT_FALSE(ComputeRunResult(ref, otherColumns, RunSettings{}).has_value());
}

// Each allocation of a run fails in turn, the starting of worker threads
// included: the run then gives no result, or the full one on fewer threads,
// and never takes the program down.
TEST(Refusal, FailedAllocationAnywhereEndsTheRunQuietly) {
  const ReferenceDataset ref = test::GoldenReference();
  const TargetDataset targets = test::GoldenTargets(ref);
  // The reference result is computed before any allocation is made to fail.
  const RunResult plain = PlainRun(ref, targets, RunSettings{});
  for (int threads : {1, 4}) {
    // `n` grows one allocation at a time, until a run completes without any injected failure.
    for (long n = 0;; ++n) {
      test::FailAllocationAfter(n);
      const std::optional<RunResult> r =
          ComputeRunResult(ref, targets, RunSettings{}, {}, RunOptions{threads});
      // The failure flag is read before failures are switched off with -1.
      const bool failed = test::AllocationFailed();
      test::FailAllocationAfter(-1);
      // A run that survives the failure, for example on fewer threads, must still equal the plain
      // loop bit for bit.
      if (r) {
        EXPECT_TRUE(SameBits(r->TargetEstimate, plain.TargetEstimate)) << n;
        EXPECT_TRUE(SameBits(r->RefEstimate, plain.RefEstimate)) << n;
      }
      // No allocation failed, so `n` exceeds the allocations this run makes. The run must then
      // give a result, and the search ends.
      if (!failed) {
        EXPECT_TRUE(r.has_value());
        break;
      }
    }
  }
}

}  // namespace
}  // namespace kes
