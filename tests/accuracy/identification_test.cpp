/*
 * Checks how stations are identified on the plot and maps. SearchColumn picks a value column from
 * a name text. StationsUnderPointer lists the stations whose dot lies in an open square around the
 * pointer. IdentificationTooltip names a station, a column and the observed value.
 * MarkIdentifiedStations draws red discs on the main map and a magnifier. Data comes from
 * MakePlotData, or from MakePairs, which puts station i at (i, i).
 */
#include "accuracy/identification.h"

#include <gtest/gtest.h>

#include <cmath>

#include "accuracy/column_search.h"
#include "map/map_surface.h"
#include "support_fixture.h"

namespace kes {
namespace {

using testing::MakePairs;
using testing::MakePlotData;

// The table shows that the search compares the whole text, case-sensitively, with the names from
// column 4 up to ColCount and keeps the last match. TLR and PLR reach columns 4 and 5. Without a
// match, the selected column comes back unchanged.
TEST(ColumnSearch, LastMatchWinsAndLapseRatesAreReachable) {
  const auto d = MakePlotData({"Tmean", "Prec", "Tmean"},
                              {{"A", 0, 0, {1, 2, 3}, {1, 2, 3}}});
  const struct {
    const char* text;
    std::int16_t selected;
    std::int16_t expected;
  } cases[] = {
      {"Tmean", 6, 8},   // duplicate names resolve to the later column
      {"Prec", 6, 7},    {"TLR", 6, 4}, {"PLR", 8, 5},
      {"tmean", 7, 7},   // case-sensitive, no match keeps the column
      {"Tmean ", 7, 7},  // the whole text
      {"Site", 7, 7},    {"Lat", 7, 7},  // columns before 4 are not searched
      {"", 6, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(SearchColumn(d.Ref, c.text, c.selected), c.expected) << c.text;
}

// A name stored past ColCount is never matched. With ColCount at 5, even Tmean at column 6 is out
// of reach, and IsReadableColumn refuses that column.
TEST(ColumnSearch, ReadsNoColumnBeyondColCount) {
  auto d = MakePlotData({"Tmean"}, {{"A", 0, 0, {1}, {1}}});
  d.Ref.ColName.push_back("Ghost");  // a name past ColCount
  EXPECT_EQ(SearchColumn(d.Ref, "Ghost", 6), 6);
  d.Ref.ColCount = 5;  // a reference without parameter columns
  EXPECT_EQ(SearchColumn(d.Ref, "Tmean", 6), 6);
  EXPECT_FALSE(IsReadableColumn(d.Ref, d.Run, 6));
}

// The plot width and the pointer position in plot units, with the expected 1-based station numbers
// in order.
struct PointerCase {
  const char* name;
  float width;
  float x, y;
  std::vector<int> found;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class UnderPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(UnderPointer, FindsStationsInsideTheOpenSquare) {
  const PointerCase& c = GetParam();
  // Stations 2 and 3 share one pair; station 4 sits at -9999 across.
  const auto d = MakePairs({{10, 10}, {20, 5}, {20, 5}, {MissingValue, 3}, {1e39, 1}});
  EXPECT_EQ(StationsUnderPointer(d.Ref, d.Run, ColFirstParam, c.width, c.x, c.y), c.found);
}

// OnTheRightEdge and OnTheTopEdge sit exactly 0.375 off, and finding nothing there shows the edges
// are open. At a width of 20000, the square around -9990 reaches station 4 at -9999. At 3e38,
// every station but the one beyond float is found.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnderPointer,
    ::testing::Values(
        // Range 0 to 30: half-size 0.375.
        PointerCase{"Inside", 30, 10.3f, 10.3f, {1}},
        PointerCase{"OnTheRightEdge", 30, 10.375f, 10, {}},
        PointerCase{"OnTheTopEdge", 30, 10, 9.625f, {}},
        PointerCase{"JustInsideTheEdge", 30, 10.37f, 9.63f, {1}},
        PointerCase{"BothOfAPairInOrder", 30, 20.1f, 5.2f, {2, 3}},
        PointerCase{"ReversedRangeFindsNone", -30, 10, 10, {}},
        PointerCase{"MissingAtMinus9999", 20000, -9990, 10, {4}},
        PointerCase{"BeyondFloatNeverFound", 3e38f, 0, 0, {1, 2, 3, 4}}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return info.param.name; });

TEST(IdentificationTooltip, NamesStationColumnAndObservedValue) {
  const auto d = MakePlotData(
      {"Tmean", "Prec"},
      {{"Alpha", 0, 0, {0, 0}, {12.3456, 0.125}}, {"Beta", 0, 0, {0, 0}, {0.375, -0.001}}});
  EXPECT_EQ(IdentificationTooltip(d.Ref, 1, 6), "Alpha, Tmean=12.35");
  EXPECT_EQ(IdentificationTooltip(d.Ref, 1, 7), "Alpha, Prec=0.12");
  EXPECT_EQ(IdentificationTooltip(d.Ref, 2, 6), "Beta, Tmean=0.38");
  EXPECT_EQ(IdentificationTooltip(d.Ref, 2, 7), "Beta, Prec=0");
}

TEST(MarkIdentifiedStations, RedDiscsOnBothMaps) {
  // 20 pixels per degree on both surfaces.
  const MapScale scale{0, 20, 20, -20};
  // Compares red, green and blue only, masking off the alpha byte.
  const auto red = [](const MapSurface& s, double x, double y) {
    const QPointF p = s.ToPixel(x, y);
    return (s.Canvas().pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xffffffu) ==
           (qRgb(255, 0, 0) & 0xffffffu);
  };
  const auto d = MakePlotData({"P"}, {{"A", 5, 5, {0}, {0}}, {"B", 15, 10, {0}, {0}}});
  const struct {
    double radius;
    bool magnifierAt02;  // a point 0.16 degrees east of the station
    bool magnifierCentre;
  } cases[] = {{3, true, true},                 // radius 3 / 16 = 0.1875: 3.75 pixels
               {1.6, false, true},              // 0.1 degrees
               {0, false, true},                // the pixel under the centre
               {-3, false, false},              // cannot be drawn: left out
               {1e40, false, false},            // beyond a float
               {std::nan(""), false, false}};  // a radius box beyond a double
  // On the main map, the disc covers 15.35 (7 pixels out) but not 15.45 (9 pixels) for every
  // radius. Only the magnifier's disc follows the radius. A negative, overlarge or NaN radius
  // draws nothing there, yet the call still reports true.
  for (const auto& c : cases) {
    MapSurface mainMap(QSize(400, 400)), magnifier(QSize(400, 400));
    ASSERT_TRUE(mainMap.SetScale(scale) && magnifier.SetScale(scale));
    EXPECT_TRUE(MarkIdentifiedStations(mainMap, &magnifier, d.Ref, {2}, c.radius));
    EXPECT_TRUE(red(mainMap, 15, 10) && red(mainMap, 15.35, 10)) << c.radius;
    EXPECT_FALSE(red(mainMap, 15.45, 10) || red(mainMap, 5, 5)) << c.radius;
    EXPECT_EQ(red(magnifier, 15, 10), c.magnifierCentre) << c.radius;
    EXPECT_EQ(red(magnifier, 15.16, 10), c.magnifierAt02) << c.radius;
    EXPECT_FALSE(red(magnifier, 5, 5)) << c.radius;
  }
}

}  // namespace
}  // namespace kes
