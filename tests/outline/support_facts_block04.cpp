// Block 4: North American lakes and the islands of the Americas.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock04() {
  BlockFacts b;
  b.block = 4;
  b.count = 604;
  b.lonMin = -125.08f, b.lonMax = -35.83f, b.latMin = -55.67f, b.latMax = 68.25f;
  b.joins = {{-118.92f, 66.92f, -120.00f, 67.08f}, {-76.50f, 68.25f, -77.25f, 67.67f}, true, false};
  return b;
}

}  // namespace kes::outline_check
