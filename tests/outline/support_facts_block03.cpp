// Block 3: the mainland of the Americas concluded, and the start of Great Bear Lake.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock03() {
  BlockFacts b;
  b.block = 3;
  b.count = 696;
  b.lonMin = -167.83f, b.lonMax = -55.67f, b.latMin = 0.00f, b.latMax = 74.17f;
  b.joins = {{-60.00f, 50.17f, -59.50f, 50.50f}, {-119.75f, 66.67f, -118.92f, 66.92f}, true, true};
  return b;
}

}  // namespace kes::outline_check
