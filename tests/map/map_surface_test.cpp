#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "map/map_surface.h"

namespace kes {
namespace {

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Grey = qRgb(126, 126, 126);

QRgb At(const MapSurface& s, int x, int y) { return s.Canvas().pixel(x, y) & 0xffffffu; }

int CountColor(const QImage& img, QRgb color) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xffffffu) == (color & 0xffffffu);
  return n;
}

// A 100 x 50 surface on the world scale: 100/360 pixel per degree across,
// 50/180 down.
MapSurface World() {
  MapSurface s(QSize(100, 50));
  EXPECT_TRUE(s.SetScale(WorldScale));
  return s;
}

struct ScaleCase {
  const char* name;
  MapScale scale;
  QSize pixels;
};

TEST(MapSurfaceScale, DegreesToPixelsAndBack) {
  const ScaleCase cases[] = {
      {"world", WorldScale, {625, 313}},
      {"europe", {-10.0f, 60.0f, 40.0f, -30.0f}, {417, 313}},
      {"magnifier", {7.4f, 49.1f, 7.2f, -7.2f}, {200, 200}},
      {"y down", {0.0f, 0.0f, 10.0f, 5.0f}, {100, 50}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    MapSurface s(c.pixels);
    ASSERT_TRUE(s.SetScale(c.scale));
    // The scale rectangle's corners are the picture's corners.
    EXPECT_DOUBLE_EQ(s.ToPixel(c.scale.Left, c.scale.Top).x(), 0.0);
    EXPECT_DOUBLE_EQ(s.ToPixel(c.scale.Left, c.scale.Top).y(), 0.0);
    const QPointF far = s.ToPixel(double(c.scale.Left) + c.scale.Width,
                                  double(c.scale.Top) + c.scale.Height);
    EXPECT_NEAR(far.x(), c.pixels.width(), 1e-9);
    EXPECT_NEAR(far.y(), c.pixels.height(), 1e-9);
    for (const QPointF user : {QPointF(1.25, 2.5), QPointF(-33.3, 47.9), QPointF(179.5, -89.5)}) {
      const QPointF back = s.ToUser(s.ToPixel(user.x(), user.y()));
      EXPECT_NEAR(back.x(), user.x(), 1e-9);
      EXPECT_NEAR(back.y(), user.y(), 1e-9);
    }
  }
}

TEST(MapSurfaceScale, RefusesUnusableScalesAndKeepsThePrevious) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const MapScale refused[] = {
      {0, 0, 0, -1},   {0, 0, -5, -1},  {0, 0, 10, 0},   {nan, 0, 10, -10},
      {0, inf, 10, -10}, {0, 0, inf, -10}, {0, 0, 10, nan},
  };
  MapSurface s = World();
  for (const MapScale& scale : refused) {
    EXPECT_FALSE(s.SetScale(scale));
    EXPECT_EQ(s.Scale(), WorldScale);
  }
}

// Clear, Commit and Wipe: which layer each one changes.
TEST(MapSurfaceLayers, ClearCommitWipe) {
  struct Step {
    const char* name;
    void (*run)(MapSurface&);
    QRgb canvasAt10_10;
  };
  // The line across row 25 marks the canvas; a Commit keeps it over a Clear.
  const Step steps[] = {
      {"start: back colour", [](MapSurface&) {}, qRgb(255, 255, 255)},
      {"clear without commit shows the back colour",
       [](MapSurface& s) {
         s.SetBackColor(Blue);
         s.Clear();
       },
       Blue},
      {"drawing goes onto the canvas",
       [](MapSurface& s) { ASSERT_TRUE(s.FilledBox(-180, 90, 0, 0, Red)); }, Red},
      {"clear drops what was not committed", [](MapSurface& s) { s.Clear(); }, Blue},
      {"commit keeps the canvas",
       [](MapSurface& s) {
         ASSERT_TRUE(s.FilledBox(-180, 90, 0, 0, Grey));
         s.Commit();
         s.Clear();
       },
       Grey},
      {"back colour does not hide a committed image",
       [](MapSurface& s) {
         s.SetBackColor(Red);
         s.Clear();
       },
       Grey},
      {"wipe whitens the canvas only",
       [](MapSurface& s) { ASSERT_TRUE(s.Wipe()); }, qRgb(255, 255, 255)},
      {"clear after wipe returns the committed image", [](MapSurface& s) { s.Clear(); }, Grey},
      {"wipe then commit starts afresh",
       [](MapSurface& s) {
         ASSERT_TRUE(s.Wipe());
         s.Commit();
         s.Clear();
       },
       qRgb(255, 255, 255)},
  };
  MapSurface s = World();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.run(s);
    EXPECT_EQ(At(s, 10, 10), step.canvasAt10_10 & 0xffffffu);
  }
}

