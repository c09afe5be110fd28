#pragma once
// The stated facts of each outline block, one source per block
// (support_facts_blockNN.cpp), so each block's table grows with its block.

#include "support_outline_checks.h"

namespace kes::outline_check {

BlockFacts FactsBlock01();
BlockFacts FactsBlock02();
BlockFacts FactsBlock03();
BlockFacts FactsBlock04();
BlockFacts FactsBlock05();
BlockFacts FactsBlock06();
BlockFacts FactsBlock07();
BlockFacts FactsBlock08();
BlockFacts FactsBlock09();
BlockFacts FactsBlock10();
BlockFacts FactsBlock11();
BlockFacts FactsBlock12();

}  // namespace kes::outline_check
