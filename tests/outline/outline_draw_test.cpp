// The block routines put their block's segments on a map surface, one grey
// line each, and stop at the first line the surface refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "map/base_map.h"
#include "map/map_surface.h"
#include "outline/outline_blocks.h"
#include "outline/world_outline.h"

namespace kes {
namespace {

MapSurface WorldSurface() {
  MapSurface s(QSize(720, 360));
  s.SetScale(WorldScale);
  s.Clear();
  return s;
}

// The outline's grey and the map's white, as red, green and blue.
constexpr QRgb Grey = qRgb(126, 126, 126) & 0xffffff;
constexpr QRgb White = qRgb(255, 255, 255) & 0xffffff;

QRgb PixelAt(const MapSurface& s, double lon, double lat) {
  const QPointF p = s.ToPixel(lon, lat);
  const int x = std::min(static_cast<int>(std::floor(p.x())), s.Canvas().width() - 1);
  const int y = std::min(static_cast<int>(std::floor(p.y())), s.Canvas().height() - 1);
  return s.Canvas().pixel(x, y) & 0xffffff;
}

TEST(OutlineDrawing, AntarcticaOnTheWorldMap) {
  MapSurface s = WorldSurface();
  OutlineLines lines(s);
  ASSERT_TRUE(DrawOutlineAntarctica(lines));
  // the first line starts on the left edge, the 513th ends on the right edge
  EXPECT_EQ(PixelAt(s, -180.0, -83.83), Grey);
  EXPECT_EQ(PixelAt(s, 179.99, -83.83), Grey);
  // the coast of Peru, and open sea west of it
  EXPECT_EQ(PixelAt(s, -80.08, 0.0), Grey);
  EXPECT_EQ(PixelAt(s, -100.0, -20.0), White);
  // nothing north of the equator
  for (int y = 0; y < 179; ++y)
    for (int x = 0; x < 720; ++x) ASSERT_EQ(s.Canvas().pixel(x, y) & 0xffffff, White) << x << "," << y;
}

TEST(OutlineDrawing, EachRoutineDrawsItsOwnBlock) {
  using Routine = bool (*)(LineSurface&);
  const Routine routines[OutlineBlockCount] = {
      DrawOutlineAntarctica,          DrawOutlineAmericasEast,        DrawOutlineAmericasNorthWest,
      DrawOutlineAmericasLakesIslands, DrawOutlineArcticCanada,       DrawOutlineAfricaSouthAsia,
      DrawOutlineEastAsiaSiberia,     DrawOutlineEurope,              DrawOutlineEurasiaLakesIslands,
      DrawOutlineEurasiaIslands,      DrawOutlineAustralasia,         DrawOutlineAsiaPacificIslands};
  for (int b = 1; b <= OutlineBlockCount; ++b) {
    MapSurface byRoutine = WorldSurface();
    MapSurface byTable = WorldSurface();
    OutlineLines lines(byRoutine);
    ASSERT_TRUE(routines[b - 1](lines)) << b;
    for (const OutlineSegment& g : OutlineBlock(b)) ASSERT_TRUE(byTable.Line(g.Lon1, g.Lat1, g.Lon2, g.Lat2, Grey));
    EXPECT_EQ(byRoutine.Canvas(), byTable.Canvas()) << "block " << b;
  }
}

TEST(OutlineDrawing, StopsAtTheFirstRefusedLine) {
  const std::vector<OutlineSegment> segs = {
      {-170.0f, 40.0f, 170.0f, 40.0f}, {0.0f, NAN, 10.0f, 0.0f}, {-170.0f, -40.0f, 170.0f, -40.0f}};
  MapSurface s = WorldSurface();
  OutlineLines lines(s);
  EXPECT_FALSE(DrawOutlineSegments(lines, segs));
  EXPECT_EQ(PixelAt(s, 0.0, 40.0), Grey);
  EXPECT_EQ(PixelAt(s, 0.0, -40.0), White);
}

}  // namespace
}  // namespace kes
