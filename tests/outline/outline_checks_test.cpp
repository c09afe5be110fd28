// Each check of the outline validator rejects a small mutation of block 1,
// so a passing table means something.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "outline/world_outline.h"
#include "support_outline_checks.h"

namespace kes {
namespace {

using namespace outline_check;
using Table = std::vector<OutlineSegment>;

// Copies block 1 of the compiled outline into a vector, so each case mutates its own copy and the
// next case starts again from the table as compiled.
Table Block1() {
  const auto s = OutlineBlock(1);
  return Table(s.begin(), s.end());
}

// Moves the vertex between positions `pos` and `pos + 1` (block positions).
void MoveVertex(Table& t, int pos, float x, float y) {
  // Positions are 1-based, so position pos is t[pos - 1], and the vertex it ends on is where
  // t[pos] starts. Both are written so the chain stays joined: MoveVertex(t, 300, x, y) sets the
  // end of t[299] and the start of t[300]. t[pos] must exist, so pos runs from 1 to t.size() - 1.
  t[pos - 1].Lon2 = x;
  t[pos - 1].Lat2 = y;
  t[pos].Lon1 = x;
  t[pos].Lat1 = y;
}

// Reverses the run of positions from..to in place, each segment turned round.
void Reverse(Table& t, int from, int to) {
  // The 1-based inclusive run from..to is the index range [from - 1, to). Reversing the order
  // alone would leave each segment pointing the old way and the run broken, so the loop then swaps
  // each segment's ends. On PinchedLoop, Reverse(t, 4, 7) turns the lobe (3, 0), (4, -0.5), (5,
  // 0), (4, 0.5), (3, 0) into (3, 0), (4, 0.5), (5, 0), (4, -0.5), (3, 0). That is the same lobe,
  // still leaving and rejoining at (3, 0), now clockwise.
  std::reverse(t.begin() + from - 1, t.begin() + to);
  for (int i = from - 1; i < to; ++i) {
    std::swap(t[i].Lon1, t[i].Lon2);
    std::swap(t[i].Lat1, t[i].Lat2);
  }
}

// Moves every vertex of positions from..to by (dx, dy).
void Shift(Table& t, int from, int to, double dx, double dy);

// The stored value of a two-decimal number.
float V(double d) {
  // Rounds to two decimals through text and parses that back, which gives the float nearest the
  // decimal, the form the Values check demands. A step added in double lands a hair off: 35.17f is
  // about 35.1699982, and adding 0.08 gives 35.2499982, which V turns into exactly 35.25f.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", d);
  return std::strtof(buf, nullptr);
}

// Each segment from..to moves at both ends, and each coordinate is rounded through V. Segments
// just outside the run stay put, so the run should be a whole ring, as in every case that uses it;
// a partial run would leave the chain broken at its edges.
void Shift(Table& t, int from, int to, double dx, double dy) {
  for (int i = from - 1; i < to; ++i) {
    t[i] = {V(t[i].Lon1 + dx), V(t[i].Lat1 + dy), V(t[i].Lon2 + dx), V(t[i].Lat2 + dy)};
  }
}

// A small world of three blocks for the facts across blocks: a mainland in
// three pieces cut at the meridian (the last running from block 1 into block
// 2 and ending where the first begins), a ring that runs from block 2 into
// block 3, and an island ring.
const std::vector<int> kWorldBlocks = {5, 3, 5};
// Indices 0 to 4 are block 1, 5 to 7 block 2 and 8 to 12 block 3, as kWorldBlocks splits them.
// Piece one is 0 to 1, from (9.33, 0) to the east edge, and piece two is 2 to 3, with both ends on
// the west edge. Piece three starts at 4 and runs on at 5 to 6 back to (9.33, 0). The ring is 7 to
// 9 and the island 10 to 12.
Table World() {
  return {
      // block 1: pieces one and two, the start of piece three
      {9.33f, 0.00f, 100.00f, 30.00f}, {100.00f, 30.00f, 180.00f, 65.05f},
      {-180.00f, 65.05f, -170.00f, 66.00f}, {-170.00f, 66.00f, -180.00f, 69.08f},
      {180.00f, 69.08f, 60.00f, 70.00f},
      // block 2: piece three ends on the first piece's start; a ring begins
      {60.00f, 70.00f, 9.33f, 0.50f}, {9.33f, 0.50f, 9.33f, 0.00f},
      {10.00f, 10.00f, 11.00f, 10.00f},
      // block 3: the ring closes; an island
      {11.00f, 10.00f, 11.00f, 11.00f}, {11.00f, 11.00f, 10.00f, 10.00f},
      {12.00f, 12.00f, 13.00f, 12.00f}, {13.00f, 12.00f, 13.00f, 13.00f}, {13.00f, 13.00f, 12.00f, 12.00f},
  };
}

// Facts use 1-based positions within a block, so block 2 position 2 is World index 6, the segment
// whose end shared_vertex_moved shifts.
TableFacts WorldFacts() {
  TableFacts t;
  t.segments = 13;
  // The rings are 7 to 9 and the island; the three pieces are the mainland's.
  t.forms = {.rings = 2, .pieces = 3, .strokes = 0};
  // Both boundaries carry a chain on: block 1 ends at (60, 70), where block 2 begins, and block 2
  // ends at (11, 10), where block 3 begins.
  t.chainRunsOn = {true, true};
  // Each chain that crosses a boundary is named by its first and last segment. These are piece
  // three, World indices 4 to 6, and the ring, 7 to 9, three segments each.
  t.chains = {
      {.first = {.block = 1, .pos = 5}, .last = {.block = 2, .pos = 2, .atEnd = true}, .segments = 3, .ring = false},
      {.first = {.block = 2, .pos = 3}, .last = {.block = 3, .pos = 2, .atEnd = true}, .segments = 3},
  };
  // (9.33, 0.00) is where piece one starts and piece three ends, in two different blocks.
  t.shared = {{.point = {9.33f, 0.00f}, .at = {{.block = 1, .pos = 1}, {.block = 2, .pos = 2, .atEnd = true}}}};
  // The island's nearest vertex (12, 12) is nearest the ring's segment from (10, 10) to (11, 10)
  // at its end (11, 10): sqrt(1 + 4) is about 2.236, stated as 2.24.
  t.clearances = {{.a = {.block = 3, .span = {3, 5}}, .b = {.block = 2, .span = {3, 3}}, .distance = "2.24",
                   .compare = Compare::Is}};
  // The pieces of block 1 and positions 1 to 2 of block 2 are stated to close into one ring across
  // the meridian.
  t.meridianRings = {{.pieces = {{.block = 1}, {.block = 2, .span = {1, 2}}}}};
  return t;
}

// A block cut at the meridian, as block 7 cuts Chukotka, and an island in
// two pieces, as Wrangel Island.
Table Meridian() {
  // Positions 1 and 2 meet across the cut at latitude 65.05. The island's two pieces, 3 to 5 and 6
  // to 9, meet the meridian at 71.00 and 71.53 on both sides.
  return {
      {179.58f, 64.92f, 180.00f, 65.05f},
      {-180.00f, 65.05f, -179.67f, 65.17f},
      {180.00f, 71.53f, 178.67f, 71.12f}, {178.67f, 71.12f, 178.83f, 70.83f}, {178.83f, 70.83f, 180.00f, 71.00f},
      {-180.00f, 71.00f, -179.17f, 70.90f}, {-179.17f, 70.90f, -177.42f, 71.17f}, {-177.42f, 71.17f, -178.25f, 71.53f},
      {-178.25f, 71.53f, -180.00f, 71.53f},
  };
}

// A stroke that runs out as a line and turns into a loop back onto its
// second vertex, the loop pinched at (3, 0) into two counter-clockwise lobes.
Table PinchedLoop() {
  // Position 1 runs from (0, 0) to (1, 0). Positions 2 to 9 leave (1, 0), run east below the axis
  // to (3, 0), round the right lobe through (5, 0) back to (3, 0), then go west above the axis to
  // (1, 0). Going east below and west above makes each lobe counter-clockwise.
  return {
      {0, 0, 1, 0},
      {1, 0, 2, -0.5f}, {2, -0.5f, 3, 0},
      {3, 0, 4, -0.5f}, {4, -0.5f, 5, 0}, {5, 0, 4, 0.5f}, {4, 0.5f, 3, 0},
      {3, 0, 2, 0.5f}, {2, 0.5f, 1, 0},
  };
}

// States for PinchedLoop what block facts state for a block: nine segments in a box from (0, -0.5)
// to (5, 0.5).
void PinchedLoopFacts(BlockFacts& f) {
  f.count = 9;
  f.lonMin = 0, f.lonMax = 5, f.latMin = -0.5f, f.latMax = 0.5f;
  // The first and last segments are given as they stand, and neither join flag is set, so the
  // small table stands alone.
  f.joins = {{0, 0, 1, 0}, {2, 0.5f, 1, 0}, false, false};
  // Positions 2 to 9 leave and return to (1, 0); the pinch at (3, 0) is what lets Reverse(t, 4, 7)
  // flip one lobe and leave the other.
  f.loops = {{.from = 2, .to = 9, .x = 1, .y = 0, .turn = Turn::CounterClockwise}};
}

// Picks which validator RunCheck calls; Table checks the three-block World rather than a single
// block.
enum class Check { Values, Segments, Rings, Crossings, Facts, Runs, Table };

// mutate receives the copies of both the table and its facts, so a case may break either one.
struct Case {
  const char* name;
  const char* expect;  // part of the fault the mutation must raise
  Check check;
  std::function<void(Table&, BlockFacts&)> mutate;
  // an optional block after block 1, for the join
  std::function<Table(const Table&)> next = nullptr;
  // facts that hold on the unmutated table, added to its own
  std::function<void(BlockFacts&)> stated = nullptr;
  // a small table in place of block 1 (its own facts are then empty)
  std::function<Table()> base = nullptr;
};

// GoogleTest prints a parameter that has no printer as raw bytes; this shows a case by its name
// instead.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Hands each validator only the facts it reads. The Facts check gets an empty previous block,
// since block 1 has none, and next as the following block.
Faults RunCheck(Check check, const Table& t, const BlockFacts& f, const Table& next) {
  switch (check) {
    case Check::Values: return CheckValues(t, f.values);
    case Check::Segments: return CheckSegments(t, f.repeats);
    case Check::Rings: return CheckRings(t);
    case Check::Crossings: return CheckCrossings(t, f.contacts);
    case Check::Facts: return CheckBlockFacts(t, f, {}, next);
    case Check::Runs: return CheckRunFacts(t, f);
    case Check::Table: {
      // the table is the world's blocks one after the other; the last block
      // takes whatever a mutation adds
      std::vector<std::span<const OutlineSegment>> blocks;
      std::size_t at = 0;
      for (std::size_t b = 0; b < kWorldBlocks.size(); ++b) {
        // Every block but the last takes its size from kWorldBlocks, and the last takes the rest.
        // So 13 segments split 5, 3, 5, and after segment_added_to_the_table they split 5, 3, 6.
        // The table must hold at least the 8 segments of the first two blocks.
        const std::size_t n = b + 1 < kWorldBlocks.size() ? static_cast<std::size_t>(kWorldBlocks[b]) : t.size() - at;
        blocks.push_back(std::span<const OutlineSegment>(t).subspan(at, n));
        at += n;
      }
      // Blocks are looked up by 1-based number; a number outside 1 to 3 gets an empty span.
      return CheckTableFacts(WorldFacts(), [&](int b) {
        return b >= 1 && b <= static_cast<int>(blocks.size()) ? blocks[static_cast<std::size_t>(b - 1)]
                                                              : std::span<const OutlineSegment>();
      });
    }
  }
  // Reached only for a value outside the enumerators, and it then reports no faults.
  return {};
}

// one-step moves on the 5-minute grid
constexpr float kStep = 0.08f;

// Mutations index t from 0, while MoveVertex, Reverse, Shift and the facts count positions from 1,
// so t[299] is position 300. Where a ring's first vertex moves, its first start and last end move
// together, so the ring stays closed and only the stated fact breaks. ring_left_open moves just
// the end of position 531 and so changes the chain's kind.
const Case kCases[] = {
    {"clockwise_ring", "clockwise", Check::Rings, [](Table& t, BlockFacts&) { Reverse(t, 514, 518); }},
    {"clockwise_lobe_of_a_two_lobe_ring", "clockwise", Check::Rings, [](Table& t, BlockFacts&) { Reverse(t, 568, 570); }},
    {"telling_vertex_moved_one_step", "position 1 is", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 1, -178.00f, -84.25f); }},
    {"first_vertex_of_a_ring_moved", "chain 3 starts at", Check::Facts,
     [](Table& t, BlockFacts&) {
       // Position 519 starts the ring and position 527 ends it, so both carry the new longitude.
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
       // A, B and C are the starts of positions 573 to 575 and D the end of 575. The new path A,
       // C, B, D keeps both outer ends, so the chain stays joined while its middle folds into the
       // bow-tie.
       t[572] = {a.Lon1, a.Lat1, c.Lon1, c.Lat1};
       t[573] = {c.Lon1, c.Lat1, b.Lon1, b.Lat1};
       t[574] = {b.Lon1, b.Lat1, c.Lon2, c.Lat2};
     }},
    {"touch_not_listed", "cross or touch", Check::Crossings, [](Table&, BlockFacts& f) { f.contacts.touchPoints.erase(f.contacts.touchPoints.begin()); }},
    {"ring_touching_the_mainland", "cross or touch", Check::Crossings,
     [](Table& t, BlockFacts&) {
       // Joinville's first vertex onto the tip of the peninsula
       t[572].Lon1 = -57.17f;
       // The ring runs from position 573 to 576, so its last end moves with its first start.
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
    {"extreme_at_the_end_of_a_stroke_in_mid_block", "reached by 2 vertices", Check::Facts,
     [](Table& t, BlockFacts&) { MoveVertex(t, 2, 2.00f, 1.00f); }, nullptr,
     [](BlockFacts& f) {
       // The base here is a stroke at position 1 from (0, 0) to (2, 0) and a ring over positions 2
       // to 4, and longitude 2 is reached only at (2, 0), the stroke's end. MoveVertex(t, 2, 2, 1)
       // puts the vertex shared by positions 2 and 3 at (2, 1). That gives longitude 2 a second
       // vertex while the extent stays 0 to 2.
       f.count = 4;
       f.lonMin = 0.00f, f.lonMax = 2.00f, f.latMin = 0.00f, f.latMax = 2.00f;
       f.joins = {{0.00f, 0.00f, 2.00f, 0.00f}, {1.00f, 2.00f, 0.00f, 1.00f}};
       f.extremes = {{0, Side::East, {1, true, 2.00f, 0.00f}}};
     },
     [] { return Table{{0, 0, 2, 0}, {0, 1, 1, 1}, {1, 1, 1, 2}, {1, 2, 0, 1}}; }},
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
    {"lobe_of_a_loop_clockwise", "loop 2 to 9: a lobe from (3.00, 0.00) runs clockwise", Check::Facts,
     [](Table& t, BlockFacts&) { Reverse(t, 4, 7); }, nullptr, PinchedLoopFacts, PinchedLoop},
    {"loop_stated_clockwise_runs_counter_clockwise", "loop 2 to 9: a lobe from (3.00, 0.00) does not run clockwise",
     Check::Facts, [](Table&, BlockFacts& f) { f.loops[0].turn = Turn::Clockwise; }, nullptr, PinchedLoopFacts,
     PinchedLoop},

    {"stroke_end_moved", "chain 11 ends at", Check::Facts, [](Table& t, BlockFacts&) { t.back().Lat2 = -37.67f; },
     nullptr, [](BlockFacts& f) { f.chains[10].end = Vertex{-73.67f, -37.75f}; }},

    // figures of runs: each fact holds on block 1 (or a small table) as it
    // stands and is broken by the mutation
    {"grid_of_a_run", "off the grid", Check::Runs, [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[299].Lon2, V(t[299].Lat2 + 0.05)); },
     nullptr, [](BlockFacts& f) { f.grid = {{.span = {1, 584}}}; }},
    {"off_grid_vertex_not_listed", "also end of 586", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 586, -46.00f, -60.30f); }, nullptr,
     [](BlockFacts& f) { f.offGridVertices = {{.span = {585, 587}, .axis = Axis::Lat, .ends = {585}, .starts = {585}}}; }},
    {"off_grid_count", "values off the grid in 1 to 678: 6, not 4", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 586, -46.00f, -60.30f); }, nullptr,
     [](BlockFacts& f) { f.offGridCounts = {{.span = {1, 678}, .axis = Axis::Lat, .values = 4}}; }},
    {"off_grid_count_at_least", "values off the grid in 585 to 587: 2, fewer than 3", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 585, -45.00f, -60.75f); }, nullptr,
     [](BlockFacts& f) { f.offGridCounts = {{.span = {585, 587}, .axis = Axis::Lat, .values = 3, .atLeast = true}}; }},
    {"on_grid_share", "not 99.9 per cent", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 586, -46.00f, -60.30f); }, nullptr,
     [](BlockFacts& f) { f.onGridShares = {{.span = {1, 678}, .percent = "99.9"}}; }},
    {"off_grid_values", "also -60.30", Check::Runs, [](Table& t, BlockFacts&) { MoveVertex(t, 586, -46.00f, -60.30f); },
     nullptr, [](BlockFacts& f) { f.offGridValues = {{.span = {1, 678}, .axis = Axis::Lat, .values = {-60.63f, -60.70f}}}; }},
    {"minute_remainders", "minute remainders in 1 to 678", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[299].Lon2, V(t[299].Lat2 + 0.02)); }, nullptr,
     [](BlockFacts& f) { f.remainders = {{.span = {1, 678}, .remainders = {0, 2, 3}}}; }},
    {"length_range_of_a_run", "against the longest 1.84", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 514, 168.42f, -77.67f); }, nullptr,
     [](BlockFacts& f) { f.lengthRanges = {{.span = {514, 518}, .min = "0.71", .minAt = {518}, .max = "1.84"}}; }},
    {"shortest_of_a_run_tied", "against the shortest 0.45", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 585, -45.58f, -60.50f); }, nullptr,
     [](BlockFacts& f) { f.lengthRanges = {{.span = {585, 587}, .min = "0.45", .minAt = {587}}}; }},
    {"median_of_a_run", "median of 514 to 518 is", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 515, 169.50f, -77.50f); }, nullptr,
     [](BlockFacts& f) { f.medians = {{.span = {514, 518}, .value = "1.52"}, {.span = {1, 678}, .value = "0.98"}}; }},
    {"median_within_a_tolerance", "is 1.34", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 515, 169.50f, -77.50f); }, nullptr,
     [](BlockFacts& f) { f.medians = {{.span = {514, 518}, .value = "1.51", .within = "0.02"}}; }},
    {"exact_set_of_long_segments", "longer than 1.30: 519, 521, 526, not 521, 526", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 519, -163.08f, -79.75f); }, nullptr,
     [](BlockFacts& f) { f.longer = {{.span = {519, 527}, .than = "1.30", .count = 2, .at = {526, 521}}}; }},
    {"count_of_long_segments", "longer than 1.00: 333, not 332", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 523, -160.83f, -79.33f); }, nullptr,
     [](BlockFacts& f) { f.longer = {{.span = {1, 678}, .than = "1.00", .count = 332}}; }},
    {"longest_segments_in_order", "longest segments of 1 to 678: 7, 8, 6", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 7, -151.92f, -85.58f); }, nullptr,
     [](BlockFacts& f) { f.longest = {{.span = {1, 678}, .at = {8, 7, 6}}}; }},
    {"step_reached_elsewhere", "steps of 1 to 678: 6, 8 span 6.00", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 6, -157.00f, -85.42f); MoveVertex(t, 5, -163.00f, -85.42f); }, nullptr,
     [](BlockFacts& f) { f.steps = {{.span = {1, 678}, .axis = Axis::Lon, .max = "6.00", .at = {7, 8}}}; }},
    {"segments_along_a_parallel", "45 due east or west, not 44", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 1, -178.00f, -83.83f); }, nullptr,
     [](BlockFacts& f) { f.axisParallel = {{.span = {1, 678}, .eastWest = 44, .northSouth = 16}}; }},
    {"due_east_along_a_parallel", "segment 6 does not run due east along -85.42", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 6, -158.00f, -85.50f); }, nullptr,
     [](BlockFacts& f) { f.due = {{.pos = 6, .heading = Heading::East, .along = -85.42f}}; }},
    {"heading_against_the_coast", "heading east: the ones that do not are 6, not none", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 6, -163.08f, -85.42f); }, nullptr,
     [](BlockFacts& f) { f.headings = {{.span = {2, 8}, .heading = Heading::East}}; }},
    {"vertex_reached_twice", "is reached 2 times", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 100, t[97].Lon1, t[97].Lat1); }, nullptr,
     [](BlockFacts& f) { f.uniqueVertices = {{.span = {1, 513}, .twice = {{-108.50f, -74.67f}}}}; }},
    {"distinct_vertices", "676 distinct points, not 677", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 100, t[97].Lon1, t[97].Lat1); }, nullptr,
     [](BlockFacts& f) { f.vertexCounts = {{.span = {1, 678}, .positions = 680, .distinct = 677}}; }},
    {"landmarks_in_order", "(-152.00, -85.58) does not follow", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 7, -152.00f, -85.50f); }, nullptr,
     [](BlockFacts& f) {
       // The mutation moves position 7's end off (-152.00, -85.58), the second listed point, so
       // the order breaks there.
       f.ordered = {{.span = {1, 513},
                     .points = {{-180.00f, -83.83f}, {-152.00f, -85.58f}, {-108.50f, -74.67f}, {180.00f, -83.83f}}}};
     }},
    {"extreme_tied", "also (-146.00, -85.58) reaches it", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 8, -146.00f, -85.58f); }, nullptr,
     [](BlockFacts& f) { f.extremeSets = {{.span = {1, 513}, .side = Side::South, .points = {{-152.00f, -85.58f}}}}; }},
    {"ring_start_rule", "the chain from 573 does not begin at its westernmost vertex", Check::Runs,
     [](Table& t, BlockFacts&) { std::rotate(t.begin() + 572, t.begin() + 574, t.begin() + 576); }, nullptr,
     [](BlockFacts& f) { f.startRules = {{.span = {514, 587}, .strokes = false, .exceptions = {{.first = 532}}}}; }},
    {"point_inside_a_ring", "does not lie inside the ring 532 to 557", Check::Runs,
     [](Table& t, BlockFacts&) { Shift(t, 532, 557, 5.0, 0.0); }, nullptr,
     [](BlockFacts& f) { f.inside = {{.point = {-72.50f, -71.00f}, .rings = {532, 557}}}; }},
    {"ring_outside_another", "does not lie outside", Check::Runs,
     [](Table& t, BlockFacts&) { Shift(t, 558, 565, 3.5, -1.0); }, nullptr,
     [](BlockFacts& f) { f.contains = {{.ring = {532, 557}, .inner = {558, 565}, .inside = false}}; }},
    {"clearance_between_chains", "least distance 0.0", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 566, -63.50f, -64.92f); }, nullptr,
     [](BlockFacts& f) {
       // With otherChainsOnly set, the least distance 0.14 is stated between different chains
       // across the whole block. The moved vertex brings one chain to distance 0.0 of another.
       f.clearances = {{.a = {1, 678}, .b = {1, 678}, .distance = "0.14", .compare = Compare::Is, .otherChainsOnly = true}};
     }},
    {"turn_at_a_vertex", "turn at the end of 233", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 233, V(t[232].Lon2 + 0.25), t[232].Lat2); }, nullptr,
     [](BlockFacts& f) { f.turns = {{.pos = 233, .side = TurnSide::Right, .degrees = "175"}}; }},
    {"sharp_turns_counted", "20 to the right by more than 140 degrees, not 19", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[298].Lon1, V(t[298].Lat1 + 0.08)); }, nullptr,
     [](BlockFacts& f) { f.turnCounts = {{.span = {1, 678}, .side = TurnSide::Right, .above = 140, .count = 19}}; }},
    {"sharpest_turn_elsewhere", "sharpest turn of 1 to 678 is at the end of", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 300, t[298].Lon1, V(t[298].Lat1 + 0.08)); }, nullptr,
     [](BlockFacts& f) { f.sharpestTurns = {{.span = {1, 678}, .pos = 233, .side = TurnSide::Right}}; }},
    {"segments_crossing_a_parallel", "segments 589, not", Check::Runs,
     [](Table& t, BlockFacts&) { MoveVertex(t, 588, -80.50f, 0.17f); }, nullptr,
     [](BlockFacts& f) { f.lineCrossings = {{.span = {1, 678}, .axis = Axis::Lat, .value = 0.00f, .onStarts = {588}}}; }},
    {"meridian_cut_latitude", "the line across the meridian meets it at (180.00, 65.05)", Check::Runs,
     [](Table& t, BlockFacts&) {
       // Both sides of the cut move together, so the pieces still meet. Only the latitude at which
       // they cross the meridian disagrees with the line drawn across it.
       t[0].Lat2 = 65.07f;
       t[1].Lat1 = 65.07f;
     },
     nullptr, [](BlockFacts& f) { f.meridianCuts = {{.endsAt = 1, .startsAt = 2}}; }, Meridian},
    {"ring_across_the_meridian", "not across the meridian", Check::Runs,
     [](Table& t, BlockFacts&) { t[5].Lat1 = 71.08f; }, nullptr,
     [](BlockFacts& f) { f.meridianRings = {{.span = {3, 9}}}; }, Meridian},

    // facts across blocks, on a small world of three blocks
    {"shared_vertex_moved", "shared vertex (9.33, 0.00)", Check::Table,
     [](Table& t, BlockFacts&) {
       // World index 6 is block 2 position 2, which ends on the shared vertex, and index 0 starts
       // on it. Moving both to 9.42 keeps pieces one and three meeting while the shared point
       // leaves (9.33, 0.00).
       t[6].Lon2 = 9.42f;
       t[0].Lon1 = 9.42f;
     },
     nullptr, nullptr, World},
    {"chain_broken_at_a_block_boundary", "does not run on from block 2 into block 3", Check::Table,
     [](Table& t, BlockFacts&) { t[7].Lon2 = 11.08f; }, nullptr, nullptr, World},
    {"chain_across_blocks_left_open", "does not close", Check::Table, [](Table& t, BlockFacts&) { t[9].Lat2 = 10.08f; },
     nullptr, nullptr, World},
    {"clearance_between_blocks", "clearance of block 3 from block 2", Check::Table,
     [](Table& t, BlockFacts&) { Shift(t, 11, 13, -0.50, 0.0); }, nullptr, nullptr, World},
    {"pieces_no_longer_meet_across_the_meridian", "not across the meridian", Check::Table,
     [](Table& t, BlockFacts&) { t[3].Lat2 = 69.17f; }, nullptr, nullptr, World},
    {"segment_added_to_the_table", "the table holds 14 segments, not 13", Check::Table,
     [](Table& t, BlockFacts&) { t.push_back({20.00f, 20.00f, 21.00f, 20.00f}); }, nullptr, nullptr, World},
    {"piece_no_longer_joins_the_next", "the table's chains are 2 rings, 1 pieces and 2 strokes", Check::Table,
     [](Table& t, BlockFacts&) { t[0].Lon1 = 9.42f; }, nullptr, nullptr, World},
};

