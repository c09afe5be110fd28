#pragma once
// Which stations and targets lie under the pointer, and the red marks of a
// hovered target. Works on 32-bit degrees exactly as the maps store them.

#include <vector>

#include "model/datasets.h"

namespace kes {

class MapSurface;

// Half-size of the hover square on the main map, in degrees.
constexpr double MapHoverTolerance = 0.2;

// The square around the pointer inside which a site counts as hovered. Every
// edge is a 32-bit float and a site exactly on an edge is outside.
struct HoverSquare {
  float Left = 0;
  float Right = 0;
  float Bottom = 0;
  float Top = 0;

  // Main map: x -/+ MapHoverTolerance formed in double precision, then rounded.
  static HoverSquare OnMap(float x, float y);
  // Magnifier: x -/+ h formed from the two 32-bit values.
  static HoverSquare OnMagnifier(float x, float y, float h);

  bool Contains(float lon, float lat) const {
    // Longitude first, latitude only for sites that pass it.
    return Left < lon && Right > lon && Bottom < lat && Top > lat;
  }
};

// Half-size of the magnifier's hover square: the radius as the hover reads it
// (strictly), divided by 20, as a float. A half-size that a float cannot hold
// gives 0, which hovers nothing.
float MagnifierHoverHalfSize(double radius);

// The highest station (target) number whose coordinates the tables hold:
// the count, never beyond the tables' end.
int StationRows(const ReferenceDataset& ref);
int TargetRows(const TargetDataset& targets);

// The station that gives the name: the last in file order under the square,
// 0 for none.
int StationUnder(const ReferenceDataset& ref, const HoverSquare& square);

// Every target under the square, in file order; the last one gives the name.
std::vector<int> TargetsUnder(const TargetDataset& targets, const HoverSquare& square);

// The six red shapes of one hovered target: on the main map a dot of the map's
// dot size, the radius line pointing east and the search circle; then on the
// magnifier a dot of radius / 20 and the same line and circle. A shape whose
// size or end cannot be a finite float, or whose radius is not positive, is
// left out. False when the surface refuses a shape; nothing after it is drawn.
bool DrawTargetHighlight(MapSurface& main, MapSurface& magnifier, float lon, float lat,
                         double radius);

}  // namespace kes
