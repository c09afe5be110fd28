#pragma once
// The magnifier's view: its scale around a clicked point, the footprint box
// that marks the same square on the main map, and the drawing of the view.

#include <QRgb>
#include <optional>

#include "map/base_map.h"
#include "map/map_scale.h"
#include "model/datasets.h"

namespace kes {

// Half-width of the view and of the footprint box, in multiples of the radius.
constexpr float MagnifierZoom = 1.2f;
// The magnifier's dots have radius SearchRadius / MagnifierDotDivisor.
constexpr double MagnifierDotDivisor = 20.0;

// The map's own colours (stations, target fill, footprint) are in base_map.h.
constexpr QRgb MagnifierTargetOutline = qRgb(255, 0, 0);

inline double MagnifierDotRadius(double radius) { return radius / MagnifierDotDivisor; }

// The view centred on (x, y): the products of the 32-bit zoom and the 64-bit
// radius, stored as floats. Empty when the radius is not a positive finite
// number or when any of the four floats would be zero or not finite: such a
// view cannot be drawn, and a click asking for it is ignored.
std::optional<MapScale> MagnifierScale(float x, float y, float zoom, double radius);

// The grey footprint box around (x, y) on the main map, committed into its
// background so that clears and target redraws keep it.
bool DrawFootprint(MapSurface& main, float x, float y, double radius);

// What the view shows besides the outline: null for a dataset not loaded.
struct MagnifierSites {
  const ReferenceDataset* Stations = nullptr;
  const TargetDataset* Targets = nullptr;
};

// The whole view in the given scale: white, the world outline, the stations
// and the targets at the magnifier's dot size, committed. False when the
// surface refuses the scale or a drawing call; the view is then not committed.
bool DrawMagnifierView(MapSurface& magnifier, const MapScale& view, double radius,
                       const MagnifierSites& sites);

}  // namespace kes
