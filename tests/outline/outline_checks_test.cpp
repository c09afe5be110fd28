// Each check of the outline validator rejects a small mutation of block 1,
// so a passing table means something.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "outline/world_outline.h"
#include "support_outline_checks.h"

namespace kes {
namespace {

using namespace outline_check;
using Table = std::vector<OutlineSegment>;

Table Block1() {
  const auto s = OutlineBlock(1);
  return Table(s.begin(), s.end());
}

// Moves the vertex between positions `pos` and `pos + 1` (block positions).
void MoveVertex(Table& t, int pos, float x, float y) {
  t[pos - 1].Lon2 = x;
  t[pos - 1].Lat2 = y;
  t[pos].Lon1 = x;
  t[pos].Lat1 = y;
}

// Reverses the run of positions from..to in place, each segment turned round.
void Reverse(Table& t, int from, int to) {
  std::reverse(t.begin() + from - 1, t.begin() + to);
  for (int i = from - 1; i < to; ++i) {
    std::swap(t[i].Lon1, t[i].Lon2);
    std::swap(t[i].Lat1, t[i].Lat2);
  }
}

enum class Check { Values, Segments, Rings, Crossings, Facts };

struct Case {
  const char* name;
  const char* expect;  // part of the fault the mutation must raise
  Check check;
  std::function<void(Table&, BlockFacts&)> mutate;
  // an optional block after block 1, for the join
  std::function<Table(const Table&)> next = nullptr;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

Faults RunCheck(Check check, const Table& t, const BlockFacts& f, const Table& next) {
  switch (check) {
    case Check::Values: return CheckValues(t, f.values);
    case Check::Segments: return CheckSegments(t, f.repeats);
    case Check::Rings: return CheckRings(t);
    case Check::Crossings: return CheckCrossings(t, f.contacts);
    case Check::Facts: return CheckBlockFacts(t, f, {}, next);
  }
  return {};
}

// one-step moves on the 5-minute grid
constexpr float kStep = 0.08f;

const Case kCases[] = {
    {"clockwise_ring", "clockwise", Check::Rings, [](Table& t, BlockFacts&) { Reverse(t, 514, 518); }},
    {"clockwise_lobe_of_a_two_lobe_ring", "clockwise", Check::Rings, [](Table& t, BlockFacts&) { Reverse(t, 568, 570); }},
    {"telling_vertex_moved_one_step", "position 1 is", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 1, -178.00f, -84.25f); }},
    {"first_vertex_of_a_ring_moved", "chain 3 starts at", Check::Facts,
     [](Table& t, BlockFacts&) {
       t[518].Lon1 = -163.92f;
       t[526].Lon2 = -163.92f;
     }},
    {"value_off_the_5_minute_grid", "5-minute grid", Check::Values,
     [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[299].Lon2 + 0.02f, t[299].Lat2); }},
    {"value_not_whole_minutes", "whole number of minutes", Check::Values, [](Table& t, BlockFacts&) { t[299].Lat2 = -70.01f; }},
    {"value_not_the_nearest_float", "not the float", Check::Values,
     [](Table& t, BlockFacts&) { t[299].Lat2 = std::nextafter(t[299].Lat2, 0.0f); }},
    {"negative_zero", "-0.00", Check::Values, [](Table& t, BlockFacts&) { t[587].Lat1 = -0.0f; }},
    {"south_orkney_latitude_in_a_longitude", "5-minute grid", Check::Values,
     [](Table& t, BlockFacts&) { t[585].Lon1 = -45.02f; t[584].Lon2 = -45.02f; }},
    {"zero_length", "zero length", Check::Segments, [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[299].Lon1, t[299].Lat1); }},
    {"segment_drawn_twice", "repeats", Check::Segments, [](Table& t, BlockFacts&) { t[400] = t[200]; }},
    {"segment_drawn_back", "repeats", Check::Segments,
     [](Table& t, BlockFacts&) { t[400] = {t[200].Lon2, t[200].Lat2, t[200].Lon1, t[200].Lat1}; }},
    {"crossing_in_a_ring", "cross or touch", Check::Crossings,
     [](Table& t, BlockFacts&) {
       // Joinville: A B C D becomes A C B D, a bow-tie
       const OutlineSegment a = t[572], b = t[573], c = t[574];
       t[572] = {a.Lon1, a.Lat1, c.Lon1, c.Lat1};
       t[573] = {c.Lon1, c.Lat1, b.Lon1, b.Lat1};
       t[574] = {b.Lon1, b.Lat1, c.Lon2, c.Lat2};
     }},
    {"touch_not_listed", "cross or touch", Check::Crossings, [](Table&, BlockFacts& f) { f.contacts.touchPoints.erase(f.contacts.touchPoints.begin()); }},
    {"ring_touching_the_mainland", "cross or touch", Check::Crossings,
     [](Table& t, BlockFacts&) {
       // Joinville's first vertex onto the tip of the peninsula
       t[572].Lon1 = -57.17f;
       t[575].Lon2 = -57.17f;
     }},
    {"broken_join_to_the_next_block", "does not continue", Check::Facts, [](Table&, BlockFacts&) {},
     [](const Table&) { return Table{{-73.58f, -37.75f, -73.42f, -38.17f}}; }},
    {"last_vertex_moved", "last segment is", Check::Facts,
     [](Table& t, BlockFacts&) { t.back().Lon2 = -73.67f + kStep; }},
    {"ring_left_open", "another kind", Check::Facts, [](Table& t, BlockFacts&) { t[530].Lon2 = -150.08f; }},
    {"latitude_step_too_large", "latitude step", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[299].Lon2, t[299].Lat2 + 0.75f); }},
    {"segment_longer_than_the_longest", "against the longest", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[299].Lon1 + 6.00f, t[299].Lat1 + 0.50f); }},
    {"shortest_segment_not_at_its_position", "against the shortest", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 592, t[592].Lon2 + 0.08f, t[592].Lat2); }},
    {"extreme_reached_twice", "reached by", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 620, -81.33f, t[619].Lat2); }},
    {"segment_missing", "holds 677", Check::Facts, [](Table& t, BlockFacts&) { t.pop_back(); }},
    {"vertex_beyond_the_extent", "extent", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[299].Lon2, -85.67f); }},
    {"chain_split_in_two", "12 chains, not 11", Check::Facts, [](Table& t, BlockFacts&) { t[640].Lon1 += kStep; }},
    {"ring_beyond_its_extent", "chain 3 spans", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 522, t[521].Lon2, -80.33f); }},
    {"lobes_no_longer_touch", "passes (-63.00, -64.58) 1 times", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 570, -63.08f, -64.58f); }},
    {"longitude_step_too_large", "longitude step", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[299].Lon1 + 6.17f, t[299].Lat1); }},
    {"landmark_moved", "landmark (-152.00, -85.58)", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 7, -152.00f, -85.50f); }},
    {"loop_not_closed", "loop 82", Check::Facts, [](Table& t, BlockFacts&) { MoveVertex(t, 86, -108.42f, -74.67f); }},
};

