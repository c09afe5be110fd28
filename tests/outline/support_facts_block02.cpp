// Block 2: the mainland of the Americas from 37.75 S on the Pacific side round the southern tip
// and up the Atlantic side to the north shore of the Gulf of St. Lawrence.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock02() {
  BlockFacts b;
  b.block = 2;
  b.count = 698;
  b.lonMin = -97.92f, b.lonMax = -34.75f, b.latMin = -53.83f, b.latMax = 50.33f;
  b.joins = {{-73.67f, -37.75f, -73.42f, -38.17f}, {-60.92f, 50.17f, -60.00f, 50.17f}, true, true};
  // the whole block lies on the 5-minute grid
  b.values.fiveMinuteGrid = true;
  return b;
}

}  // namespace kes::outline_check
