/*
 * Maps a block number to that block's segment table, so a caller can walk blocks 1 to
 * OutlineBlockCount in order.
 */
#include "outline/world_outline.h"

#include "outline/outline_blocks.h"

namespace kes {

std::span<const OutlineSegment> OutlineBlock(int block) {
  switch (block) {
    case 1: return OutlineBlockAntarctica();
    case 2: return OutlineBlockAmericasEast();
    case 3: return OutlineBlockAmericasNorthWest();
    case 4: return OutlineBlockAmericasLakesIslands();
    case 5: return OutlineBlockArcticCanada();
    case 6: return OutlineBlockAfricaSouthAsia();
    case 7: return OutlineBlockEastAsiaSiberia();
    case 8: return OutlineBlockEurope();
    case 9: return OutlineBlockEurasiaLakesIslands();
    case 10: return OutlineBlockEurasiaIslands();
    case 11: return OutlineBlockAustralasia();
    case 12: return OutlineBlockAsiaPacificIslands();
    // Any other number, including zero or a negative one, gives an empty span, which
    // DrawOutlineSegments draws as nothing and reports as true.
    default: return {};
  }
}

}  // namespace kes
