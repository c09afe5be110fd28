#include <gtest/gtest.h>

#include <limits>

#include "dataset_builder.h"
#include "map/base_map.h"
#include "outline/world_outline.h"

namespace kes {
namespace {

QRgb At(const MapSurface& s, double x, double y) {
  const QPointF p = s.ToPixel(x, y);
  return s.Canvas().pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xffffffu;
}

// The map's colours, as red, green and blue.
constexpr QRgb Rgb(int red, int green, int blue) { return qRgb(red, green, blue) & 0xffffffu; }
constexpr QRgb White = Rgb(255, 255, 255);
constexpr QRgb Grey = Rgb(126, 126, 126);
constexpr QRgb Green = Rgb(0, 255, 0);
constexpr QRgb Yellow = Rgb(255, 255, 0);
constexpr QRgb Orange = Rgb(255, 100, 0);

const MapScale Alps{5, 50, 10, -5};  // 10 by 5 degrees

using test::StationsAt;
using test::TargetsAt;

// Every block's first segment lies in grey on the committed background.
TEST(DrawMapBackground, DrawsEveryBlockInOutlineGreyAndCommits) {
  MapSurface s(QSize(1440, 720));  // 4 pixels per degree
  ASSERT_TRUE(s.SetScale(WorldScale));
  s.SetBackColor(qRgb(0, 0, 0));
  ASSERT_TRUE(s.FilledBox(-180, 90, 180, -90, qRgb(255, 0, 0)));
  ASSERT_TRUE(DrawMapBackground(s));
  s.Clear();
  for (int block = 1; block <= OutlineBlockCount; ++block) {
    const auto segments = OutlineBlock(block);
    if (segments.empty()) {
      ADD_FAILURE() << "block " << block << " holds no segments";
      continue;
    }
    const OutlineSegment& first = segments.front();
    EXPECT_EQ(At(s, first.Lon1, first.Lat1), Grey) << "block " << block;
  }
  // The rest of the map is white: the back colour became white and the red
  // canvas was cleared.
  EXPECT_EQ(At(s, -179.9, 89.9), White);
  EXPECT_TRUE(s.HasBackground());
}

TEST(DrawBaseMap, WhiteOutlineAndGreenStationsCommitted) {
  MapSurface s(QSize(400, 200));  // 40 pixels per degree on the Alps extent
  ASSERT_TRUE(s.SetScale(WorldScale));
  // Whatever was committed before (a footprint box) is gone afterwards.
  ASSERT_TRUE(s.FilledBox(-180, 90, 180, -90, qRgb(255, 0, 0)));
  s.Commit();
  const ReferenceDataset ref = StationsAt({{7.0f, 46.0f}, {12.5f, 48.0f}});
  ASSERT_TRUE(DrawBaseMap(s, Alps, ref));
  EXPECT_EQ(s.Scale(), (MapScale{5, 50, 10, -5}));
  s.Clear();
  EXPECT_EQ(At(s, 7.0, 46.0), Green);
  EXPECT_EQ(At(s, 7.2, 46.0), Green);  // radius 0.25 degrees = 10 pixels
  EXPECT_EQ(At(s, 7.3, 46.0), White);
  EXPECT_EQ(At(s, 12.5, 48.0), Green);
  EXPECT_EQ(At(s, 10.0, 49.0), White);
}

// Extent boxes that describe no box: no height, no width, an edge beyond a
// float.
const MapScale kRefusedExtents[] = {
    {0, 40, 10, 0}, {10, 50, 0, -10}, {0, std::numeric_limits<float>::quiet_NaN(), 20, -10}};

TEST(DrawBaseMap, RefusedExtentStopsBeforeDrawing) {
  for (const MapScale& extent : kRefusedExtents) {
    MapSurface s(QSize(100, 50));
    ASSERT_TRUE(s.SetScale(WorldScale));
    ASSERT_TRUE(s.FilledBox(-180, 90, 180, -90, qRgb(255, 0, 0)));
    const QImage before = s.Canvas();
    EXPECT_FALSE(DrawBaseMap(s, extent, StationsAt({{5, 40}})));
    EXPECT_EQ(s.Canvas(), before);
    EXPECT_FALSE(s.HasBackground());
    EXPECT_EQ(s.Scale(), WorldScale);
  }
}

TEST(DrawTargets, RefusedExtentClearsAndStops) {
  for (const MapScale& extent : kRefusedExtents) {
    MapSurface s(QSize(400, 200));
    ASSERT_TRUE(DrawBaseMap(s, Alps, StationsAt({{7.0f, 46.0f}})));
    const QImage base = s.Canvas();
    ASSERT_TRUE(s.FilledBox(8, 49, 9, 48, qRgb(255, 0, 0)));
    EXPECT_FALSE(DrawTargets(s, extent, TargetsAt({{9.0f, 47.0f}})));
    EXPECT_EQ(s.Canvas(), base);
    EXPECT_EQ(s.Scale(), Alps);
  }
}

TEST(DrawTargets, YellowDotsWithOrangeOutlineAboveTheStationsNotCommitted) {
  MapSurface s(QSize(400, 200));
  ASSERT_TRUE(DrawBaseMap(s, Alps, StationsAt({{7.0f, 46.0f}, {12.5f, 48.0f}})));
  const TargetDataset targets = TargetsAt({{7.0f, 46.0f}, {9.0f, 47.0f}});
  ASSERT_TRUE(s.FilledBox(8, 49, 9, 48, qRgb(255, 0, 0)));  // a highlight
  ASSERT_TRUE(DrawTargets(s, Alps, targets));
  // The target on the station covers it: yellow inside, orange rim.
  EXPECT_EQ(At(s, 7.0, 46.0), Yellow);
  EXPECT_EQ(At(s, 7.24, 46.0), Orange);
  EXPECT_EQ(At(s, 9.0, 47.0), Yellow);
  EXPECT_EQ(At(s, 12.5, 48.0), Green);
  EXPECT_EQ(At(s, 8.5, 48.5), White);  // the highlight is gone

  // Twice is once; a Clear drops the targets, the stations stay.
  const QImage once = s.Canvas();
  ASSERT_TRUE(DrawTargets(s, Alps, targets));
  EXPECT_EQ(s.Canvas(), once);
  s.Clear();
  EXPECT_EQ(At(s, 7.0, 46.0), Green);
  EXPECT_EQ(At(s, 9.0, 47.0), White);

  // No targets: only the Clear.
  ASSERT_TRUE(DrawTargets(s, Alps, TargetDataset{}));
  EXPECT_EQ(At(s, 9.0, 47.0), White);
}

}  // namespace
}  // namespace kes
