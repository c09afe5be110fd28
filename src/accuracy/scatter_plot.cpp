/*
 * Builds the accuracy plot's view from the two range numbers and draws the scatter on a
 * MapSurface. PlotViewFromRange forms the view, PlotView maps a reversed view onto the
 * positive-width scale the surface takes, and DrawScatterPlot runs column search, view, dots and R
 * in that order, stopping at the first refusal.
 */
#include "accuracy/scatter_plot.h"

#include <cmath>

#include "accuracy/column_search.h"
#include "accuracy/correlation.h"
#include "model/numbers.h"

namespace kes {

MapScale PlotView::SurfaceScale() const {
  if (Width >= 0.0f) return {Left, Top, Width, Height};
  // Example: Left 10 with Width -5 (a range typed from 10 down to 5) becomes a scale starting at 5
  // with width 5.
  return {Left + Width, Top, -Width, Height};
}

double PlotView::SurfaceX(double x) const {
  if (Width >= 0.0f) return x;
  // Reflects x about the middle of the span: with Left 10 and Width -5, x = 9 maps to 10 + 5 - 9 =
  // 6.
  return static_cast<double>(Left) + static_cast<double>(Left + Width) - x;
}

// The reflection is its own inverse, so one formula serves both directions.
double PlotView::ViewX(double surfaceX) const { return SurfaceX(surfaceX); }

std::optional<PlotView> PlotViewFromRange(double lo, double hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
  if (hi != lo) {
    const auto left = ToFloat(lo);
    const auto top = ToFloat(hi);
    const auto width = ToFloat(hi - lo);
    const auto height = ToFloat(lo - hi);
    if (!left || !top || !width || !height || *width == 0.0f || *height == 0.0f) return std::nullopt;
    return PlotView{*left, *top, *width, *height};
  }
  // Equal ends give no extent: a square around the one number instead.
  double side = 1.0;
  if (lo != 0.0) {
    // Example: lo = 37 gives log10 of 1.568, plus 0.5 is 2.068, rounded to 2, so the side is 100
    // and the view runs from -13 to 87.
    const auto s = ToInt16(std::pow(10.0, RoundHalfEven(std::log10(std::fabs(lo)) + 0.5)));
    if (!s || *s <= 0) return std::nullopt;
    side = *s;
  }
  const auto left = ToFloat(lo - side / 2.0);
  const auto top = ToFloat(lo + side / 2.0);
  if (!left || !top) return std::nullopt;
  return PlotView{*left, *top, static_cast<float>(side), static_cast<float>(-side)};
}

ScatterDrawing DrawScatterPlot(MapSurface& plot, const ReferenceDataset& ref, const RunResult& run,
                               const ScatterInput& input) {
  ScatterDrawing out;
  plot.Clear();
  out.SelectedCol = SearchColumn(ref, input.ListText, input.SelectedCol);

  const auto lo = LeadingNumber(input.LowText);
  const auto hi = LeadingNumber(input.HighText);
  if (!lo || !hi) return out;
  const auto view = PlotViewFromRange(*lo, *hi);
  // A view the surface refuses is not stored, so View stays empty.
  if (!view || !plot.SetScale(view->SurfaceScale())) return out;
  out.View = view;

  const int col = out.SelectedCol;
  if (!IsReadableColumn(ref, run, col)) return out;
  // The dots grow with the view: a view 40 units wide gives radius 0.4.
  const double radius = std::fabs(plot.Scale().Width) / ScatterDotDivisor;
  for (int i = 1; i <= ref.RefCount; ++i) {
    const auto x = ToFloat(run.RefEstimate.at(i, col));
    const auto y = ToFloat(ref.RefValue.at(i, col));
    if (!x || !y) return out;
    if (!plot.Circle(view->SurfaceX(*x), *y, radius, ScatterDotColor, ScatterDotColor)) return out;
  }
  // R is computed only after every dot was accepted.
  out.R = PearsonR(ref, run, col);
  out.ReachedR = true;
  return out;
}

}  // namespace kes
