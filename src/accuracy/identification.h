#pragma once
// Which stations of the accuracy plot lie under the pointer, and the text
// that names one of them.

#include <QRgb>
#include <string>
#include <vector>

#include "model/datasets.h"

namespace kes {

class MapSurface;

constexpr QRgb IdentifyMarkColor = qRgb(255, 0, 0);

constexpr float IdentifyHalfSizeDivisor = 80.0f;
constexpr double MainMapMarkRadius = 0.4;      // degrees, above the 0.25 station dot
constexpr double MagnifierMarkDivisor = 16.0;  // of SearchRadius, above its /20 dot

// The stations, in station order, whose (estimate, observed) pair lies
// strictly inside the square of half-size plotWidth / 80 around (x, y), every
// test in 32-bit floats. A reversed plot (negative width) finds none. A value
// that a 32-bit float cannot hold is never under the pointer.
std::vector<int> StationsUnderPointer(const ReferenceDataset& ref, const RunResult& run, int col,
                                      float plotWidth, float x, float y);

// "<name>, <column>=<observed rounded to 2 decimals>".
std::string IdentificationTooltip(const ReferenceDataset& ref, int station, int col);

// A red disc on both maps for every station given, in order: radius 0.4
// degrees on the main map, and SearchRadius / 16 on the magnifier, with the
// radius read leniently. A magnifier radius that cannot be drawn (negative,
// not finite, beyond the float range) leaves out that mark only, and so does
// a missing magnifier. False when the main map refuses a mark; the marking
// stops there.
bool MarkIdentifiedStations(MapSurface& mainMap, MapSurface* magnifier, const ReferenceDataset& ref,
                            const std::vector<int>& stations, double searchRadius);

}  // namespace kes
