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

TEST(MapExtent, WindowFit) {
  struct Case {
    const char* name;
    MapExtent extent;
    double screen;
    MapWindowFit expected;
  };
  const Case cases[] = {
      {"wider than high", {-10, 30, 30, 60}, 30000, {10710, false, 6260, 4695, 9852.5, 4920, 4530}},
      {"square", {10, 15, 45, 50}, 30000, {9145, false, 4695, 4695, 8287.5, 4920, 4530}},
      {"square and large", {-100, 0, -50, 50}, 9145, {9145, false, 4695, 4695, 8287.5, 4920, 4530}},
      // A band 36 times as wide as high on a screen 24000 twips wide: the map
      // is narrowed to 24000 - 4450 and lowered to a 36th of that.
      {"band wider than the screen", {-180, 180, -5, 5}, 24000,
       {173470, true, 19550, 19550.0 / 36, 3840 + 19550 - 247.5, 120 + 19550.0 / 36 + 105,
        120 + 19550.0 / 36 - 315}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MapWindowFit fit = FitMapWindow(c.extent, c.screen);
    EXPECT_DOUBLE_EQ(fit.WindowWidth, c.expected.WindowWidth);
    EXPECT_EQ(fit.Narrowed, c.expected.Narrowed);
    EXPECT_DOUBLE_EQ(fit.Picture1Width, c.expected.Picture1Width);
    EXPECT_DOUBLE_EQ(fit.Picture1Height, c.expected.Picture1Height);
    EXPECT_DOUBLE_EQ(fit.Text2_1Left, c.expected.Text2_1Left);
    EXPECT_DOUBLE_EQ(fit.Text2Top, c.expected.Text2Top);
    EXPECT_DOUBLE_EQ(fit.Text1_0Top, c.expected.Text1_0Top);
    EXPECT_DOUBLE_EQ(AskedMapWindowWidth(c.extent), c.expected.WindowWidth);
  }
}

TEST(MapExtent, WindowGrantedLessThanAsked) {
  // A window system that grants less than asked, on a wide screen, narrows the map too.
  const MapWindowFit fit = FitMapWindow({-10, 30, 30, 60}, 10000, 30000);
  EXPECT_TRUE(fit.Narrowed);
  EXPECT_DOUBLE_EQ(fit.Picture1Width, 5550);
  EXPECT_NEAR(fit.Picture1Height, 5550 / (6260.0 / 4695), 1e-3);
  // The full width granted: nothing moves.
  EXPECT_FALSE(FitMapWindow({-10, 30, 30, 60}, 10710, 30000).Narrowed);
  // A screen narrower than the rest of the window leaves a map of no width, never a negative one.
  const MapWindowFit tiny = FitMapWindow({-10, 30, 30, 60}, 3000);
  EXPECT_EQ(tiny.Picture1Width, 0);
  EXPECT_EQ(tiny.Picture1Height, 0);
}

}  // namespace
}  // namespace kes
