#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "map/map_surface.h"

namespace kes {
namespace {

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Grey = qRgb(126, 126, 126);
constexpr QRgb White = qRgb(255, 255, 255) & 0xffffffu;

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

// The canvas keeps its own memory: Clear copies the background into it and
// Commit copies it into the background, so the frequent redraws allocate
// nothing.
TEST(MapSurfaceLayers, ClearAndCommitKeepTheCanvasMemory) {
  MapSurface s = World();
  ASSERT_TRUE(s.FilledBox(-180, 90, 0, 0, Grey));
  s.Commit();
  ASSERT_TRUE(s.Line(-180, 0, 180, 0, Red));
  const uchar* canvas = s.Canvas().constBits();
  for (int round = 0; round < 3; ++round) {
    s.Clear();
    EXPECT_EQ(s.Canvas().constBits(), canvas);
    EXPECT_EQ(At(s, 10, 10), Grey & 0xffffffu);
    EXPECT_EQ(At(s, 60, 25), White);
    ASSERT_TRUE(s.Circle(0, 0, 20, Red, Blue));
    EXPECT_EQ(s.Canvas().constBits(), canvas);
  }
  // The committed picture is untouched by drawing on the canvas.
  EXPECT_EQ(s.Background().pixel(50, 25) & 0xffffffu, Grey & 0xffffffu);
  s.Commit();
  EXPECT_EQ(s.Background().pixel(50, 25) & 0xffffffu, Blue & 0xffffffu);
  ASSERT_TRUE(s.Line(-180, 0, 180, 0, Red));
  EXPECT_EQ(s.Canvas().constBits(), canvas);
  EXPECT_EQ(s.Background().pixel(50, 25) & 0xffffffu, Blue & 0xffffffu);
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
  EXPECT_EQ(At(s, 15, 15), White);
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
  EXPECT_EQ(At(s, 100, 25), White);

  // No fill: the inside stays as it was.
  s.Clear();
  ASSERT_TRUE(s.Circle(50, 50, 10, Red, std::nullopt));
  EXPECT_EQ(At(s, 100, 50), White);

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

// The circle's pixels, one by one: a pixel belongs to the circle when its
// centre lies strictly inside, the outline is the ring of those whose centre
// lies more than one pixel inside the edge, and a circle that covers no
// pixel centre marks the pixel under its centre.
void ReferenceCircle(QImage& img, double cx, double cy, double pr, QRgb outline,
                     std::optional<QRgb> fill) {
  const double outer = pr * pr;
  const double inner = pr > 1.0 ? (pr - 1.0) * (pr - 1.0) : -1.0;
  bool any = false;
  for (int j = 0; j < img.height(); ++j) {
    for (int i = 0; i < img.width(); ++i) {
      const double dx = i + 0.5 - cx;
      const double dy = j + 0.5 - cy;
      const double d2 = dx * dx + dy * dy;
      if (!(d2 < outer)) continue;
      any = true;
      if (d2 > inner) {
        img.setPixel(i, j, outline | 0xff000000u);
      } else if (fill) {
        img.setPixel(i, j, *fill | 0xff000000u);
      }
    }
  }
  const double fx = std::floor(cx), fy = std::floor(cy);
  if (!any && fx >= 0 && fy >= 0 && fx < img.width() && fy < img.height()) {
    img.setPixel(static_cast<int>(fx), static_cast<int>(fy), outline | 0xff000000u);
  }
}

TEST(MapSurfaceCircle, PixelsMatchThePixelByPixelRule) {
  // 3 pixels per unit across and 2 down, so the radius is in x units.
  MapSurface s(QSize(90, 60));
  ASSERT_TRUE(s.SetScale({0, 30, 30, -30}));
  // A pattern under the circles shows what an unfilled inside keeps.
  for (int k = 0; k < 30; ++k) ASSERT_TRUE(s.Line(k, 0, 30 - k, 30, qRgb(8 * k, 40, 200)));
  QImage expected = s.Canvas().copy();

  struct Dot {
    double x, y, r;
    bool filled;
  };
  std::vector<Dot> dots = {
      {15, 15, 4, true},            // centre on a pixel corner: ties on the edge
      {15.5 / 3, 15.25, 2, false},  // centre on a pixel centre, whole radius
      {10, 10, 1.0 / 3, true},      // radius one pixel
      {12, 12, 0.5 / 3, false},     // radius half a pixel
      {20, 20, 0.01, true},         // smaller than a pixel
      {0, 15, 3, true},             // cut by the left edge
      {30, 0, 5, false},            // cut by a corner
      {-5, 15, 1, true},            // wholly out of view
      {15, 15, 1e6, true},          // covers the whole picture
      {15, 15, 1e6, false},
      {-1e16, 15, 1e16 + 15, true},  // edge of a vast circle: ring and inside round alike
      {15, 1e15, 1e15 - 15, false},
  };
  std::mt19937 rng(20260);
  std::uniform_real_distribution<double> pos(-3.0, 33.0), rad(0.0, 6.0), small(0.0, 0.6);
  for (int k = 0; k < 1500; ++k) dots.push_back({pos(rng), pos(rng), k % 3 ? rad(rng) : small(rng), k % 2 == 0});
  int n = 0;
  for (const Dot& d : dots) {
    SCOPED_TRACE(testing::Message() << "dot " << n++ << " at " << d.x << ", " << d.y << " r " << d.r);
    const QRgb outline = qRgb(255, n % 256, 0);
    const std::optional<QRgb> fill = d.filled ? std::optional<QRgb>(qRgb(0, n % 256, 255)) : std::nullopt;
    ASSERT_TRUE(s.Circle(d.x, d.y, d.r, outline, fill));
    const ScaleMapping& m = s.Mapping();
    ReferenceCircle(expected, m.PixelX(d.x), m.PixelY(d.y), d.r * m.XFactor(), outline, fill);
    ASSERT_EQ(s.Canvas(), expected);
  }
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
  EXPECT_EQ(At(s, 15, 0), White);
  // The scale stays; the mapping follows the new size.
  EXPECT_DOUBLE_EQ(s.ToPixel(10, 0).x(), 20.0);

  MapSurface empty(QSize(0, 0));
  EXPECT_TRUE(empty.Line(0, 0, 1, 1, Red));
  EXPECT_TRUE(empty.Circle(0, 0, 1, Red, Red));
}

// On a screen with twice the pixels the surface draws the same picture with
// twice the pixels each way: sizes in the drawing rules are logical pixels,
// so a one-pixel line is two pixels wide, a circle's rim two pixels deep.
TEST(MapSurfaceRatio, TwiceThePixelsTheSameShapes) {
  const MapScale scale{0, 20, 40, -20};  // 10 logical pixels per unit
  MapSurface one(QSize(400, 200));
  MapSurface two(QSize(400, 200), 2.0);
  EXPECT_EQ(one.Canvas().size(), QSize(400, 200));
  EXPECT_EQ(two.Canvas().size(), QSize(800, 400));
  EXPECT_EQ(two.Canvas().deviceIndependentSize(), QSizeF(400, 200));
  for (MapSurface* s : {&one, &two}) {
    ASSERT_TRUE(s->SetScale(scale));
    ASSERT_TRUE(s->Line(1, 1, 39, 19, Grey));             // a diagonal
    ASSERT_TRUE(s->Line(20.05, 2, 20.05, 18, Grey));      // a vertical
    ASSERT_TRUE(s->Box(2, 18, 8, 12, Grey));
    ASSERT_TRUE(s->Circle(30, 5, 2, Red, Blue));          // a dot with its rim
    ASSERT_TRUE(s->Circle(10, 5, 1.5, Red, std::nullopt));
    ASSERT_TRUE(s->Circle(35, 15, 0.01, Red, Red));       // smaller than a pixel
  }
  // Every unit maps to twice the pixels.
  EXPECT_EQ(two.ToPixel(12.3, 4.5), one.ToPixel(12.3, 4.5) * 2);
  EXPECT_EQ(two.ToUser(QPointF(246, 310)), one.ToUser(QPointF(123, 155)));

  // Nearly every logical pixel of the picture at ratio 1 shows its colour in
  // the 2 x 2 pixels that stand for it at ratio 2; the few others lie on the
  // edges of shapes, where the finer pixels follow the true shape.
  int same = 0, shapes = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 400; ++x) {
      const QRgb c = At(one, x, y);
      if (c == White) continue;
      ++shapes;
      bool found = false;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) found = found || At(two, 2 * x + dx, 2 * y + dy) == c;
      same += found;
    }
  }
  EXPECT_GT(shapes, 300);
  EXPECT_GE(same, shapes * 9 / 10) << same << " of " << shapes;

