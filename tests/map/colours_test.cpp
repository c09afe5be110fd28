// Every colour the maps and the scatter plot draw in, as red, green and blue
// numbers beside the constant that the drawing code takes it from. The
// drawing tests compare pixels with the same numbers, never with these
// constants, so a wrong constant fails here and there.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "accuracy/identification.h"
#include "accuracy/scatter_plot.h"
#include "map/base_map.h"
#include "map/magnifier.h"
#include "map/map_surface.h"
#include "outline/world_outline.h"

namespace kes {
namespace {

struct ColourCase {
  const char* name;
  QRgb constant;
  int red;
  int green;
  int blue;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class Colours : public testing::TestWithParam<ColourCase> {};

TEST_P(Colours, ConstantHoldsTheNumbers) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(qRed(c.constant), c.red);
  EXPECT_EQ(qGreen(c.constant), c.green);
  EXPECT_EQ(qBlue(c.constant), c.blue);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, Colours,
    testing::Values(
        // Both map surfaces, Wipe, and the scatter plot's background.
        ColourCase{"Background", MapWhite, 255, 255, 255},
        ColourCase{"Outline", OutlineColor, 126, 126, 126},
        ColourCase{"Station", StationColor, 0, 255, 0},
        ColourCase{"TargetFill", TargetFillColor, 255, 255, 0},
        ColourCase{"TargetOutlineMainMap", TargetOutlineColor, 255, 100, 0},
        ColourCase{"TargetOutlineMagnifier", MagnifierTargetOutline, 255, 0, 0},
        ColourCase{"Footprint", FootprintColor, 126, 126, 126},
        ColourCase{"HoverHighlight", HighlightColor, 255, 0, 0},
        ColourCase{"ScatterDot", ScatterDotColor, 0, 0, 255},
        ColourCase{"IdentifiedStationMark", IdentifyMarkColor, 255, 0, 0}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kes
