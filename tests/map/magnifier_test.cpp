#include "map/magnifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "dataset_builder.h"
#include "map/hover.h"
#include "map/map_surface.h"

namespace kes {
namespace {

TEST(MagnifierScale, RadiusThreeAtTenTwenty) {
  const auto view = MagnifierScale(10.0f, 20.0f, MagnifierZoom, 3.0);
  ASSERT_TRUE(view);
  EXPECT_FLOAT_EQ(view->Left, 6.4f);
  EXPECT_FLOAT_EQ(view->Top, 23.6f);
  EXPECT_FLOAT_EQ(view->Width, 7.2f);
  EXPECT_FLOAT_EQ(view->Height, -7.2f);
  // The products are formed from the float zoom and the double radius.
  EXPECT_EQ(view->Left, static_cast<float>(10.0 - static_cast<double>(1.2f) * 3.0));
  EXPECT_EQ(view->Width, static_cast<float>(static_cast<double>(2.4f) * 3.0));
  EXPECT_DOUBLE_EQ(MagnifierDotRadius(3.0), 0.15);
}

struct RefusedRadius {
  const char* name;
  double radius;
};

void PrintTo(const RefusedRadius& c, std::ostream* os) { *os << c.name; }

class MagnifierRefuses : public testing::TestWithParam<RefusedRadius> {};

TEST_P(MagnifierRefuses, NoDrawableView) {
  EXPECT_FALSE(MagnifierScale(10.0f, 20.0f, MagnifierZoom, GetParam().radius));
}

INSTANTIATE_TEST_SUITE_P(
    Radii, MagnifierRefuses,
    testing::Values(RefusedRadius{"Zero", 0.0}, RefusedRadius{"Negative", -3.0},
                    RefusedRadius{"NaN", std::numeric_limits<double>::quiet_NaN()},
                    RefusedRadius{"Infinite", std::numeric_limits<double>::infinity()},
                    RefusedRadius{"WidthRoundsToZero", 1e-50},
                    RefusedRadius{"WidthBeyondFloat", 1e39}),
    [](const testing::TestParamInfo<RefusedRadius>& info) { return std::string(info.param.name); });

// A 400 x 400 main map of 10 pixels per degree from (0, 40) to (40, 0).
MapSurface TenPixelsPerDegree() {
  MapSurface s(QSize(400, 400));
  EXPECT_TRUE(s.SetScale(MapScale{0.0f, 40.0f, 40.0f, -40.0f}));
  s.Wipe();
  s.Commit();
  return s;
}

// The maps' colours, as red, green and blue.
constexpr QRgb Rgb(int red, int green, int blue) { return qRgb(red, green, blue) & 0xffffff; }
constexpr QRgb White = Rgb(255, 255, 255);
constexpr QRgb Grey = Rgb(126, 126, 126);
constexpr QRgb Green = Rgb(0, 255, 0);
constexpr QRgb Yellow = Rgb(255, 255, 0);
constexpr QRgb Red = Rgb(255, 0, 0);

std::vector<int> RowsOfColour(const QImage& img, int column, QRgb colour) {
  std::vector<int> rows;
  for (int y = 0; y < img.height(); ++y)
    if ((img.pixel(column, y) & 0xffffff) == (colour & 0xffffff)) rows.push_back(y);
  return rows;
}

TEST(DrawFootprint, GreyBoxCommittedIntoTheBackground) {
  MapSurface main = TenPixelsPerDegree();
  ASSERT_TRUE(DrawFootprint(main, 10.0f, 20.0f, 3.0));
  main.Clear();  // the box survives a clear: it is background now
  const std::vector<int> rows = RowsOfColour(main.Canvas(), 100, Grey);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0], 164, 1);  // y = 23.6
  EXPECT_NEAR(rows[1], 236, 1);  // y = 16.4
  const std::vector<int> cols = [&] {
    std::vector<int> c;
    for (int x = 0; x < 400; ++x)
      if ((main.Canvas().pixel(x, 200) & 0xffffff) == Grey) c.push_back(x);
    return c;
  }();
  ASSERT_EQ(cols.size(), 2u);
  EXPECT_NEAR(cols[0], 64, 1);   // x = 6.4
  EXPECT_NEAR(cols[1], 136, 1);  // x = 13.6
}

// Map positions are 32-bit degrees, so each corner is a float before it
// becomes a pixel: at 10 pixels per degree the north side y = 13.6f lies just
// above the pixel boundary that the double 13.6 hits exactly, and the south
// side y = 6.4f just above it too.
TEST(DrawFootprint, CornersAreFloatDegrees) {
  MapSurface main(QSize(200, 200));
  ASSERT_TRUE(main.SetScale(MapScale{0.0f, 20.0f, 20.0f, -20.0f}));
  main.Wipe();
  ASSERT_TRUE(DrawFootprint(main, 10.0f, 10.0f, 3.0));
  EXPECT_EQ(RowsOfColour(main.Background(), 100, Grey), (std::vector<int>{63, 135}));
}

// Sites in the open Pacific, where the outline draws nothing near the view.
constexpr float Lon = -130.0f;
constexpr float Lat = 30.0f;

struct Sites {
  ReferenceDataset ref = test::MakeReference(test::FirstFiveColumns, {{"Station", {Lon, Lat}}});
  TargetDataset targets = test::MakeTargets(ref, {{"Target", {Lon + 2.0f, Lat + 2.0f}}});
};

QRgb At(const MapSurface& s, double x, double y) {
  const QPointF p = s.ToPixel(x, y);
  return s.Canvas().pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xffffff;
}

