#pragma once
// The main map's box in degrees, fitted to the reference stations.

#include <string>

#include "model/datasets.h"

namespace kes {

struct MapExtent {
  float MinLon = -180.0f;  // west edge
  float MaxLon = 180.0f;   // east edge
  float MinLat = -90.0f;   // south edge
  float MaxLat = 90.0f;    // north edge

  // The texts of the four edge boxes: frmMain.Text1(0), Text1(1), Text2(0), Text2(1).
  std::string SouthText() const;
  std::string NorthText() const;
  std::string WestText() const;
  std::string EastText() const;

  // True when the box cannot be drawn: no width, no height, or an edge
  // beyond the 32-bit range.
  bool IsDegenerate() const;

  friend bool operator==(const MapExtent&, const MapExtent&) = default;
};

// The whole world, as the map starts.
MapExtent WorldMapExtent();

// The stations' bounding box with each edge moved outward to a multiple of
// 5 degrees; an edge on an odd multiple of 5 moves one more step out (the
// halfway value rounds to even). The result may be degenerate: check it.
MapExtent SetMapExtent(const ReferenceDataset& reference);

}  // namespace kes
