/*
 * Checks the scatter plot. PlotViewFromRange turns an axis range into the square view the plot
 * shows, and PlotView maps x between that view and the drawing surface. DrawScatterPlot reads the
 * range texts, picks the column from the list text, clears and redraws the surface, and returns
 * the view, the selected column and r. The Scatter fixture draws on a 300-pixel MapSurface and
 * reads pixels back as colours, with x as the estimate and y as the observed value.
 */
#include "accuracy/scatter_plot.h"

#include <gtest/gtest.h>

#include "accuracy/correlation.h"
#include "support_fixture.h"

namespace kes {
namespace {

using testing::MakePairs;

}  // namespace

// Declared in namespace kes, beside PlotView, so that gtest finds it by argument-dependent lookup
// and prints a failing view as its four fields.
void PrintTo(const PlotView& v, std::ostream* os) {
  *os << "{" << v.Left << ", " << v.Top << ", " << v.Width << ", " << v.Height << "}";
}

namespace {

struct ViewCase {
  const char* name;
  double lo, hi;
  std::optional<PlotView> view;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class ViewOfRange : public ::testing::TestWithParam<ViewCase> {};

// For 0 to 30, Left and Top are the two ends, Width is hi - lo and Height is lo - hi. Equal ends
// widen to a square, so 10 gives -40 to 60 and 0 gives -0.5 to 0.5. Equal ends of 0.05 or 10001
// are refused. Ends or a width beyond float, or a width that rounds to zero in float, also give no
// view.
TEST_P(ViewOfRange, IsTheSquareOfTheRange) {
  const ViewCase& c = GetParam();
  EXPECT_EQ(PlotViewFromRange(c.lo, c.hi), c.view);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewOfRange,
    ::testing::Values(
        ViewCase{"Ordinary", 0, 30, PlotView{0, 30, 30, -30}},
        ViewCase{"Reversed", 30, 0, PlotView{30, 0, -30, 30}},
        ViewCase{"SinglePrecisionEnds", -12.35, -0.65,
                 PlotView{-12.35f, -0.65f, static_cast<float>(-0.65 + 12.35),
                          static_cast<float>(-12.35 + 0.65)}},
        ViewCase{"EqualTen", 10, 10, PlotView{-40, 60, 100, -100}},
        ViewCase{"EqualThirty", 30, 30, PlotView{-20, 80, 100, -100}},
        ViewCase{"EqualNegative", -3, -3, PlotView{-8, 2, 10, -10}},
        ViewCase{"EqualZero", 0, 0, PlotView{-0.5f, 0.5f, 1, -1}},
        ViewCase{"EqualTenth", 0.1, 0.1, PlotView{0.1f - 0.5f, 0.6f, 1, -1}},
        ViewCase{"EqualTenThousand", 10000, 10000, PlotView{5000, 15000, 10000, -10000}},
        ViewCase{"EqualTooSmall", 0.05, 0.05, std::nullopt},
        ViewCase{"EqualTooLarge", 10001, 10001, std::nullopt},
        ViewCase{"EndBeyondFloat", 0, 1e39, std::nullopt},
        ViewCase{"WidthBeyondFloat", -3e38, 3e38, std::nullopt},
        ViewCase{"WidthRoundsToZero", 0, 1e-50, std::nullopt}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

// A reversed view reflects x across its range: with Left 30 and Width -30, SurfaceX(10) is 20.
// ViewX undoes SurfaceX, and the ordinary view leaves x as it is.
TEST(PlotView, ReversedViewReflectsX) {
  const PlotView v{30, 0, -30, 30};
  EXPECT_EQ(v.SurfaceScale(), (MapScale{0, 0, 30, 30}));
  EXPECT_EQ(v.SurfaceX(10), 20);
  EXPECT_EQ(v.ViewX(v.SurfaceX(7.5)), 7.5);
  const PlotView ordinary{0, 30, 30, -30};
  EXPECT_EQ(ordinary.SurfaceX(10), 10);
}

// The dots' blue and the plot's white, as red, green and blue.
constexpr QRgb Blue = qRgb(0, 0, 255) & 0xffffffu;
constexpr QRgb White = qRgb(255, 255, 255) & 0xffffffu;

// A plot of 300 pixels: with the range 0 to 30 a unit is exactly 10 pixels.
class Scatter : public ::testing::Test {
 protected:
  MapSurface plot{QSize(300, 300)};
  // Reads the pixel under a point given in plot units, with alpha dropped so it compares with Blue
  // and White.
  QRgb At(double x, double y) const {
    const QPointF p = plot.ToPixel(x, y);
    return plot.Canvas().pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xffffffu;
  }
  int CountBlue() const {
    int n = 0;
    for (int y = 0; y < plot.Canvas().height(); ++y)
      for (int x = 0; x < plot.Canvas().width(); ++x)
        if ((plot.Canvas().pixel(x, y) & 0xffffffu) == Blue) ++n;
    return n;
  }
  // The list text defaults to "P", MakePairs' only parameter. ColFirstParam is passed as the
  // column used when the text matches no name.
  ScatterDrawing Draw(const testing::PlotData& d, const char* lo, const char* hi,
                      const char* list = "P") {
    return DrawScatterPlot(plot, d.Ref, d.Run, {list, lo, hi, ColFirstParam});
  }
};

// The dot radius is 3 pixels, so the point 2.5 pixels from a centre is blue and the one 3.5 pixels
// away is white. Two full pairs on a rising line give an r of exactly 1.
TEST_F(Scatter, DrawsEveryStationAndR) {
  const auto d = MakePairs({{10, 10}, {20, 25}, {MissingValue, 5}, {5, MissingValue}});
  const ScatterDrawing s = Draw(d, "0", "30");
  ASSERT_TRUE(s.View.has_value());
  EXPECT_EQ(plot.Scale(), (MapScale{0, 30, 30, -30}));
  EXPECT_EQ(At(10, 10), Blue);
  EXPECT_EQ(At(20, 25), Blue);
  // Radius 0.3 units = 3 pixels: 3.5 pixels away is background.
  EXPECT_EQ(At(10.35, 10), White);
  EXPECT_EQ(At(10.25, 10), Blue);
  // Stations at -9999 are drawn off the view and take no part in R.
  EXPECT_EQ(RText(s.R), "1");
}

// The second range, 100 to 130, puts both dots off the plot, so finding no blue shows the first
// drawing was cleared.
TEST_F(Scatter, ClearsThePreviousDrawing) {
  const auto d = MakePairs({{10, 10}, {20, 25}});
  Draw(d, "0", "30");
  Draw(d, "100", "130");
  EXPECT_EQ(CountBlue(), 0);
}

// Swapping the ends flips the image on both axes and leaves r unchanged.
TEST_F(Scatter, ReversedRangeMirrorsBothAxes) {
  const auto d = MakePairs({{10, 10}, {20, 25}, {3, 28}});
  const ScatterDrawing ordinary = Draw(d, "0", "30");
  const QImage normalImage = plot.Canvas();
  const ScatterDrawing reversed = Draw(d, "30", "0");
  ASSERT_TRUE(reversed.View.has_value());
  EXPECT_LT(reversed.View->Width, 0);
  EXPECT_EQ(plot.Canvas(), normalImage.mirrored(true, true));
  EXPECT_EQ(reversed.R, ordinary.R);
}

// Station A's Prec pair, estimate 10 and observed 20, lands at (10, 20) once "Prec" selects column
// 7.
TEST_F(Scatter, SearchesTheColumnFromTheListText) {
  const auto d = testing::MakePlotData({"Tmean", "Prec"}, {{"A", 0, 0, {1, 10}, {2, 20}},
                                                           {"B", 0, 0, {2, 20}, {3, 10}}});
  EXPECT_EQ(Draw(d, "0", "30", "Prec").SelectedCol, 7);
  EXPECT_EQ(At(10, 20), Blue);
  EXPECT_EQ(Draw(d, "0", "30", "nothing").SelectedCol, ColFirstParam);
}

// "abc" reads as 0, " 1 0" as 10 and "3e1x" as 30.
TEST_F(Scatter, LenientRangeTexts) {
  const auto d = MakePairs({{10, 10}, {20, 25}});
  EXPECT_EQ(Draw(d, "abc", "30").View, (PlotView{0, 30, 30, -30}));
  EXPECT_EQ(Draw(d, " 1 0", "3e1x").View, (PlotView{10, 30, 20, -20}));
  // Equal ends: a square around the number, the dots still drawn.
  const ScatterDrawing equal = Draw(d, "10", "10");
  EXPECT_EQ(equal.View, (PlotView{-40, 60, 100, -100}));
  EXPECT_EQ(At(10, 10), Blue);
  EXPECT_TRUE(equal.R.has_value());
}

// The 1e39 estimate ends the drawing at that dot, so (10, 10) stays and (20, 25) after it is never
// drawn. For each refused range, the scale from the earlier drawing remains and the earlier dots
// are gone too.
TEST_F(Scatter, FaultsEndTheDrawingQuietly) {
  // A value beyond the float range: the dots before it stay, R is not formed.
  const auto d = MakePairs({{10, 10}, {1e39, 20}, {20, 25}});
  const ScatterDrawing s = Draw(d, "0", "30");
  EXPECT_EQ(At(10, 10), Blue);
  EXPECT_EQ(At(20, 25), White);
  EXPECT_FALSE(s.R.has_value());

  // A refused view keeps the previous scale and draws no dot.
  const auto ok = MakePairs({{10, 10}, {20, 25}});
  for (const char* hi : {"1e39", "1e400", "0.05"}) {
    const char* lo = std::string_view(hi) == "0.05" ? "0.05" : "0";
    const ScatterDrawing refused = Draw(ok, lo, hi);
    EXPECT_FALSE(refused.View.has_value()) << hi;
    EXPECT_FALSE(refused.R.has_value()) << hi;
    EXPECT_EQ(plot.Scale(), (MapScale{0, 30, 30, -30})) << hi;
    EXPECT_EQ(CountBlue(), 0) << hi;
  }
}

// Both ±1e38 and 1e-40 still form a view and finish. ±3.4e38 is refused, because its width of
// 6.8e38 lies beyond float.
TEST_F(Scatter, ExtremeViewsFinish) {
  const auto d = MakePairs({{10, 10}, {20, 25}, {-3e38, 3e38}});
  // A view far smaller than a pixel puts every dot millions of views away.
  EXPECT_TRUE(Draw(d, "0", "1e-40").R.has_value());
  EXPECT_FALSE(Draw(d, "-3.4e38", "3.4e38").View.has_value());
  EXPECT_EQ(Draw(d, "-1e38", "1e38").View, (PlotView{-1e38f, 1e38f, 2e38f, -2e38f}));
}

// With ColCount at 5 the view is still formed, but no dot is drawn and there is no r.
TEST_F(Scatter, ColumnThatCannotBeReadDrawsNothing) {
  auto d = MakePairs({{10, 10}});
  d.Ref.ColCount = 5;  // no parameter columns
  const ScatterDrawing s = Draw(d, "0", "30");
  EXPECT_TRUE(s.View.has_value());
  EXPECT_FALSE(s.R.has_value());
  EXPECT_EQ(CountBlue(), 0);
}

}  // namespace
}  // namespace kes
