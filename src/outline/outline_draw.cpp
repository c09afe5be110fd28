/*
 * Draws a block's segments on a surface, stopping at the first refused line and returning false.
 */
#include "outline/outline_blocks.h"

namespace kes {

bool DrawOutlineSegments(LineSurface& surface, std::span<const OutlineSegment> segments) {
  for (const OutlineSegment& s : segments) {
    if (!surface.Line(s.Lon1, s.Lat1, s.Lon2, s.Lat2, OutlineColor)) return false;
  }
  return true;
}

}  // namespace kes