TEST(MapSurfaceLine, OnePixelWideAndClippedInDoublePrecision) {
  MapSurface s = World();
  // Along the equator (row 25) from edge to edge.
  ASSERT_TRUE(s.Line(-180, 0, 180, 0, Red));
  EXPECT_EQ(CountColor(s.Canvas(), Red), 100);
  for (int x = 0; x < 100; ++x) EXPECT_EQ(At(s, x, 25), Red & 0xffffffu);

  // Endpoints 10^5 view widths away on either side still draw the visible part.
  s.Clear();
  const double far = 1e5 * 360.0;
  ASSERT_TRUE(s.Line(-far, -45, far, -45, Blue));
  EXPECT_EQ(CountColor(s.Canvas(), Blue), 100);
  // A steep line whose far end lies out of view: the visible part from its start.
  s.Clear();
  ASSERT_TRUE(s.Line(0, 0, 0, -far, Blue));
  EXPECT_EQ(CountColor(s.Canvas(), Blue), 25);

  // Endpoints of astronomic size still draw inside the picture only.
  s.Clear();
  ASSERT_TRUE(s.Line(-1e300, 1e300, 1e300, -1e300, Red));
  ASSERT_TRUE(s.Line(-1e300, 0.0, 1e300, 1e-300, Red));

  // Wholly outside: nothing, and no failure.
  s.Clear();
  ASSERT_TRUE(s.Line(200, 0, 300, 10, Red));
  EXPECT_EQ(CountColor(s.Canvas(), Red), 0);

  // A coordinate that is not a number fails and draws nothing.
  EXPECT_FALSE(s.Line(0, 0, std::numeric_limits<double>::quiet_NaN(), 10, Red));
  EXPECT_FALSE(s.Line(0, std::numeric_limits<double>::infinity(), 1, 1, Red));
  EXPECT_EQ(CountColor(s.Canvas(), Red), 0);
}

TEST(MapSurfaceBox, OutlineAndFilled) {
  MapSurface s(QSize(100, 100));
  ASSERT_TRUE(s.SetScale({0, 100, 100, -100}));
  ASSERT_TRUE(s.Box(10.5, 89.5, 20.5, 79.5, Red));  // pixels 10..20, rows 10..20
  EXPECT_EQ(At(s, 10, 10), Red & 0xffffffu);
  EXPECT_EQ(At(s, 20, 20), Red & 0xffffffu);
  EXPECT_EQ(At(s, 15, 15), MapWhite & 0xffffffu);
  EXPECT_EQ(CountColor(s.Canvas(), Red), 40);
  ASSERT_TRUE(s.FilledBox(10.5, 89.5, 20.5, 79.5, Blue));
  EXPECT_EQ(CountColor(s.Canvas(), Blue), 121);
}

TEST(MapSurfaceCircle, RadiusInXUnitsOutlineAndFill) {
  // 2 pixels per unit across, 1 pixel per unit down: a circle of radius 10
  // units is 20 pixels across and 20 pixels high on the screen.
  MapSurface s(QSize(200, 100));
  ASSERT_TRUE(s.SetScale({0, 100, 100, -100}));
  ASSERT_TRUE(s.Circle(50, 50, 10, Red, Blue));
  EXPECT_EQ(At(s, 100, 50), Blue & 0xffffffu);  // centre filled
  EXPECT_EQ(At(s, 80, 50), Red & 0xffffffu);    // left edge 20 pixels out
  EXPECT_EQ(At(s, 119, 50), Red & 0xffffffu);   // right edge
  EXPECT_EQ(At(s, 100, 30), Red & 0xffffffu);   // top edge 20 pixels up
  EXPECT_EQ(At(s, 100, 69), Red & 0xffffffu);
  EXPECT_EQ(At(s, 100, 25), MapWhite & 0xffffffu);

  // No fill: the inside stays as it was.
  s.Clear();
  ASSERT_TRUE(s.Circle(50, 50, 10, Red, std::nullopt));
  EXPECT_EQ(At(s, 100, 50), MapWhite & 0xffffffu);

  // A dot far smaller than a pixel still shows.
  s.Clear();
  ASSERT_TRUE(s.Circle(25.1, 75.1, 0.001, Red, Red));
  EXPECT_EQ(CountColor(s.Canvas(), Red), 1);
  EXPECT_EQ(At(s, 50, 24), Red & 0xffffffu);

  // Partly out of view: the visible part only; wholly out: nothing.
  s.Clear();
  ASSERT_TRUE(s.Circle(0, 50, 5, Red, Red));
  EXPECT_GT(CountColor(s.Canvas(), Red), 0);
  s.Clear();
  ASSERT_TRUE(s.Circle(1e12, 50, 5, Red, Red));
  EXPECT_EQ(CountColor(s.Canvas(), Red), 0);

  EXPECT_FALSE(s.Circle(50, 50, -1, Red, Red));
  EXPECT_FALSE(s.Circle(std::numeric_limits<double>::quiet_NaN(), 50, 1, Red, Red));
}

TEST(MapSurfaceSize, ResizeKeepsTopLeftAndNotifiesOnce) {
  MapSurface s(QSize(10, 10));
  ASSERT_TRUE(s.SetScale({0, 10, 10, -10}));
  int changed = 0;
  s.Changed = [&] { ++changed; };
  ASSERT_TRUE(s.FilledBox(0, 10, 10, 0, Red));
  ASSERT_TRUE(s.Line(0, 5, 10, 5, Blue));
  EXPECT_EQ(changed, 1);  // one repaint request until the widget has shown it
  s.MarkShown();
  s.SetPixelSize(QSize(20, 5));
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(s.PixelSize(), QSize(20, 5));
  EXPECT_EQ(At(s, 0, 0), Red & 0xffffffu);
  EXPECT_EQ(At(s, 15, 0), MapWhite & 0xffffffu);
  // The scale stays; the mapping follows the new size.
  EXPECT_DOUBLE_EQ(s.ToPixel(10, 0).x(), 20.0);

  MapSurface empty(QSize(0, 0));
  EXPECT_TRUE(empty.Line(0, 0, 1, 1, Red));
  EXPECT_TRUE(empty.Circle(0, 0, 1, Red, Red));
}

}  // namespace
}  // namespace kes
