/*
 * Tests hover squares on the main map and the magnifier. Their edges are outside, and the
 * magnifier's half size is the radius over twenty as a float, or 0 where that number is not
 * finite. Also tested is which station or targets a square finds. Each parameterised case names
 * itself, through PrintTo and a name generator, after its name field.
 */
#include "map/hover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dataset_builder.h"

namespace kes {
namespace {

// One site position and whether the square around the pointer at (10, 50) should hold it.
struct SiteCase {
  const char* name;
  float lon;
  float lat;
  bool hovered;
};

// Lets gtest print the case's name instead of its raw bytes.
void PrintTo(const SiteCase& c, std::ostream* os) { *os << c.name; }

class MapSquareEdges : public testing::TestWithParam<SiteCase> {};

// Pointer at (10, 50) on the main map: 10 - 0.2 and 10 + 0.2 round to the very
// floats 9.8f and 10.2f, so sites there lie on an edge and are outside.
TEST_P(MapSquareEdges, StrictHalfOpenSquare) {
  const SiteCase& c = GetParam();
  EXPECT_EQ(HoverSquare::OnMap(10.0f, 50.0f).Contains(c.lon, c.lat), c.hovered);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer10x50, MapSquareEdges,
    testing::Values(SiteCase{"EastEdge", 10.2f, 50.0f, false},
                    SiteCase{"WestEdge", 9.8f, 50.0f, false},
                    SiteCase{"JustInsideEast", 10.19f, 50.0f, true},
                    SiteCase{"JustInsideWest", 9.81f, 50.0f, true},
                    SiteCase{"NorthEdge", 10.0f, 50.2f, false},
                    SiteCase{"SouthEdge", 10.0f, 49.8f, false},
                    SiteCase{"JustInsideNorth", 10.0f, 50.19f, true},
                    SiteCase{"OnPointer", 10.0f, 50.0f, true},
                    SiteCase{"LongitudeInLatitudeOut", 10.1f, 51.0f, false}),
    [](const testing::TestParamInfo<SiteCase>& info) { return std::string(info.param.name); });

TEST(HoverSquare, MagnifierEdgesAreOutside) {
  const float h = MagnifierHoverHalfSize(3.0);
  const HoverSquare s = HoverSquare::OnMagnifier(10.0f, 20.0f, h);
  // Right and Bottom themselves fall outside. Stepping one float inward from each, toward 0 in
  // longitude and toward 100 in latitude, lands inside.
  EXPECT_FALSE(s.Contains(s.Right, 20.0f));
  EXPECT_FALSE(s.Contains(10.0f, s.Bottom));
  EXPECT_TRUE(s.Contains(std::nextafter(s.Right, 0.0f), std::nextafter(s.Bottom, 100.0f)));
}

TEST(HoverSquare, ZeroOrNegativeHalfSizeHoversNothing) {
  // With a half size of zero or below, not even the pointer's own point is held.
  for (float h : {0.0f, -0.15f}) {
    const HoverSquare s = HoverSquare::OnMagnifier(10.0f, 20.0f, h);
    EXPECT_FALSE(s.Contains(10.0f, 20.0f)) << h;
  }
}

// A magnifier radius and the float half size expected for it.
struct HalfSizeCase {
  const char* name;
  double radius;
  float expected;
};

void PrintTo(const HalfSizeCase& c, std::ostream* os) { *os << c.name; }

class MagnifierHalfSize : public testing::TestWithParam<HalfSizeCase> {};

TEST_P(MagnifierHalfSize, RadiusOverTwentyAsAFloat) {
  const HalfSizeCase& c = GetParam();
  EXPECT_EQ(MagnifierHoverHalfSize(c.radius), c.expected);
}

// 1e39 is beyond a float's range, but its twentieth, 5e37, is within it. A twentieth of 1e300 is
// not, and neither is NaN, so both give 0.
INSTANTIATE_TEST_SUITE_P(
    Radii, MagnifierHalfSize,
    testing::Values(HalfSizeCase{"Plain", 3.0, static_cast<float>(3.0 / 20.0)},
                    HalfSizeCase{"Zero", 0.0, 0.0f},
                    HalfSizeCase{"Negative", -3.0, static_cast<float>(-3.0 / 20.0)},
                    HalfSizeCase{"TinyUnderflowsToZero", 1e-50, 0.0f},
                    HalfSizeCase{"LargeButFloat", 1e39, static_cast<float>(1e39 / 20.0)},
                    HalfSizeCase{"BeyondFloat", 1e300, 0.0f},
                    HalfSizeCase{"NotANumber", std::nan(""), 0.0f}),
    [](const testing::TestParamInfo<HalfSizeCase>& info) { return std::string(info.param.name); });

using test::StationsAt;

TEST(StationUnder, LaterStationInFileOrderNames) {
  const HoverSquare s = HoverSquare::OnMap(10.0f, 50.0f);
  // Sites 1 and 3 lie inside the square, and site 4 at 10.2 lies on its edge. The later of the two
  // inside, site 3, is named. Finding nothing, or an empty dataset, gives 0.
  EXPECT_EQ(StationUnder(StationsAt({{10.1f, 50.0f}, {30.0f, 0.0f}, {9.9f, 50.1f}, {10.2f, 50.0f}}), s), 3);
  EXPECT_EQ(StationUnder(StationsAt({{30.0f, 0.0f}}), s), 0);
  EXPECT_EQ(StationUnder(ReferenceDataset{}, s), 0);
}

TEST(StationUnder, CountBeyondTablesReadsOnlyTheTables) {
  ReferenceDataset ref = StationsAt({{10.0f, 50.0f}});
  // The count claims 500 stations while the tables hold one. The answer 1 shows the search stops
  // at the tables' end.
  ref.RefCount = 500;
  EXPECT_EQ(StationUnder(ref, HoverSquare::OnMap(10.0f, 50.0f)), 1);
}

TEST(TargetsUnder, EveryHoveredTargetInFileOrder) {
  TargetDataset t = test::TargetsAt({{10.0f, 50.0f}, {50.0f, 50.0f}, {10.05f, 49.9f}, {9.95f, 50.1f}});
  // Targets 1, 3 and 4 lie within 0.2 degrees of the pointer, and target 2 is 40 degrees away.
  // With TargetCount at 0, none are found.
  EXPECT_EQ(TargetsUnder(t, HoverSquare::OnMap(10.0f, 50.0f)), (std::vector<int>{1, 3, 4}));
  t.TargetCount = 0;
  EXPECT_TRUE(TargetsUnder(t, HoverSquare::OnMap(10.0f, 50.0f)).empty());
}

}  // namespace
}  // namespace kes
