/*
 * Serves each block's facts by block number, built once from the twelve per-block builders and
 * shared by every caller.
 */
#include "support_block_facts.h"

#include <array>

namespace kes::outline_check {

const BlockFacts& FactsOfBlock(int block) {
  static const std::array<BlockFacts, 12> all = {
      FactsBlock01(), FactsBlock02(), FactsBlock03(), FactsBlock04(), FactsBlock05(), FactsBlock06(),
      FactsBlock07(), FactsBlock08(), FactsBlock09(), FactsBlock10(), FactsBlock11(), FactsBlock12()};
  // Blocks are numbered from 1, so a block of 0 or above 12 makes at() throw std::out_of_range.
  return all.at(static_cast<std::size_t>(block - 1));
}

}  // namespace kes::outline_check
