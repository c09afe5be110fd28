/*
 * Draws the main map in layers on a MapSurface. DrawBaseMap sets the scale, wipes and commits;
 * DrawMapBackground clears to white, draws the world outline through OutlineLines and commits;
 * then the station dots are committed on top. Later Clear calls therefore restore outline and
 * stations. DrawTargets starts from Clear and leaves its dots uncommitted, so the next Clear
 * removes them.
 */
#include "map/base_map.h"

#include <algorithm>

#include "outline/world_outline.h"

namespace kes {

namespace {
// The highest index a table holds, 0 when it is empty: a size of 5 gives 4.
int LastIndex(const std::vector<float>& v) { return v.empty() ? 0 : static_cast<int>(v.size() - 1); }
}  // namespace

bool OutlineLines::Line(double x1, double y1, double x2, double y2, QRgb color) {
  // Forwards each segment, so a refusal by the surface stops the outline.
  return surface_.Line(x1, y1, x2, y2, color);
}

bool DrawWorldOutline(MapSurface& map) {
  OutlineLines surface(map);
  // Block order matters: chains run on across block boundaries.
  return DrawOutlineAntarctica(surface) && DrawOutlineAmericasEast(surface) &&
         DrawOutlineAmericasNorthWest(surface) && DrawOutlineAmericasLakesIslands(surface) &&
         DrawOutlineArcticCanada(surface) && DrawOutlineAfricaSouthAsia(surface) &&
         DrawOutlineEastAsiaSiberia(surface) && DrawOutlineEurope(surface) &&
         DrawOutlineEurasiaLakesIslands(surface) && DrawOutlineEurasiaIslands(surface) &&
         DrawOutlineAustralasia(surface) && DrawOutlineAsiaPacificIslands(surface);
}

bool DrawMapBackground(MapSurface& surface) {
  surface.SetBackColor(MapWhite);
  surface.Clear();
  if (!DrawWorldOutline(surface)) return false;
  surface.Commit();
  return true;
}

bool DrawBaseMap(MapSurface& surface, const MapScale& extent, const ReferenceDataset& ref) {
  if (!surface.SetScale(extent)) return false;
  // Wiping and committing first makes white the background, so DrawMapBackground's Clear starts
  // from white rather than the previous map.
  if (!surface.Wipe()) return false;
  surface.Commit();
  if (!DrawMapBackground(surface)) return false;
  // Tables keep index 0 unused; a short table draws what it has.
  const int stations = std::min(static_cast<int>(ref.RefCount),
                                std::min(LastIndex(ref.RefLon), LastIndex(ref.RefLat)));
  // For example, RefCount 10 with 8-entry tables draws stations 1 to 7.
  for (int i = 1; i <= stations; ++i) {
    if (!surface.Circle(ref.RefLon[i], ref.RefLat[i], MapDotRadius, StationColor, StationColor)) {
      return false;
    }
  }
  surface.Commit();
  return true;
}

bool DrawTargets(MapSurface& surface, const MapScale& extent, const TargetDataset& targets) {
  // Clear restores the committed base map, which removes the previous targets.
  surface.Clear();
  if (!surface.SetScale(extent)) return false;
  const int count = std::min(static_cast<int>(targets.TargetCount),
                             std::min(LastIndex(targets.TargetLon), LastIndex(targets.TargetLat)));
  for (int i = 1; i <= count; ++i) {
    if (!surface.Circle(targets.TargetLon[i], targets.TargetLat[i], MapDotRadius,
                        TargetOutlineColor, TargetFillColor)) {
      return false;
    }
  }
  return true;
}

}  // namespace kes
