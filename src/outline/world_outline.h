#pragma once
// The built-in world outline: 7,961 straight segments in twelve consecutive
// blocks, in longitude/latitude degrees.

#include <QRgb>
#include <span>

namespace kes {

// The grey of every outline segment, on both maps.
constexpr QRgb OutlineColor = qRgb(126, 126, 126);

// What the outline is drawn on: a surface that draws a one-pixel straight
// line between two points of its own scale, in degrees, and returns false
// when it refuses the line. Both map surfaces are such surfaces.
class LineSurface {
 public:
  virtual bool Line(double x1, double y1, double x2, double y2, QRgb color) = 0;

 protected:
  ~LineSurface() = default;
};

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
bool DrawOutlineAntarctica(LineSurface& surface);            // block 1
bool DrawOutlineAmericasEast(LineSurface& surface);          // block 2
bool DrawOutlineAmericasNorthWest(LineSurface& surface);     // block 3
bool DrawOutlineAmericasLakesIslands(LineSurface& surface);  // block 4
bool DrawOutlineArcticCanada(LineSurface& surface);          // block 5
bool DrawOutlineAfricaSouthAsia(LineSurface& surface);       // block 6
bool DrawOutlineEastAsiaSiberia(LineSurface& surface);       // block 7
bool DrawOutlineEurope(LineSurface& surface);                // block 8
bool DrawOutlineEurasiaLakesIslands(LineSurface& surface);   // block 9
bool DrawOutlineEurasiaIslands(LineSurface& surface);        // block 10
bool DrawOutlineAustralasia(LineSurface& surface);           // block 11
bool DrawOutlineAsiaPacificIslands(LineSurface& surface);    // block 12

}  // namespace kes
