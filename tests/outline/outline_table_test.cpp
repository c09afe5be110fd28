// The compiled outline against its rules: every block with its own facts,
// and the whole table across block boundaries.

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

TEST(WorldOutline, EveryBlockHoldsItsSegments) {
  EXPECT_TRUE(OutlineBlock(0).empty());
  EXPECT_TRUE(OutlineBlock(13).empty());
  for (int b = 1; b <= OutlineBlockCount; ++b)
    EXPECT_EQ(OutlineBlock(b).size(), static_cast<std::size_t>(FactsOfBlock(b).count)) << "block " << b;
}

TEST(WorldOutline, EveryBlockKeepsItsRulesAndFacts) {
  for (int b = 1; b <= OutlineBlockCount; ++b) {
    const auto block = OutlineBlock(b);
    // An empty block fails EveryBlockHoldsItsSegments; its facts name
    // segments it does not have.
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
  // vertices that blocks share are contacts of the whole table
  for (const SharedVertexFact& s : FactsAcrossBlocks().shared) contacts.touchPoints.push_back({s.point.x, s.point.y});
  const auto crossings = CheckCrossings(all, contacts);
  EXPECT_TRUE(crossings.empty()) << Join(crossings);
  const auto rings = CheckRings(all);
  EXPECT_TRUE(rings.empty()) << Join(rings);
  const auto repeated = CheckSegments(all, repeats);
  EXPECT_TRUE(repeated.empty()) << Join(repeated);
}

TEST(WorldOutline, FactsAcrossBlocksHold) {
  const auto faults = CheckTableFacts(FactsAcrossBlocks(), [](int b) { return OutlineBlock(b); });
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(WorldOutline, BlockJoinsAgreeWithTheTable) {
  // each block's own facts say whether it continues the block before and is
  // continued by the one after; the table says it once per boundary
  const auto& runsOn = FactsAcrossBlocks().chainRunsOn;
  ASSERT_EQ(runsOn.size(), static_cast<std::size_t>(OutlineBlockCount - 1));
  for (int b = 1; b < OutlineBlockCount; ++b) {
    EXPECT_EQ(FactsOfBlock(b).joins.continuesNext, runsOn[b - 1]) << "block " << b;
    EXPECT_EQ(FactsOfBlock(b + 1).joins.continuesPrev, runsOn[b - 1]) << "block " << b + 1;
  }
}

TEST(WorldOutline, WholeTableHasItsChains) {
  const auto all = WholeTable();
  ASSERT_EQ(all.size(), 7961u);
  const ChainForms forms = CountChainForms(all);
  EXPECT_EQ(forms.rings, 194);
  EXPECT_EQ(forms.pieces, 6);
  EXPECT_EQ(forms.strokes, 39);
}

// The chain count on a small table of the same shapes: a ring, a
// mainland cut into three pieces (one meeting the meridian at both ends, two
// meeting it at one end and each other at the other), an island in two
// pieces across the meridian, and strokes, one of which ends where another
// begins away from the meridian.
TEST(WorldOutline, ChainFormsCountPiecesJoinedAwayFromTheMeridian) {
  const std::vector<OutlineSegment> t = {
      // a ring
      {10, 10, 11, 10}, {11, 10, 11, 11}, {11, 11, 10, 10},
      // mainland piece A: from the shared vertex to the east edge
      {9.33f, 0, 100, 30}, {100, 30, 180, 65.05f},
      // piece B beyond the meridian, both ends on the west edge
      {-180, 65.05f, -170, 66}, {-170, 66, -180, 69.08f},
      // piece C: from the east edge back to the shared vertex
      {180, 69.08f, 60, 70}, {60, 70, 9.33f, 0.50f}, {9.33f, 0.50f, 9.33f, 0},
      // an island in two pieces
      {180, 71.53f, 178.67f, 71.12f}, {178.67f, 71.12f, 180, 71.00f},
      {-180, 71.00f, -177.42f, 71.17f}, {-177.42f, 71.17f, -180, 71.53f},
      // a stroke, one alone, and one that ends where the first begins, away
      // from the meridian
      {41, 41, 42, 40}, {30, 30, 31, 30}, {40, 40, 41, 41},
  };
  const ChainForms forms = CountChainForms(t);
  EXPECT_EQ(forms.rings, 1);
  EXPECT_EQ(forms.pieces, 5);
  EXPECT_EQ(forms.strokes, 3);
  // read only by both ends on the meridian, pieces A and C would be strokes
  int bothEnds = 0;
  for (const Chain& c : FormChains(t))
    bothEnds += !c.closed && std::fabs(t[c.first].Lon1) == 180.0f && std::fabs(t[c.last].Lon2) == 180.0f;
  EXPECT_EQ(bothEnds, 3);
}

}  // namespace
}  // namespace kes