class MutatedBlock : public testing::TestWithParam<Case> {};

// Each case first runs its check on the unmutated table, which must pass, and then on a mutated
// copy, which must report a fault containing expect. Without the first run, a fault already in the
// base would let any case pass.
TEST_P(MutatedBlock, IsRejected) {
  const Case& c = GetParam();
  // With base set, facts start empty, so only the stated facts are checked on the small table.
  const Table base = c.base ? c.base() : Block1();
  BlockFacts baseFacts = c.base ? BlockFacts{} : FactsOfBlock(1);
  if (c.stated) c.stated(baseFacts);
  // next is built from the unmutated base, before mutate runs.
  const Table next = c.next ? c.next(base) : Table();
  // This block starts at (-73.67, -37.75), the end of block 1's last segment, so the unmutated run
  // passes the join that next then breaks.
  const Table goodNext = c.next ? Table{{-73.67f, -37.75f, -73.42f, -38.17f}} : Table();
  const Faults before = RunCheck(c.check, base, baseFacts, goodNext);
  // The message, and with it before[0], is built only when the assertion fails, so before is never
  // indexed while empty.
  ASSERT_TRUE(before.empty()) << "the unmutated block already fails: " << before[0];
  Table t = base;
  BlockFacts f = baseFacts;
  c.mutate(t, f);
  // The mutated run gets next, which may differ from goodNext; checks other than Facts ignore
  // both.
  const Faults faults = RunCheck(c.check, t, f, next);
  // Only one fault needs to contain expect; any other faults the mutation raises as well are
  // ignored.
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                          [&](const std::string& s) { return s.find(c.expect) != std::string::npos; }))
      << faults.size() << " faults, none about \"" << c.expect << "\"" << (faults.empty() ? "" : ": " + faults[0]);
}

