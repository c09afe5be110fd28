#include "estimation/reach_filter.h"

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
TEST(KeepInReach, KeepsWhatThePlainTestKeepsInOrder) {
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
      std::vector<int> out(length + 3);
      std::vector<double> squares(length + 3);
      const int kept =
          KeepInReach(xs.data(), ys.data(), ids.data(), 0, length, px, py, reach, out.data(), squares.data());
      ASSERT_EQ(kept, static_cast<int>(expectedIds.size())) << "length " << length;
      EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + kept), expectedIds);
      if (kept > 0) EXPECT_EQ(std::memcmp(squares.data(), expectedSquares.data(), kept * sizeof(double)), 0);
    }
  }
}

}  // namespace
}  // namespace kes
