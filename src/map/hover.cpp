/*
 * Finds the sites under a hover square and draws the red marks of a hovered target on both maps.
 * Every site loop is bounded by LastIndex, which limits the stated count by the shorter coordinate
 * table. StationUnder keeps the last hit and TargetsUnder keeps all hits. DrawTargetHighlight
 * converts each size to float once and draws the main map's share before the magnifier's.
 */
#include "map/hover.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "map/base_map.h"
#include "map/magnifier.h"
#include "map/map_surface.h"
#include "model/numbers.h"

namespace kes {

namespace {

// Stations and targets are numbered from 1; a count larger than its table is
// never trusted beyond the table's end.
int LastIndex(std::int16_t count, std::size_t lonSize, std::size_t latSize) {
  // For example, count 10 with tables of 6 and 8 entries gives rows 6 and last index 5. A count of
  // 0 or below, or an empty table, gives 0, and the loops then run not at all.
  const std::size_t rows = std::min(lonSize, latSize);
  if (count <= 0 || rows == 0) return 0;
  return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), rows - 1));
}

}  // namespace

int StationRows(const ReferenceDataset& ref) {
  return LastIndex(ref.RefCount, ref.RefLon.size(), ref.RefLat.size());
}

int TargetRows(const TargetDataset& targets) {
  return LastIndex(targets.TargetCount, targets.TargetLon.size(), targets.TargetLat.size());
}

HoverSquare HoverSquare::OnMap(float x, float y) {
  HoverSquare s;
  // Widening first keeps 0.2 from being rounded to a float before the addition; only the sum is
  // rounded.
  s.Left = static_cast<float>(static_cast<double>(x) - MapHoverTolerance);
  s.Right = static_cast<float>(static_cast<double>(x) + MapHoverTolerance);
  s.Bottom = static_cast<float>(static_cast<double>(y) - MapHoverTolerance);
  s.Top = static_cast<float>(static_cast<double>(y) + MapHoverTolerance);
  return s;
}

HoverSquare HoverSquare::OnMagnifier(float x, float y, float h) {
  HoverSquare s;
  s.Left = x - h;
  s.Right = x + h;
  s.Bottom = y - h;
  s.Top = y + h;
  return s;
}

float MagnifierHoverHalfSize(double radius) {
  // The quotient as a float, or 0 when it cannot be one. Because the edges are strict, a square of
  // half-size 0 contains nothing.
  return ToFloat(radius / MagnifierDotDivisor).value_or(0.0f);
}

int StationUnder(const ReferenceDataset& ref, const HoverSquare& square) {
  const int last = StationRows(ref);
  int named = 0;
  for (int i = 1; i <= last; ++i) {
    // No break: a later hit overwrites an earlier one, so the last station in file order gives the
    // name.
    if (square.Contains(ref.RefLon[i], ref.RefLat[i])) named = i;
  }
  return named;
}

std::vector<int> TargetsUnder(const TargetDataset& targets, const HoverSquare& square) {
  const int last = TargetRows(targets);
  std::vector<int> hovered;
  for (int i = 1; i <= last; ++i) {
    if (square.Contains(targets.TargetLon[i], targets.TargetLat[i])) hovered.push_back(i);
  }
  return hovered;
}

namespace {

// One surface's share of a highlight. Sizes come as the floats they become;
// an empty size is one a float cannot hold.
bool DrawHighlightShapes(MapSurface& surface, float lon, float lat, std::optional<float> dot,
                         std::optional<float> lineEnd, std::optional<float> circle) {
  if (dot && *dot > 0.0f && !surface.Circle(lon, lat, *dot, HighlightColor, HighlightColor))
    return false;
  // The line runs east from the site to lon + radius. Unlike the dot and the circle, it is not
  // tested for a positive size.
  if (lineEnd && !surface.Line(lon, lat, *lineEnd, lat, HighlightColor)) return false;
  if (circle && *circle > 0.0f &&
      !surface.Circle(lon, lat, *circle, HighlightColor, std::nullopt))
    return false;
  return true;
}

}  // namespace

bool DrawTargetHighlight(MapSurface& main, MapSurface& magnifier, float lon, float lat,
                         double radius) {
  // Formed once and shared by both surfaces, because both maps are in degrees.
  const std::optional<float> lineEnd = ToFloat(static_cast<double>(lon) + radius);
  const std::optional<float> circle = ToFloat(radius);
  // The main map's dot is the fixed MapDotRadius. A refusal here leaves the magnifier untouched.
  if (!DrawHighlightShapes(main, lon, lat, static_cast<float>(MapDotRadius), lineEnd, circle))
    return false;
  return DrawHighlightShapes(magnifier, lon, lat, ToFloat(radius / MagnifierDotDivisor),
                             lineEnd, circle);
}

}  // namespace kes
