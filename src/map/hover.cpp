#include "map/hover.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "model/numbers.h"

namespace kes {

namespace {

constexpr double MagnifierHoverDivisor = 20.0;

// Stations and targets are numbered from 1; a count larger than its table is
// never trusted beyond the table's end.
int LastIndex(std::int16_t count, std::size_t lonSize, std::size_t latSize) {
  const std::size_t rows = std::min(lonSize, latSize);
  if (count <= 0 || rows == 0) return 0;
  return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), rows - 1));
}

}  // namespace

HoverSquare HoverSquare::OnMap(float x, float y) {
  HoverSquare s;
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

float MagnifierHoverHalfSize(std::string_view radiusText) {
  std::optional<double> radius = StrictNumber(radiusText);
  if (!radius) radius = LeadingNumber(radiusText);
  if (!radius) return 0.0f;
  return ToFloat(*radius / MagnifierHoverDivisor).value_or(0.0f);
}

int StationUnder(const ReferenceDataset& ref, const HoverSquare& square) {
  const int last = LastIndex(ref.RefCount, ref.RefLon.size(), ref.RefLat.size());
  int named = 0;
  for (int i = 1; i <= last; ++i) {
    if (square.Contains(ref.RefLon[i], ref.RefLat[i])) named = i;
  }
  return named;
}

std::vector<int> TargetsUnder(const TargetDataset& targets, const HoverSquare& square) {
  const int last =
      LastIndex(targets.TargetCount, targets.TargetLon.size(), targets.TargetLat.size());
  std::vector<int> hovered;
  for (int i = 1; i <= last; ++i) {
    if (square.Contains(targets.TargetLon[i], targets.TargetLat[i])) hovered.push_back(i);
  }
  return hovered;
}

}  // namespace kes
