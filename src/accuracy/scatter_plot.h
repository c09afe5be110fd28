#pragma once
// The accuracy window's scatter plot: one blue dot per station at (estimated,
// observed) in a square view whose two axes share the range of the range
// boxes, and Pearson's R of the column drawn.

#include <QRgb>
#include <cstdint>
#include <optional>
#include <string_view>

#include "map/map_surface.h"
#include "model/datasets.h"

namespace kes {

constexpr QRgb ScatterDotColor = qRgb(0, 0, 255);
constexpr float ScatterDotDivisor = 100.0f;  // dot radius: the view's width / 100

// The plot's view in its own units. Left lo, top hi, width hi - lo, height
// lo - hi: y grows upward, and a range typed in reverse (hi below lo) has a
// negative width and a positive height, which mirrors the plot on both axes.
struct PlotView {
  float Left = 0.0f;
  float Top = 1.0f;
  float Width = 1.0f;
  float Height = -1.0f;

  // The surfaces take only a positive width, so a reversed view is drawn in
  // the mirrored scale with every x reflected; SurfaceX and ViewX convert
  // between the two (the identity for an ordinary view).
  MapScale SurfaceScale() const;
  double SurfaceX(double x) const;
  double ViewX(double surfaceX) const;

  friend bool operator==(const PlotView&, const PlotView&) = default;
};

// The view of the range boxes' numbers. When both are the same number v the
// view is a square of side s centred on v, y upward, where s is 10 raised to
// log10|v| + 0.5 rounded half to even, as a 16-bit integer (1 when v is 0).
// Empty when the view cannot be formed: an end beyond the float range, a
// width that rounds to 0, or equal ends with no usable side (|v| below 0.1
// or above 10000).
std::optional<PlotView> PlotViewFromRange(double lo, double hi);

struct ScatterInput {
  std::string_view ListText;  // the parameter list's text, for the column search
  std::string_view LowText;   // frmCorrel.Text1(0)
  std::string_view HighText;  // frmCorrel.Text1(1)
  std::int16_t SelectedCol = ColFirstParam;
};

struct ScatterDrawing {
  std::int16_t SelectedCol = ColFirstParam;  // as the column search left it
  std::optional<PlotView> View;              // empty when the view was refused
  std::optional<double> R;                   // empty when the drawing ended before R
  // False when the drawing ended before R (a refused view or dot), so that
  // nothing is known of R; true when R was computed, also when it is empty
  // (no pair, D = 0, sums beyond range).
  bool ReachedR = false;
};

// Clears the plot, searches the column, sets the view, draws every station's
// dot in station order (also those at MissingValue) and computes R. Any fault
// (a number beyond the float range, a refused view or dot, a column that
// cannot be read) ends the drawing at once, keeping what was drawn so far.
ScatterDrawing DrawScatterPlot(MapSurface& plot, const ReferenceDataset& ref, const RunResult& run,
                               const ScatterInput& input);

}  // namespace kes
