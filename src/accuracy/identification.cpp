/*
 * Finds the stations whose plot dot lies under the pointer, names one of them for a tooltip, and
 * marks the found stations on the main map and, when there is one, on the magnifier.
 * MarkIdentifiedStations takes the station list that StationsUnderPointer returns.
 */
#include "accuracy/identification.h"

#include "accuracy/column_search.h"
#include "map/map_surface.h"
#include "model/numbers.h"

namespace kes {

std::vector<int> StationsUnderPointer(const ReferenceDataset& ref, const RunResult& run, int col,
                                      float plotWidth, float x, float y) {
  std::vector<int> found;
  if (!IsReadableColumn(ref, run, col)) return found;
  // Example: a plot 80 units wide gives h = 1, so a pointer at (10, 20) catches estimates strictly
  // between 9 and 11 whose observations lie strictly between 19 and 21.
  const float h = plotWidth / IdentifyHalfSizeDivisor;
  const float left = x - h, right = x + h, bottom = y - h, top = y + h;
  const int count = ref.RefCount;
  for (int i = 1; i <= count; ++i) {
    const auto e = ToFloat(run.RefEstimate.at(i, col));
    // Written as a negated conjunction, so a NaN estimate fails the test and is skipped, and so is
    // every estimate when left exceeds right.
    if (!e || !(left < *e && right > *e)) continue;
    const auto o = ToFloat(ref.RefValue.at(i, col));
    if (!o || !(bottom < *o && top > *o)) continue;
    found.push_back(i);
  }
  return found;
}

std::string IdentificationTooltip(const ReferenceDataset& ref, int station, int col) {
  // An index outside the list gives an empty text instead of throwing.
  const auto at = [](const std::vector<std::string>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)]
                                                             : std::string();
  };
  return at(ref.RefName, station) + ", " + at(ref.ColName, col) + "=" +
         NumberText(RoundToDecimals(ref.RefValue.at(station, col), 2));
}

bool MarkIdentifiedStations(MapSurface& mainMap, MapSurface* magnifier, const ReferenceDataset& ref,
                            const std::vector<int>& stations, double searchRadius) {
  for (int i : stations) {
    // A station without coordinates is skipped and does not count as a refusal.
    if (i < 1 || static_cast<std::size_t>(i) >= ref.RefLon.size() ||
        static_cast<std::size_t>(i) >= ref.RefLat.size()) {
      continue;
    }
    const double lon = ref.RefLon[static_cast<std::size_t>(i)];
    const double lat = ref.RefLat[static_cast<std::size_t>(i)];
    if (!mainMap.Circle(lon, lat, MainMapMarkRadius, IdentifyMarkColor, IdentifyMarkColor)) {
      return false;
    }
    if (!magnifier) continue;
    // Example: searchRadius 8 gives a mark radius of 0.5.
    const auto r = ToFloat(searchRadius / MagnifierMarkDivisor);
    if (!r || *r < 0.0f) continue;
    // The magnifier's answer is ignored; only the main map can stop the marking.
    magnifier->Circle(lon, lat, *r, IdentifyMarkColor, IdentifyMarkColor);
  }
  return true;
}

}  // namespace kes
