/*
 * Computes the magnifier's scale around a clicked point, draws that view, and draws its grey
 * footprint on the main map. MagnifierScale gives the view that DrawMagnifierView draws into.
 * DrawFootprint marks the same square on the main map, 1.2 radii each way, and commits it. Sizes
 * are formed in double from the float position and zoom and the double radius, then narrowed with
 * ToFloat. A size ToFloat leaves empty rejects the whole view or box.
 */
#include "map/magnifier.h"

#include <cmath>

#include "map/hover.h"
#include "map/map_surface.h"
#include "model/numbers.h"

namespace kes {

std::optional<MapScale> MagnifierScale(float x, float y, float zoom, double radius) {
  if (!std::isfinite(radius) || radius <= 0.0) return std::nullopt;
  const double z = zoom;
  // With zoom 1.2 and radius 5 at (10, 50), this gives about left 4, top 56, width 12 and height
  // -12.
  const auto left = ToFloat(x - z * radius);
  const auto top = ToFloat(y + z * radius);
  const auto width = ToFloat(static_cast<double>(zoom + zoom) * radius);
  // zoom * -2.0f is formed in float before widening, as zoom + zoom is.
  const auto height = ToFloat(static_cast<double>(zoom * -2.0f) * radius);
  if (!left || !top || !width || !height) return std::nullopt;
  const MapScale view{*left, *top, *width, *height};
  // The height must be negative so that y grows upward, as on the main map.
  if (!view.IsUsable() || view.Height >= 0.0f) return std::nullopt;
  return view;
}

bool DrawFootprint(MapSurface& main, float x, float y, double radius) {
  // The half-width is formed with a 64-bit 1.2, unlike the view's float
  // zoom; the corners are map positions and so 32-bit degrees.
  const double half = 1.2 * radius;
  const auto left = ToFloat(x - half);
  const auto bottom = ToFloat(y - half);
  const auto right = ToFloat(x + half);
  const auto top = ToFloat(y + half);
  if (!left || !bottom || !right || !top) return false;
  if (!main.Box(*left, *bottom, *right, *top, FootprintColor)) return false;
  // Committing puts the box into the main map's background, so later Clear calls keep it.
  main.Commit();
  return true;
}

bool DrawMagnifierView(MapSurface& magnifier, const MapScale& view, double radius,
                       const MagnifierSites& sites) {
  // The scale comes first, so a refused view draws nothing and the previous view stays.
  if (!magnifier.SetScale(view)) return false;
  magnifier.SetBackColor(MapWhite);
  magnifier.Clear();
  // Clear brings the previous view back; it must not show through.
  if (!magnifier.Wipe()) return false;
  if (!DrawWorldOutline(magnifier)) return false;
  // Dots shrink with the radius: radius 5 gives 0.25, the main map's dot size.
  const double dot = MagnifierDotRadius(radius);
  if (const ReferenceDataset* ref = sites.Stations) {
    const int last = StationRows(*ref);
    for (int i = 1; i <= last; ++i) {
      if (!magnifier.Circle(ref->RefLon[i], ref->RefLat[i], dot, StationColor, StationColor))
        return false;
    }
  }
  if (const TargetDataset* t = sites.Targets) {
    const int last = TargetRows(*t);
    for (int i = 1; i <= last; ++i) {
      if (!magnifier.Circle(t->TargetLon[i], t->TargetLat[i], dot, MagnifierTargetOutline,
                            TargetFillColor))
        return false;
    }
  }
  magnifier.Commit();
  return true;
}

}  // namespace kes