  // The vertical line: one pixel wide at ratio 1, two at ratio 2.
  const auto across = [](const MapSurface& s, double y) {
    const int row = static_cast<int>(s.ToPixel(0, y).y());
    int n = 0;
    for (int x = static_cast<int>(s.ToPixel(19, 0).x()); x < s.ToPixel(21, 0).x(); ++x)
      n += At(s, x, row) == (Grey & 0xffffffu);
    return n;
  };
  EXPECT_EQ(across(one, 4.3), 1);
  EXPECT_EQ(across(two, 4.3), 2);
  // The dot: the same radius in units, its rim one logical pixel deep.
  const auto rim = [](const MapSurface& s) {
    const int row = static_cast<int>(s.ToPixel(0, 5).y());
    int n = 0;
    for (int x = static_cast<int>(s.ToPixel(30, 0).x()); x < s.Canvas().width(); ++x) {
      if (At(s, x, row) != (Red & 0xffffffu)) continue;
      ++n;
    }
    return n;
  };
  EXPECT_EQ(rim(one), 1);
  EXPECT_EQ(rim(two), 2);
  EXPECT_EQ(At(two, static_cast<int>(two.ToPixel(31.9, 5).x()), static_cast<int>(two.ToPixel(0, 5).y())),
            Red & 0xffffffu);
  EXPECT_EQ(At(two, static_cast<int>(two.ToPixel(32.1, 5).x()), static_cast<int>(two.ToPixel(0, 5).y())),
            White);
  // Smaller than a pixel: one logical pixel, two by two.
  const auto redNear = [](const MapSurface& s, double x, double y) {
    const QPointF p = s.ToPixel(x, y);
    const QRect around(static_cast<int>(p.x()) - 6, static_cast<int>(p.y()) - 6, 13, 13);
    return CountColor(s.Canvas().copy(around), Red);
  };
  EXPECT_EQ(redNear(one, 35, 15), 1);
  EXPECT_EQ(redNear(two, 35, 15), 4);
}

}  // namespace
}  // namespace kes