TEST(DrawMagnifierView, ShowsLoadedSitesAtTheMagnifierDotSizeAndCommits) {
  const Sites sites;
  MapSurface mag(QSize(185, 185));
  // An earlier view, committed, must not show through the new one.
  mag.FilledBox(-180, 90, 180, -90, qRgb(0, 0, 0));
  mag.Commit();
  const auto view = MagnifierScale(Lon, Lat, MagnifierZoom, 3.0);
  ASSERT_TRUE(view);

  ASSERT_TRUE(DrawMagnifierView(mag, *view, 3.0, {&sites.ref, nullptr}));
  EXPECT_EQ(mag.Scale(), *view);
  mag.Clear();
  EXPECT_EQ(At(mag, Lon, Lat), Green);
  EXPECT_EQ(At(mag, Lon + 2.0, Lat + 2.0), White);  // targets not loaded
  EXPECT_EQ(At(mag, Lon + 0.2, Lat), White);        // dot radius 0.15
  EXPECT_EQ(At(mag, Lon - 3.5, Lat - 3.5), White);

  ASSERT_TRUE(DrawMagnifierView(mag, *view, 3.0, {&sites.ref, &sites.targets}));
  mag.Clear();
  EXPECT_EQ(At(mag, Lon + 2.0, Lat + 2.0), Yellow);
  EXPECT_EQ(At(mag, Lon + 2.0 + 0.14, Lat + 2.0), Red);
}

// The magnifier draws the world outline as the main map does: at radius 3
// around Point Delgada, where two segments of the Pacific coast of the
// Americas meet, the coast is grey and the open sea off it white.
TEST(DrawMagnifierView, DrawsTheOutlineInItsGrey) {
  constexpr OutlineSegment Coast{-124.33f, 40.25f, -124.00f, 40.00f};
  const auto block3 = OutlineBlock(3);
  ASSERT_NE(std::find_if(block3.begin(), block3.end(),
                         [&](const OutlineSegment& s) {
                           return s.Lon1 == Coast.Lon1 && s.Lat1 == Coast.Lat1 &&
                                  s.Lon2 == Coast.Lon2 && s.Lat2 == Coast.Lat2;
                         }),
            block3.end());
  MapSurface mag(QSize(185, 185));
  const auto view = MagnifierScale(Coast.Lon2, Coast.Lat2, MagnifierZoom, 3.0);
  ASSERT_TRUE(view);
  ASSERT_TRUE(DrawMagnifierView(mag, *view, 3.0, {}));
  mag.Clear();
  EXPECT_EQ(At(mag, Coast.Lon2, Coast.Lat2), Grey);
  EXPECT_EQ(At(mag, Coast.Lon2 - 2.5, Coast.Lat2 - 2.5), White);
}

TEST(DrawMagnifierView, RefusedScaleDrawsAndCommitsNothing) {
  MapSurface mag(QSize(185, 185));
  mag.FilledBox(-180, 90, 180, -90, qRgb(0, 0, 0));
  mag.Commit();
  const QImage before = mag.Canvas();
  EXPECT_FALSE(DrawMagnifierView(mag, MapScale{0.0f, 0.0f, 0.0f, 0.0f}, 3.0, {}));
  EXPECT_EQ(mag.Canvas(), before);
}

// Two 200 x 200 surfaces showing (0..20, 20..0): 10 pixels per degree.
struct TwoMaps {
  MapSurface main{QSize(200, 200)};
  MapSurface mag{QSize(200, 200)};
  TwoMaps() {
    for (MapSurface* s : {&main, &mag}) {
      s->SetScale(MapScale{0.0f, 20.0f, 20.0f, -20.0f});
      s->Wipe();
      s->Commit();
    }
  }
};

TEST(DrawTargetHighlight, DotLineAndSearchCircleOnBothMaps) {
  TwoMaps maps;
  ASSERT_TRUE(DrawTargetHighlight(maps.main, maps.mag, 10.0f, 10.0f, 3.0));
  for (const MapSurface* s : {&maps.main, &maps.mag}) {
    EXPECT_EQ(At(*s, 11.5, 10.0), Red);   // the eastward line
    EXPECT_EQ(At(*s, 10.0, 13.0), Red);   // search circle, north
    EXPECT_EQ(At(*s, 8.5, 10.0), White);  // no line westward
  }
  EXPECT_EQ(At(maps.main, 9.8, 10.0), Red);   // dot of 0.25
  EXPECT_EQ(At(maps.mag, 9.8, 10.0), White);  // dot of 0.15
  EXPECT_EQ(At(maps.mag, 9.9, 10.0), Red);
}

TEST(DrawTargetHighlight, UndrawableShapesAreLeftOut) {
  struct Case {
    const char* name;
    double radius;
  };
  const Case cases[] = {{"Zero", 0.0},
                        {"Negative", -3.0},
                        {"BeyondFloat", 1e40},
                        {"NaN", std::numeric_limits<double>::quiet_NaN()}};
  for (const Case& c : cases) {
    TwoMaps maps;
    EXPECT_TRUE(DrawTargetHighlight(maps.main, maps.mag, 10.0f, 10.0f, c.radius)) << c.name;
    EXPECT_EQ(At(maps.main, 10.0, 10.0), Red) << c.name;    // the map's dot
    EXPECT_EQ(At(maps.main, 10.0, 13.0), White) << c.name;  // no search circle
    EXPECT_EQ(At(maps.mag, 10.0, 9.85), White) << c.name;   // no magnifier dot
  }
  // A negative radius still draws its line, pointing west; no circle.
  TwoMaps maps;
  ASSERT_TRUE(DrawTargetHighlight(maps.main, maps.mag, 10.0f, 10.0f, -3.0));
  EXPECT_EQ(At(maps.main, 8.5, 10.0), Red);
  EXPECT_EQ(At(maps.mag, 8.5, 10.0), Red);
}

}  // namespace
}  // namespace kes
