// The compiled outline against its rules: every built block with its own
// facts, and the whole table across block boundaries.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "outline/world_outline.h"
#include "support_outline_checks.h"

namespace kes {
namespace {

using namespace outline_check;

std::string Join(const Faults& f) {
  std::string s;
  for (std::size_t i = 0; i < f.size() && i < 30; ++i) s += "  " + f[i] + "\n";
  if (f.size() > 30) s += "  ... " + std::to_string(f.size() - 30) + " more\n";
  return s;
}

std::vector<OutlineSegment> WholeTable() {
  std::vector<OutlineSegment> all;
  for (int b = 1; b <= OutlineBlockCount; ++b) {
    const auto s = OutlineBlock(b);
    all.insert(all.end(), s.begin(), s.end());
  }
  return all;
}

bool AllBuilt() {
  for (int b = 1; b <= OutlineBlockCount; ++b)
    if (OutlineBlock(b).empty()) return false;
  return true;
}

TEST(WorldOutline, BlocksAreEmptyOrWhole) {
  EXPECT_TRUE(OutlineBlock(0).empty());
  EXPECT_TRUE(OutlineBlock(13).empty());
  // block 1 is built; the others are built whole or not at all
  EXPECT_EQ(OutlineBlock(1).size(), 678u);
  for (int b = 1; b <= OutlineBlockCount; ++b) {
    const auto n = OutlineBlock(b).size();
    EXPECT_TRUE(n == 0 || n == static_cast<std::size_t>(FactsOfBlock(b).count)) << "block " << b << ": " << n;
  }
}

TEST(WorldOutline, EveryBuiltBlockKeepsItsRulesAndFacts) {
  for (int b = 1; b <= OutlineBlockCount; ++b) {
    const auto block = OutlineBlock(b);
    if (block.empty()) continue;
    const BlockFacts& facts = FactsOfBlock(b);
    const auto generic = CheckBlockGeneric(block, facts);
    EXPECT_TRUE(generic.empty()) << "block " << b << ":\n" << Join(generic);
    const auto stated = CheckBlockFacts(block, facts, b > 1 ? OutlineBlock(b - 1) : std::span<const OutlineSegment>(),
                                        b < OutlineBlockCount ? OutlineBlock(b + 1) : std::span<const OutlineSegment>());
    EXPECT_TRUE(stated.empty()) << "block " << b << ":\n" << Join(stated);
  }
}

TEST(WorldOutline, NoTwoSegmentsOfTheTableCrossAndRingsRunCounterClockwise) {
  const auto all = WholeTable();
  Contacts contacts;
  std::vector<std::pair<int, int>> repeats;
  int offset = 0;
  for (int b = 1; b <= OutlineBlockCount; ++b) {
    const BlockFacts& facts = FactsOfBlock(b);
    contacts.touchPoints.insert(contacts.touchPoints.end(), facts.contacts.touchPoints.begin(),
                                facts.contacts.touchPoints.end());
    for (auto [i, j] : facts.contacts.overlapPairs) contacts.overlapPairs.push_back({i + offset, j + offset});
    for (auto [i, j] : facts.repeats) repeats.push_back({i + offset, j + offset});
    offset += static_cast<int>(OutlineBlock(b).size());
  }
  const auto crossings = CheckCrossings(all, contacts);
  EXPECT_TRUE(crossings.empty()) << Join(crossings);
  const auto rings = CheckRings(all);
  EXPECT_TRUE(rings.empty()) << Join(rings);
  const auto repeated = CheckSegments(all, repeats);
  EXPECT_TRUE(repeated.empty()) << Join(repeated);
}

TEST(WorldOutline, WholeTableHasItsChains) {
  if (!AllBuilt()) GTEST_SKIP() << "the table is complete only when all twelve blocks are built";
  const auto all = WholeTable();
  ASSERT_EQ(all.size(), 7961u);
  int rings = 0, cuts = 0, strokes = 0;
  for (const Chain& c : FormChains(all)) {
    const bool edge = std::fabs(all[c.first].Lon1) == 180.0f && std::fabs(all[c.last].Lon2) == 180.0f;
    (c.closed ? rings : edge ? cuts : strokes)++;
  }
  EXPECT_EQ(rings, 194);
  EXPECT_EQ(cuts, 6);
  EXPECT_EQ(strokes, 39);
}

}  // namespace
}  // namespace kes
