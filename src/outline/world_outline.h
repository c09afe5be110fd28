#pragma once
// The built-in world outline: 7,961 straight segments in twelve consecutive
// blocks, in longitude/latitude degrees.

#include <span>

namespace kes {

class MapSurface;

struct OutlineSegment {
  float Lon1;
  float Lat1;
  float Lon2;
  float Lat2;
};

constexpr int OutlineBlockCount = 12;

// The segments of one block (1 to 12), in table order.
std::span<const OutlineSegment> OutlineBlock(int block);

// Each routine draws its block on the given surface, one line per segment in
// table order, in the outline colour. A failed line ends the routine there;
// the segments before it stay drawn and the failure is returned.
bool DrawOutlineAntarctica(MapSurface& surface);            // block 1
bool DrawOutlineAmericasEast(MapSurface& surface);          // block 2
bool DrawOutlineAmericasNorthWest(MapSurface& surface);     // block 3
bool DrawOutlineAmericasLakesIslands(MapSurface& surface);  // block 4
bool DrawOutlineArcticCanada(MapSurface& surface);          // block 5
bool DrawOutlineAfricaSouthAsia(MapSurface& surface);       // block 6
bool DrawOutlineEastAsiaSiberia(MapSurface& surface);       // block 7
bool DrawOutlineEurope(MapSurface& surface);                // block 8
bool DrawOutlineEurasiaLakesIslands(MapSurface& surface);   // block 9
bool DrawOutlineEurasiaIslands(MapSurface& surface);        // block 10
bool DrawOutlineAustralasia(MapSurface& surface);           // block 11
bool DrawOutlineAsiaPacificIslands(MapSurface& surface);    // block 12

}  // namespace kes