// Each test is named after its case, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Validator, MutatedBlock, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Where a ring begins, on two rings: a box whose two westernmost vertices
// tie, starting at the northern one, and a diamond starting at its northern
// tip, just before its only westernmost vertex.
TEST(Validator, StartRules) {
  const Table box = {{0, 1, 0, 0}, {0, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 0, 1}};
  const Table diamond = {{1, 2, 0, 1}, {0, 1, 1, 0}, {1, 0, 2, 1}, {2, 1, 1, 2}};
  struct Row {
    const Table* ring;
    StartAt rule;
    bool holds;
  };
  // The box starts at (0, 1), the northern of its two westernmost vertices (0, 1) and (0, 0) and
  // also a northernmost one. The tie fails WesternmostOnly, and the start also fails the southern
  // rule and BeforeWesternmost. The diamond starts at its northern tip (1, 2), just before its
  // only westernmost vertex (0, 1), so Westernmost fails and BeforeWesternmost holds.
  const Row rows[] = {
      {&box, StartAt::Westernmost, true},        {&box, StartAt::WesternmostOnly, false},
      {&box, StartAt::WesternmostNorthern, true}, {&box, StartAt::WesternmostSouthern, false},
      {&box, StartAt::Northernmost, true},       {&box, StartAt::BeforeWesternmost, false},
      {&diamond, StartAt::Westernmost, false},   {&diamond, StartAt::BeforeWesternmost, true},
      {&diamond, StartAt::Northernmost, true},   {&diamond, StartAt::Free, true},
  };
  for (const Row& r : rows) {
    BlockFacts f;
    // The span 1 to 4 covers the whole ring.
    f.startRules = {{.span = {1, 4}, .rule = r.rule}};
    const Faults faults = CheckRunFacts(*r.ring, f);
    // The rule is printed as its number, since the enum has no printer of its own.
    EXPECT_EQ(faults.empty(), r.holds) << (r.ring == &box ? "box" : "diamond") << " rule "
                                       << static_cast<int>(r.rule) << (faults.empty() ? "" : ": " + faults[0]);
  }
}

