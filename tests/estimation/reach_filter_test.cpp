#include "estimation/reach_filter.h"

#include "estimation/estimation_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>


namespace kes {
namespace {

// Every length from none to a few groups of four, candidates whose square
// sum is exactly the limit, on the point, anywhere, with a coordinate that
// is not a number: kept are those whose square sum is above 0 and not
// above the limit, in the candidates' order, with their square sums (that
// this is InReach of PlanarDistance is SquaredReach's part).
TEST(KeepInReach, EveryVariantKeepsWhatThePlainTestKeepsInOrder) {
  std::mt19937_64 rng(99);
  std::uniform_int_distribution<int> kind(0, 4);
  std::uniform_real_distribution<double> anywhere(-3.0, 3.0);
  const double px = 0.5, py = -0.25, radius = 2.0;
  const double reach = 4.0;
  for (int length = 0; length <= 17; ++length) {
    for (int round = 0; round < 20; ++round) {
      std::vector<double> xs(length), ys(length);
      std::vector<int> ids(length);
      for (int c = 0; c < length; ++c) {
        ids[c] = 100 + c;
        switch (kind(rng)) {
          case 0:  // square sum exactly the limit
            xs[c] = px + radius;
            ys[c] = py;
            break;
          case 1:  // on the point
            xs[c] = px;
            ys[c] = py;
            break;
          case 2:
            xs[c] = std::numeric_limits<double>::quiet_NaN();
            ys[c] = py;
            break;
          default:
            xs[c] = anywhere(rng);
            ys[c] = anywhere(rng);
        }
      }
      std::vector<int> expectedIds;
      std::vector<double> expectedSquares;
      for (int c = 0; c < length; ++c) {
        const double dx = px - xs[c], dy = py - ys[c];
        const double squared = dx * dx + dy * dy;
        if (!(squared > 0.0 && squared <= reach)) continue;
        expectedIds.push_back(ids[c]);
        expectedSquares.push_back(squared);
      }
      for (const ReachVariant variant : {ReachVariant::OneByOne, ReachVariant::FourByFour}) {
        const KeepInReachFunction keep = KeepInReachOf(variant);
        if (keep == nullptr) continue;  // not on this processor
        SCOPED_TRACE(variant == ReachVariant::OneByOne ? "one by one" : "four by four");
        std::vector<int> out(length + 3);
        std::vector<double> squares(length + 3);
        const int kept = keep(xs.data(), ys.data(), ids.data(), 0, length, px, py, reach, out.data(), squares.data());
        ASSERT_EQ(kept, static_cast<int>(expectedIds.size())) << "length " << length;
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + kept), expectedIds);
        if (kept > 0) {
          EXPECT_EQ(std::memcmp(squares.data(), expectedSquares.data(), kept * sizeof(double)), 0);
        }
      }
    }
  }
}

// Weights from square sums: the same bits as Weight(PlanarDistance) gives,
// for every count of values (roots go two at a time), square sums that are
// 0, subnormal, huge, infinite or ordinary, and exponents whose powers
// overflow and underflow.
TEST(WeighSquares, GivesTheWeightOfThePlanarDistance) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> coordinate(-40.0, 40.0);
  const double specials[] = {0.0, 4.9e-324, 1e-310, 1e300, std::numeric_limits<double>::infinity()};
  for (const double exponent : {-2.0, -1.0, 0.0, 3.0, -300.0}) {
    for (int count = 0; count <= 7; ++count) {
      std::vector<double> values(count), expected(count);
      for (int c = 0; c < count; ++c) {
        const double x = coordinate(rng), y = coordinate(rng);
        const double squared = (c + count) % 3 == 0 ? specials[(c + count) % 5] : SquaredDistance(0.5, -1.0, x, y);
        values[c] = squared;
        expected[c] = Weight(std::sqrt(squared), exponent);
        if ((c + count) % 3 != 0) {
          EXPECT_EQ(std::sqrt(squared), PlanarDistance(0.5, -1.0, x, y));
        }
      }
      WeighSquares(values.data(), count, exponent);
      if (count > 0) {
        EXPECT_EQ(std::memcmp(values.data(), expected.data(), count * sizeof(double)), 0);
      }
    }
  }
}

}  // namespace
}  // namespace kes
