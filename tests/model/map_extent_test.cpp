/*
 * Checks how SetMapExtent turns station positions into a map box whose edges move outward to
 * multiples of five, the texts it gives for each edge, and which boxes count as degenerate.
 */
#include "model/map_extent.h"

#include <gtest/gtest.h>

#include "dataset_builder.h"

namespace kes {
namespace {

using test::StationsAt;

// Each case places one station with the edge value as its longitude, then as its latitude. A
// multiple of ten stays put, and any other value, odd multiples of five included, goes outward to
// the next multiple of five: 12.3 gives 10 and 15, and 15 gives 10 and 20.
TEST(MapExtent, EdgesMoveOutwardToMultiplesOfFive) {
  struct Case {
    float edge;
    float low;   // as a west or south edge
    float high;  // as an east or north edge
  };
  const Case cases[] = {{12.3f, 10, 15}, {17, 15, 20}, {10, 10, 10},    {15, 10, 20},
                        {0, 0, 0},       {5, 0, 10},   {-12, -15, -10}, {-15, -20, -10},
                        {89, 85, 90},    {-175, -180, -170}};
  for (const Case& c : cases) {
    const MapExtent lon = SetMapExtent(StationsAt({{c.edge, 0}}));
    EXPECT_EQ(lon.MinLon, c.low) << c.edge;
    EXPECT_EQ(lon.MaxLon, c.high) << c.edge;
    // Values beyond ±90 are tried as longitudes only.
    if (c.edge < -90 || c.edge > 90) continue;
    const MapExtent lat = SetMapExtent(StationsAt({{0, c.edge}}));
    EXPECT_EQ(lat.MinLat, c.low) << c.edge;
    EXPECT_EQ(lat.MaxLat, c.high) << c.edge;
  }
}

TEST(MapExtent, BoxTextsAndDegenerateExtents) {
  const MapExtent e = SetMapExtent(StationsAt({{-10, 35}, {30, 60}, {12, 47}}));
  EXPECT_EQ(e.WestText(), "-10");
  EXPECT_EQ(e.EastText(), "30");
  EXPECT_EQ(e.SouthText(), "30");
  EXPECT_EQ(e.NorthText(), "60");
  EXPECT_FALSE(e.IsDegenerate());

  const MapExtent world = WorldMapExtent();
  EXPECT_EQ(world.SouthText() + world.NorthText() + world.WestText() + world.EastText(),
            "-9090-180180");

  EXPECT_EQ(SetMapExtent(StationsAt({{12.3f, 0}})).SouthText(), "0");
  // Two equal latitudes of 40 leave a box of zero height, while 45 widens to 40..50 and is not
  // degenerate; an empty station list is degenerate too.
  EXPECT_TRUE(SetMapExtent(StationsAt({{1, 40}, {7, 40}})).IsDegenerate());
  EXPECT_TRUE(SetMapExtent(StationsAt({{20, 1}, {20, 7}})).IsDegenerate());
  EXPECT_FALSE(SetMapExtent(StationsAt({{1, 45}, {7, 45}})).IsDegenerate());
  EXPECT_TRUE(SetMapExtent(StationsAt({})).IsDegenerate());
  // Stations outside the world box widen the extent beyond it.
  const MapExtent wide = SetMapExtent(StationsAt({{-181, -91}, {181, 91}}));
  EXPECT_EQ(wide.WestText() + " " + wide.EastText() + " " + wide.SouthText() + " " + wide.NorthText(),
            "-185 185 -95 95");
}

}  // namespace
}  // namespace kes