// Hundredths accepts a float only if it is the nearest float to some two-decimal number.
// WholeMinutes then accepts hundredths that some whole number of minutes rounds to. For example,
// -60.63 is 38 minutes (0.6333) and 83.65 is 39 minutes, while -0.01 falls between 0 and 1 minute,
// which is stored as 0.02.
TEST(Validator, ValueForm) {
  struct V {
    float v;
    bool whole;
  };
  // 35 degrees 10 minutes is 35.17; 35.16 is no whole number of minutes
  for (const V& c : {V{35.17f, true}, V{35.16f, false}, V{-83.83f, true}, V{-60.63f, true}, V{-60.70f, true},
                     V{-84.92f, true}, V{-85.58f, true}, V{0.00f, true}, V{83.65f, true}, V{20.15f, true},
                     V{-0.01f, false}}) {
    // Every listed value is a two-decimal float, so Hundredths must succeed before the minutes are
    // asked.
    const auto h = Hundredths(c.v);
    ASSERT_TRUE(h.has_value()) << c.v;
    EXPECT_EQ(WholeMinutes(*h).has_value(), c.whole) << c.v;
  }
  // One float step above 35.17f is no longer the nearest float to 35.17, and NaN matches no
  // decimal at all.
  EXPECT_FALSE(Hundredths(std::nextafter(35.17f, 40.0f)).has_value());
  EXPECT_FALSE(Hundredths(NAN).has_value());
}

// The stroke's first vertex (1, 0) is also where the ring's first segment ends. But the segment
// just before the stroke ends at (0, 0), so a new chain begins at index 3.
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

// Positions 2 and 3 are one segment drawn out and back from (1, 0), so the path meets (1, 0)
// twice. CheckSegments passes once the pair is listed as a repeat, and CheckCrossings needs both
// the touch point and the pair.
TEST(Validator, OutAndBackNeedsListing) {
  const Table t = {{0, 0, 1, 0}, {1, 0, 1.5f, 0.5f}, {1.5f, 0.5f, 1, 0}, {1, 0, 2, 0}};
  EXPECT_FALSE(CheckSegments(t, {}).empty());
  EXPECT_TRUE(CheckSegments(t, {{2, 3}}).empty());
  EXPECT_FALSE(CheckCrossings(t, {}).empty());
  EXPECT_TRUE(CheckCrossings(t, {{{1.0f, 0.0f}}, {{2, 3}}}).empty());
}

}  // namespace
}  // namespace kes
