#include "estimation/weighted_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace kes {
namespace {

std::uint64_t Bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// The same bits; two NaNs count as equal (which NaN an operation on two of
// them gives is the processor's choice, and no NaN reaches an estimate).
bool SameBits(double a, double b) { return Bits(a) == Bits(b) || (std::isnan(a) && std::isnan(b)); }

// Every variant this processor can run.
std::vector<std::pair<const char*, WeightedSumsFunction>> Variants() {
  std::vector<std::pair<const char*, WeightedSumsFunction>> out;
  const struct {
    const char* name;
    LaneWidth width;
    InstructionSet set;
  } all[] = {{"pairs", LaneWidth::Two, InstructionSet::Baseline},
             {"fours", LaneWidth::Four, InstructionSet::Baseline},
             {"pairs with AVX2", LaneWidth::Two, InstructionSet::Avx2},
             {"fours with AVX2", LaneWidth::Four, InstructionSet::Avx2}};
  for (const auto& v : all) {
    if (WeightedSumsFunction add = WeightedSumsOf(v.width, v.set)) out.emplace_back(v.name, add);
  }
  return out;
}

struct Case {
  const char* name;
  int params;
  int count;
  int raised;  // values of the point's raise before its zeros; the rest 0 of either sign
  bool infinite = false;  // an infinite value and an infinite weight, which spoil most sums
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WeightedSums : public testing::TestWithParam<Case> {};

// Station values and raises that are zeros of either sign, huge or
// ordinary, weights that are 0 or ordinary, in some cases an infinite value
// and weight; the list taken in two calls, the second going on from the
// first's sums as the engine does and taking its weights three apart.
// Every variant must give the plain loop's bits: W = w + W and
// S = w * (value + raise) + S in the list's order, from sums of +0.
TEST_P(WeightedSums, AddAsThePlainLoopInEveryVariant) {
  const Case c = GetParam();
  const int padded = (c.params + 3) / 4 * 4;
  std::mt19937_64 rng(static_cast<std::uint64_t>(c.params * 1000 + c.count));
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_real_distribution<double> ordinary(-200.0, 200.0);
  const double inf = std::numeric_limits<double>::infinity();
  const auto special = [&]() {
    switch (kind(rng)) {
      case 0: return 0.0;
      case 1: return -0.0;
      case 2: return rng() % 40 == 0 ? 1e300 : ordinary(rng);  // rare: it hides the small terms after it
      default: return ordinary(rng);
    }
  };

  const int stations = c.count + 5;
  std::vector<double> rows(static_cast<std::size_t>(stations + 1) * (padded + 3), 0.0);
  const int rowLength = padded + 3;  // rows longer than their values, as the engine may lay them
  for (int j = 1; j <= stations; ++j)
    for (int q = 0; q < c.params; ++q) rows[static_cast<std::size_t>(j) * rowLength + q] = special();
  std::vector<int> station(c.count);
  std::vector<double> weight(c.count);
  for (int i = 0; i < c.count; ++i) {
    station[i] = 1 + static_cast<int>(rng() % stations);
    const int k = kind(rng);
    weight[i] = k == 0 ? 0.0 : std::pow(std::fabs(ordinary(rng)) + 0.5, -2.0);
  }
  if (c.infinite) {
    weight[c.count / 2] = inf;
    rows[static_cast<std::size_t>(station[c.count - 1]) * rowLength] = -inf;
  }
  std::vector<double> raise(padded, 0.0);
  for (int q = 0; q < padded; ++q) {
    if (q < c.raised && q < c.params) {
      raise[q] = q + 1 == c.raised ? ordinary(rng) : special();
    } else {
      raise[q] = q % 2 == 0 ? 0.0 : -0.0;
    }
  }
  const int raised = RaisedCount(raise.data(), padded);
  ASSERT_EQ(raised, std::min(c.raised, c.params));

  std::vector<double> plain(c.params, 0.0);
  double plainWeightSum = 0.0;
  for (int i = 0; i < c.count; ++i) {
    const double w = weight[i];
    plainWeightSum = w + plainWeightSum;
    for (int q = 0; q < c.params; ++q) {
      const double value = rows[static_cast<std::size_t>(station[i]) * rowLength + q];
      plain[q] = w * (value + raise[q]) + plain[q];
    }
  }

  const StationRows layout{rows.data(), rowLength, c.params, padded};
  for (const auto& [name, add] : Variants()) {
    SCOPED_TRACE(name);
    std::vector<double> sums(c.params + 1, 0.0);
    sums[c.params] = 12345.0;  // beyond the sums: must stay
    double weightSum = 0.0;
    const int first = c.count / 3;
    const PointRaises pointRaise{raise.data(), raised};
    add(layout, station.data(), weight.data(), first, pointRaise, sums.data(), weightSum, 1);
    std::vector<double> spread(3 * weight.size() + 1, std::nan(""));
    for (std::size_t i = 0; i < weight.size(); ++i) spread[3 * i] = weight[i];
    add(layout, station.data() + first, spread.data() + 3 * first, c.count - first, pointRaise, sums.data(),
        weightSum, 3);
    EXPECT_TRUE(SameBits(weightSum, plainWeightSum)) << weightSum << " " << plainWeightSum;
    for (int q = 0; q < c.params; ++q)
      EXPECT_TRUE(SameBits(sums[q], plain[q])) << "parameter " << q << ": " << sums[q] << " " << plain[q];
    EXPECT_EQ(sums[c.params], 12345.0);
  }
}

// Parameter counts that fill passes of every size in both widths and leave
// parts of a vector; raises on all, on none and on a leading part.
INSTANTIATE_TEST_SUITE_P(
    Lists, WeightedSums,
    testing::Values(Case{"none", 0, 9, 0}, Case{"one", 1, 17, 1}, Case{"one_unraised", 1, 17, 0},
                    Case{"three", 3, 5, 3}, Case{"five_half_raised", 5, 12, 3}, Case{"eight", 8, 1, 8},
                    Case{"nine", 9, 0, 9}, Case{"thirteen_raised_odd", 13, 21, 7},
                    Case{"twenty_unraised", 20, 8, 0}, Case{"twentyfour", 24, 33, 24},
                    Case{"twentyfive_raised_even", 25, 19, 12}, Case{"fortyeight", 48, 7, 30},
                    Case{"hundred", 100, 40, 67}, Case{"hundred_one", 101, 3, 101},
                    Case{"infinite", 10, 6, 5, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kes
