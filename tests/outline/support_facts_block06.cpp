// Block 6: Greenland concluded, Iceland, Jan Mayen; the Afro-Eurasian mainland from West
// Africa to Burma.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock06() {
  BlockFacts b;
  b.block = 6;
  b.count = 692;
  b.lonMin = -73.00f, b.lonMax = 95.83f, b.latMin = -34.75f, b.latMax = 83.65f;
  b.joins = {{-22.58f, 71.83f, -23.67f, 72.17f}, {95.50f, 15.75f, 95.83f, 16.08f}, true, true};
  return b;
}

}  // namespace kes::outline_check
