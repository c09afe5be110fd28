#pragma once
// The main map's drawing routines and the outline dispatch shared with the
// magnifier. Each returns false when a drawing call or the scale was refused:
// the routine stops there, what was drawn before stays, and nothing after it
// is drawn or committed.

#include <QRgb>

#include "map/map_surface.h"
#include "model/datasets.h"
#include "outline/world_outline.h"

namespace kes {

constexpr QRgb StationColor = qRgb(0, 255, 0);
constexpr QRgb TargetFillColor = qRgb(255, 255, 0);
constexpr QRgb TargetOutlineColor = qRgb(255, 100, 0);
constexpr QRgb HighlightColor = qRgb(255, 0, 0);
constexpr QRgb FootprintColor = qRgb(126, 126, 126);
constexpr double MapDotRadius = 0.25;

// A map surface as the outline's block routines draw on it.
class OutlineLines final : public LineSurface {
 public:
  explicit OutlineLines(MapSurface& surface) : surface_(surface) {}
  bool Line(double x1, double y1, double x2, double y2, QRgb color) override;

 private:
  MapSurface& surface_;
};

// Every segment of the world outline on the surface, in its current scale:
// the twelve block routines in block order.
bool DrawWorldOutline(MapSurface& surface);

// White background colour, Clear, the outline, Commit. Sets no scale.
bool DrawMapBackground(MapSurface& surface);

// The main map rebuilt: the extent's scale (SetExtentScale), white
// committed, the outline, one green dot per station, committed. `extent` is
// the scale the extent boxes give, read as the routine starts.
bool DrawBaseMap(MapSurface& surface, const MapScale& extent, const ReferenceDataset& ref);

// Clear, the extent's scale, then one yellow dot with an orange outline per
// target, not committed.
bool DrawTargets(MapSurface& surface, const MapScale& extent, const TargetDataset& targets);

}  // namespace kes
