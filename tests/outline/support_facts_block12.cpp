// Block 12: eastern Indonesia, New Guinea, the Philippines and the Pacific islands.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock12() {
  BlockFacts b;
  b.block = 12;
  b.count = 655;
  b.lonMin = -176.83f, b.lonMax = 179.92f, b.latMin = -44.17f, b.latMax = 22.22f;
  b.joins = {{123.50f, -10.33f, 124.00f, -10.25f}, {-155.63f, 20.15f, -155.88f, 20.27f}, false, false};
  // Bangka shares one vertex with Sumatra in block 11
  b.contacts.touchPoints = {{105.92f, -2.67f}};
  return b;
}

}  // namespace kes::outline_check
