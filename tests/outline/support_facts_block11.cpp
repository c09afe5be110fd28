// Block 11: Mediterranean and Atlantic islands, Australia, New Zealand, Sumatra, Java.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock11() {
  BlockFacts b;
  b.block = 11;
  b.count = 648;
  b.lonMin = -28.67f, b.lonMax = 178.50f, b.latMin = -47.33f, b.latMax = 39.92f;
  b.joins = {{23.50f, 35.17f, 24.00f, 35.17f}, {119.50f, -9.33f, 119.00f, -9.42f}, false, false};
  // Sumatra shares one vertex with Bangka in block 12
  b.contacts.touchPoints = {{105.92f, -2.67f}};
  return b;
}

}  // namespace kes::outline_check
