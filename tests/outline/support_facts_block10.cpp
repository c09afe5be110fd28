// Block 10: Japan, Arctic islands of Eurasia, European and Mediterranean islands.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock10() {
  BlockFacts b;
  b.block = 10;
  b.count = 614;
  b.lonMin = -180.00f, b.lonMax = 180.00f, b.latMin = 26.08f, b.latMax = 81.75f;
  b.joins = {{132.92f, 32.75f, 133.08f, 33.08f}, {21.33f, 38.08f, 21.08f, 37.75f}, true, false};
  return b;
}

}  // namespace kes::outline_check
