#pragma once
// Internal to the outline: the constant table of each block and the one loop
// that every block routine uses to put its segments on a surface.

#include <span>

#include "outline/world_outline.h"

namespace kes {

std::span<const OutlineSegment> OutlineBlockAntarctica();
std::span<const OutlineSegment> OutlineBlockAmericasEast();
std::span<const OutlineSegment> OutlineBlockAmericasNorthWest();
std::span<const OutlineSegment> OutlineBlockAmericasLakesIslands();
std::span<const OutlineSegment> OutlineBlockArcticCanada();
std::span<const OutlineSegment> OutlineBlockAfricaSouthAsia();
std::span<const OutlineSegment> OutlineBlockEastAsiaSiberia();
std::span<const OutlineSegment> OutlineBlockEurope();
std::span<const OutlineSegment> OutlineBlockEurasiaLakesIslands();
std::span<const OutlineSegment> OutlineBlockEurasiaIslands();
std::span<const OutlineSegment> OutlineBlockAustralasia();
std::span<const OutlineSegment> OutlineBlockAsiaPacificIslands();

// One straight line per segment, both ends given, in table order; stops at
// the first line the surface refuses and returns false.
bool DrawOutlineSegments(LineSurface& surface, std::span<const OutlineSegment> segments);

}  // namespace kes
