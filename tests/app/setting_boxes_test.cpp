/*
 * Checks how the search-radius box and the four extent boxes turn typed text into numbers. Each
 * radius text is read two ways, leniently and strictly, and the strict reading is then turned into
 * the magnifier's hover half-size. Each extent text becomes a MapScale. A fresh MapSurface must
 * then take that scale or refuse it, depending on whether it describes a box.
 */
#include "app/setting_boxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "map/hover.h"
#include "map/map_surface.h"

namespace kes {
namespace {

struct RadiusCase {
  const char* name;
  const char* text;
  // NaN marks the expected reading of "1e999", which overflows a double. Same() treats two NaNs as
  // a match.
  double lenient;  // NaN: beyond a double
  double strict;
  // In every case this is the strict reading divided by 20, as a float. It is 0 when the result
  // underflows, overflows the float range or is NaN: "1e-50", "1e300" and "1e999" all give 0.
  float hoverHalfSize;  // the magnifier's hover square
};

// Lets gtest print only the case's name when a parameter shows up in failure output.
void PrintTo(const RadiusCase& c, std::ostream* os) { *os << c.name; }

// Plain == can never match NaN with NaN, so the NaN case is handled on its own.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

class RadiusBox : public testing::TestWithParam<RadiusCase> {};

TEST_P(RadiusBox, LenientAndStrictReadings) {
  const RadiusCase& c = GetParam();
  const SearchRadius r = ReadSearchRadius(c.text);
  EXPECT_TRUE(Same(r.Lenient, c.lenient)) << r.Lenient;
  EXPECT_TRUE(Same(r.Strict, c.strict)) << r.Strict;
  EXPECT_EQ(MagnifierHoverHalfSize(r.Strict), c.hoverHalfSize);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Texts, RadiusBox,
    testing::Values(
        RadiusCase{"Plain", "3", 3, 3, static_cast<float>(3.0 / 20.0)},
        RadiusCase{"Blanks", " 3 ", 3, 3, static_cast<float>(3.0 / 20.0)},
        RadiusCase{"Decimals", "2.5 degrees", 2.5, 2.5, static_cast<float>(2.5 / 20.0)},
        // Not a well-formed number: the hover falls back to the lenient reading.
        RadiusCase{"TrailingJunkReadLeniently", "3x", 3, 3, static_cast<float>(3.0 / 20.0)},
        RadiusCase{"Empty", "", 0, 0, 0.0f},
        RadiusCase{"NoNumber", "abc", 0, 0, 0.0f},
        RadiusCase{"Negative", "-3", -3, -3, static_cast<float>(-3.0 / 20.0)},
        RadiusCase{"TinyUnderflowsToZero", "1e-50", 1e-50, 1e-50, 0.0f},
        RadiusCase{"LargeButFloat", "1e39", 1e39, 1e39, static_cast<float>(1e39 / 20.0)},
        RadiusCase{"BeyondFloat", "1e300", 1e300, 1e300, 0.0f},
        RadiusCase{"BeyondDouble", "1e999", NaN, NaN, 0.0f}),
    [](const testing::TestParamInfo<RadiusCase>& info) { return std::string(info.param.name); });

TEST(ExtentBoxes, ReadLenientlyIntoTheMainMapsScale) {
  struct Case {
    const char* name;
    const char* south;
    const char* north;
    const char* west;
    const char* east;
    std::optional<MapScale> scale;  // empty: no surface takes it
  };
  const Case cases[] = {
      {"world", "-90", "90", "-180", "180", WorldScale},
      {"alps", "45", "50", "5", "15", MapScale{5, 50, 10, -5}},
      {"blanks and trailing text", " 45 ", "50 N", "5x", "15", MapScale{5, 50, 10, -5}},
      {"no number reads 0", "-10", "abc", "0", "20", MapScale{0, 0, 20, -10}},
      {"zero height", "40", "40", "0", "20", std::nullopt},
      {"zero width", "40", "50", "10", "10", std::nullopt},
      {"beyond float", "0", "1e39", "0", "20", std::nullopt},
      {"beyond double", "0", "10", "1e999", "20", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MapScale read = ReadExtentScale(c.south, c.north, c.west, c.east);
    // Cases with nullopt do not check the scale that was read. They only check that the surface
    // refuses it.
    if (c.scale) {
      EXPECT_EQ(read, *c.scale);
    }
    // The map takes the scale exactly when it describes a box.
    MapSurface s(QSize(100, 50));
    // Starts from a known scale so that a refused scale can be seen to leave the surface
    // unchanged.
    ASSERT_TRUE(s.SetScale({1, 2, 3, -4}));
    EXPECT_EQ(s.SetScale(read), c.scale.has_value());
    EXPECT_EQ(s.Scale(), c.scale.value_or(MapScale{1, 2, 3, -4}));
  }
}

}  // namespace
}  // namespace kes
