#include "model/map_extent.h"

#include <gtest/gtest.h>

namespace kes {
namespace {

ReferenceDataset Stations(std::initializer_list<std::pair<float, float>> lon_lat) {
  ReferenceDataset d;
  d.RefCount = static_cast<std::int16_t>(lon_lat.size());
  d.RefLon.assign(1, 0.0f);
  d.RefLat.assign(1, 0.0f);
  for (const auto& [lon, lat] : lon_lat) {
    d.RefLon.push_back(lon);
    d.RefLat.push_back(lat);
  }
  return d;
}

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
    const MapExtent lon = SetMapExtent(Stations({{c.edge, 0}}));
    EXPECT_EQ(lon.MinLon, c.low) << c.edge;
    EXPECT_EQ(lon.MaxLon, c.high) << c.edge;
    if (c.edge < -90 || c.edge > 90) continue;
    const MapExtent lat = SetMapExtent(Stations({{0, c.edge}}));
    EXPECT_EQ(lat.MinLat, c.low) << c.edge;
    EXPECT_EQ(lat.MaxLat, c.high) << c.edge;
  }
}

TEST(MapExtent, BoxTextsAndDegenerateExtents) {
  const MapExtent e = SetMapExtent(Stations({{-10, 35}, {30, 60}, {12, 47}}));
  EXPECT_EQ(e.WestText(), "-10");
  EXPECT_EQ(e.EastText(), "30");
  EXPECT_EQ(e.SouthText(), "30");
  EXPECT_EQ(e.NorthText(), "60");
  EXPECT_FALSE(e.IsDegenerate());

  const MapExtent world = WorldMapExtent();
  EXPECT_EQ(world.SouthText() + world.NorthText() + world.WestText() + world.EastText(),
            "-9090-180180");

  EXPECT_EQ(SetMapExtent(Stations({{12.3f, 0}})).SouthText(), "0");
  EXPECT_TRUE(SetMapExtent(Stations({{1, 40}, {7, 40}})).IsDegenerate());
  EXPECT_TRUE(SetMapExtent(Stations({{20, 1}, {20, 7}})).IsDegenerate());
  EXPECT_FALSE(SetMapExtent(Stations({{1, 45}, {7, 45}})).IsDegenerate());
  EXPECT_TRUE(SetMapExtent(Stations({})).IsDegenerate());
  // Stations outside the world box widen the extent beyond it.
  const MapExtent wide = SetMapExtent(Stations({{-181, -91}, {181, 91}}));
  EXPECT_EQ(wide.WestText() + " " + wide.EastText() + " " + wide.SouthText() + " " + wide.NorthText(),
            "-185 185 -95 95");
}

}  // namespace
}  // namespace kes
