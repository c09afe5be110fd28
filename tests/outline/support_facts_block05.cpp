// Block 5: the Canadian Arctic Archipelago, North Pacific islands and the start of Greenland.
// Until the block is built this holds what its neighbours rely on: count,
// extent, first and last segments and the joins across its boundaries.

#include "support_block_facts.h"

namespace kes::outline_check {

BlockFacts FactsBlock05() {
  BlockFacts b;
  b.block = 5;
  b.count = 632;
  b.lonMin = -178.25f, b.lonMax = 173.33f, b.latMin = 48.33f, b.latMax = 83.08f;
  b.joins = {{-90.00f, 71.75f, -89.00f, 71.33f}, {-21.75f, 71.42f, -22.58f, 71.83f}, false, true};
  return b;
}

}  // namespace kes::outline_check
