// Block 7: the mainland through South-East and East Asia to the Siberian Arctic coast.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock07() {
  BlockFacts b;
  b.block = 7;
  b.count = 696;
  b.lonMin = -180.00f, b.lonMax = 180.00f, b.latMin = 1.42f, b.latMax = 77.75f;
  b.joins = {{95.83f, 16.08f, 96.25f, 16.33f}, {66.83f, 70.83f, 67.33f, 70.42f}, true, true};
  return b;
}

}  // namespace kes::outline_check