class MutatedBlock : public testing::TestWithParam<Case> {};

TEST_P(MutatedBlock, IsRejected) {
  const Case& c = GetParam();
  const Table base = Block1();
  const BlockFacts baseFacts = FactsOfBlock(1);
  const Table next = c.next ? c.next(base) : Table();
  const Table goodNext = c.next ? Table{{-73.67f, -37.75f, -73.42f, -38.17f}} : Table();
  ASSERT_TRUE(RunCheck(c.check, base, baseFacts, goodNext).empty()) << "the unmutated block already fails";
  Table t = base;
  BlockFacts f = baseFacts;
  c.mutate(t, f);
  const Faults faults = RunCheck(c.check, t, f, next);
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                          [&](const std::string& s) { return s.find(c.expect) != std::string::npos; }))
      << faults.size() << " faults, none about \"" << c.expect << "\"" << (faults.empty() ? "" : ": " + faults[0]);
}

INSTANTIATE_TEST_SUITE_P(Validator, MutatedBlock, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Validator, ValueForm) {
  struct V {
    float v;
    bool whole;
  };
  // 35 degrees 10 minutes is 35.17; 35.16 is no whole number of minutes
  for (const V& c : {V{35.17f, true}, V{35.16f, false}, V{-83.83f, true}, V{-60.63f, true}, V{-60.70f, true},
                     V{-84.92f, true}, V{-85.58f, true}, V{0.00f, true}, V{83.65f, true}, V{20.15f, true},
                     V{-0.01f, false}}) {
    const auto h = Hundredths(c.v);
    ASSERT_TRUE(h.has_value()) << c.v;
    EXPECT_EQ(WholeMinutes(*h).has_value(), c.whole) << c.v;
  }
  EXPECT_FALSE(Hundredths(std::nextafter(35.17f, 40.0f)).has_value());
  EXPECT_FALSE(Hundredths(NAN).has_value());
}

TEST(Validator, ChainsFormFromConsecutiveSegmentsOnly) {
  // a ring, then a stroke that starts on a vertex of the ring
  const Table t = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 0}, {1, 0, 2, 0}, {2, 0, 3, 1}};
  const auto chains = FormChains(t);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_TRUE(chains[0].closed);
  EXPECT_EQ(chains[0].Count(), 3);
  EXPECT_FALSE(chains[1].closed);
  EXPECT_EQ(chains[1].first, 3);
  // the stroke touches the ring at (1, 0) without being listed
  EXPECT_FALSE(CheckCrossings(t, {}).empty());
  EXPECT_TRUE(CheckCrossings(t, {{{1.0f, 0.0f}}, {}}).empty());
}

TEST(Validator, OutAndBackNeedsListing) {
  const Table t = {{0, 0, 1, 0}, {1, 0, 1.5f, 0.5f}, {1.5f, 0.5f, 1, 0}, {1, 0, 2, 0}};
  EXPECT_FALSE(CheckSegments(t, {}).empty());
  EXPECT_TRUE(CheckSegments(t, {{2, 3}}).empty());
  EXPECT_FALSE(CheckCrossings(t, {}).empty());
  EXPECT_TRUE(CheckCrossings(t, {{{1.0f, 0.0f}}, {{2, 3}}}).empty());
}

}  // namespace
}  // namespace kes
