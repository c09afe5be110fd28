#pragma once
// The main map's drawing routines and the outline dispatch shared with the
// magnifier. Each returns false when a drawing call or the scale was refused:
// the routine stops there, what was drawn before stays, and nothing after it
// is drawn or committed.

#include <QRgb>
#include <string>

#include "map/map_surface.h"
#include "model/datasets.h"

namespace kes {

constexpr QRgb OutlineColor = qRgb(126, 126, 126);
constexpr QRgb StationColor = qRgb(0, 255, 0);
constexpr QRgb TargetFillColor = qRgb(255, 255, 0);
constexpr QRgb TargetOutlineColor = qRgb(255, 100, 0);
constexpr QRgb HighlightColor = qRgb(255, 0, 0);
constexpr QRgb FootprintColor = qRgb(126, 126, 126);
constexpr double MapDotRadius = 0.25;

// The texts of the four extent boxes of the main window, from which the main
// map reads its scale back.
struct ExtentTexts {
  std::string South;  // frmMain.Text1(0)
  std::string North;  // frmMain.Text1(1)
  std::string West;   // Text2(0)
  std::string East;   // Text2(1)
};

// The scale the extent texts describe (each read leniently): top the north
// edge, left the west edge, height south minus north, width east minus west.
// Empty when it is not a usable scale (zero size, out of range).
std::optional<MapScale> ExtentScale(const ExtentTexts& extent);

// Gives the surface the scale of the extent texts; false when refused.
bool SetExtentScale(MapSurface& surface, const ExtentTexts& extent);

// Every segment of the world outline on the surface, in its current scale:
// the twelve block routines in block order.
bool DrawWorldOutline(MapSurface& surface);

// White background colour, Clear, the outline, Commit. Sets no scale.
bool DrawMapBackground(MapSurface& surface);

// The main map rebuilt: scale from the extent, white committed, the outline,
// one green dot per station, committed.
bool DrawBaseMap(MapSurface& surface, const ExtentTexts& extent, const ReferenceDataset& ref);

// Clear, the scale from the extent, then one yellow dot with an orange
// outline per target, not committed.
bool DrawTargets(MapSurface& surface, const ExtentTexts& extent, const TargetDataset& targets);

}  // namespace kes
