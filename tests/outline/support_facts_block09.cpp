// Block 9: the mainland concluded in West Africa; lakes and islands of Africa and Eurasia.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock09() {
  BlockFacts b;
  b.block = 9;
  b.count = 648;
  b.lonMin = -17.42f, b.lonMax = 132.92f, b.latMin = -49.67f, b.latMax = 62.83f;
  b.joins = {{-8.83f, 32.83f, -9.25f, 32.50f}, {132.42f, 32.92f, 132.92f, 32.75f}, true, true};
  return b;
}

}  // namespace kes::outline_check
