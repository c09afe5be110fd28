#include "model/map_extent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/numbers.h"

namespace kes {
namespace {

constexpr double ExtentStep = 5.0;

// 5 x round(edge / 5 + offset), halfway to even, as a 32-bit edge; an edge
// pushed beyond the float range becomes infinite (and so degenerate).
float MoveEdge(float edge, double offset) {
  const double moved = ExtentStep * RoundHalfEven(static_cast<double>(edge) / ExtentStep + offset);
  if (const std::optional<float> narrowed = ToFloat(moved)) return *narrowed;
  return moved < 0 ? -std::numeric_limits<float>::infinity()
                   : std::numeric_limits<float>::infinity();
}

}  // namespace

std::string MapExtent::SouthText() const { return NumberText(MinLat); }
std::string MapExtent::NorthText() const { return NumberText(MaxLat); }
std::string MapExtent::WestText() const { return NumberText(MinLon); }
std::string MapExtent::EastText() const { return NumberText(MaxLon); }

bool MapExtent::IsDegenerate() const {
  if (!std::isfinite(MinLon) || !std::isfinite(MaxLon) || !std::isfinite(MinLat) ||
      !std::isfinite(MaxLat))
    return true;
  return !(MaxLon > MinLon) || !(MaxLat > MinLat);
}

MapExtent WorldMapExtent() { return MapExtent{}; }

MapExtent SetMapExtent(const ReferenceDataset& reference) {
  // The world box turned inside out: stations outside it widen the extent.
  MapExtent e{180.0f, -180.0f, 90.0f, -90.0f};
  const int count = std::min<int>(reference.RefCount, static_cast<int>(reference.RefLon.size()) - 1);
  for (int r = 1; r <= count; ++r) {
    const float lon = reference.RefLon[r];
    const float lat = reference.RefLat[r];
    if (lon > e.MaxLon) e.MaxLon = lon;
    if (lat > e.MaxLat) e.MaxLat = lat;
    if (lon < e.MinLon) e.MinLon = lon;
    if (lat < e.MinLat) e.MinLat = lat;
  }
  e.MinLat = MoveEdge(e.MinLat, -0.5);
  e.MinLon = MoveEdge(e.MinLon, -0.5);
  e.MaxLat = MoveEdge(e.MaxLat, 0.5);
  e.MaxLon = MoveEdge(e.MaxLon, 0.5);
  return e;
}

}  // namespace kes
