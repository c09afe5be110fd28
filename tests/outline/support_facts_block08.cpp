// Block 8: the mainland through Arctic Russia, Europe and North Africa to Morocco.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock08() {
  BlockFacts b;
  b.block = 8;
  b.count = 700;
  b.lonMin = -9.33f, b.lonMax = 69.08f, b.latMin = 30.25f, b.latMax = 71.17f;
  b.joins = {{67.33f, 70.42f, 66.92f, 70.00f}, {-8.50f, 33.25f, -8.83f, 32.83f}, true, true};
  return b;
}

}  // namespace kes::outline_check
