#include "map/base_map.h"

#include <algorithm>

#include "model/numbers.h"
#include "outline/world_outline.h"

namespace kes {

namespace {
int LastIndex(const std::vector<float>& v) { return v.empty() ? 0 : static_cast<int>(v.size() - 1); }
}  // namespace

std::optional<MapScale> ExtentScale(const ExtentTexts& extent) {
  const auto north = LeadingNumber(extent.North);
  const auto west = LeadingNumber(extent.West);
  const auto south = LeadingNumber(extent.South);
  const auto east = LeadingNumber(extent.East);
  if (!north || !west || !south || !east) return std::nullopt;
  const auto top = ToFloat(*north);
  const auto left = ToFloat(*west);
  const auto height = ToFloat(*south - *north);
  const auto width = ToFloat(*east - *west);
  if (!top || !left || !height || !width) return std::nullopt;
  const MapScale scale{*left, *top, *width, *height};
  if (!scale.IsUsable()) return std::nullopt;
  return scale;
}

bool SetExtentScale(MapSurface& surface, const ExtentTexts& extent) {
  const auto scale = ExtentScale(extent);
  return scale && surface.SetScale(*scale);
}

bool DrawWorldOutline(MapSurface& surface) {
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

bool DrawBaseMap(MapSurface& surface, const ExtentTexts& extent, const ReferenceDataset& ref) {
  if (!SetExtentScale(surface, extent)) return false;
  if (!surface.Wipe()) return false;
  surface.Commit();
  if (!DrawMapBackground(surface)) return false;
  // Tables keep index 0 unused; a short table draws what it has.
  const int stations = std::min(static_cast<int>(ref.RefCount),
                                std::min(LastIndex(ref.RefLon), LastIndex(ref.RefLat)));
  for (int i = 1; i <= stations; ++i) {
    if (!surface.Circle(ref.RefLon[i], ref.RefLat[i], MapDotRadius, StationColor, StationColor)) {
      return false;
    }
  }
  surface.Commit();
  return true;
}

bool DrawTargets(MapSurface& surface, const ExtentTexts& extent, const TargetDataset& targets) {
  surface.Clear();
  if (!SetExtentScale(surface, extent)) return false;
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
