#pragma once
// Checks of outline tables, shared by the test of the compiled outline and by
// the tests that feed them mutated copies. Every check returns the faults it
// found as readable lines; an empty list means the table passes. Positions in
// the messages count from 1 within the span that was checked.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "outline/world_outline.h"

namespace kes::outline_check {

using Faults = std::vector<std::string>;

// A value in hundredths of a degree, when it is the nearest 32-bit float to a
// two-decimal number; nullopt otherwise.
std::optional<int> Hundredths(float v);
// Whole arc minutes of a two-decimal value, when it is a whole number of them.
std::optional<int> WholeMinutes(int hundredths);

// Bit-identical comparison: two vertices join only when both values match
// exactly.
bool SameValue(float a, float b);

struct Chain {
  int first = 0;  // index into the span, 0-based
  int last = 0;   // inclusive
  bool closed = false;
  int Count() const { return last - first + 1; }
};
// Runs of consecutive segments in which each starts exactly where the one
// before ends; a chain is closed when its last segment ends on its first
// vertex.
std::vector<Chain> FormChains(std::span<const OutlineSegment> segs);

// Values that need only be whole minutes (off the 5-minute grid), by
// position range and coordinate.
struct OffGrid {
  int from = 0;
  int to = 0;
  bool lon = false;
  bool lat = false;
};
struct ValueRules {
  bool fiveMinuteGrid = false;
  std::vector<OffGrid> exceptions;
};
Faults CheckValues(std::span<const OutlineSegment> segs, const ValueRules& rules);

// Zero-length segments, and segments that occur twice in either direction
// unless the pair is listed (positions, 1-based).
Faults CheckSegments(std::span<const OutlineSegment> segs,
                     const std::vector<std::pair<int, int>>& allowedRepeats);

// Every closed chain is counter-clockwise; a ring that passes one vertex
// twice is split there into lobes and each lobe is checked.
Faults CheckRings(std::span<const OutlineSegment> segs);

// Where segments may share a point beyond their chain neighbours: listed
// vertices at which two ends touch, and listed pairs (positions) that
// overlap, such as a line drawn out and back.
struct Contacts {
  std::vector<std::pair<float, float>> touchPoints;
  std::vector<std::pair<int, int>> overlapPairs;
};
// No two segments cross or touch, apart from neighbours in a chain meeting at
// their shared vertex and the listed contacts.
Faults CheckCrossings(std::span<const OutlineSegment> segs, const Contacts& contacts);

// ---------------------------------------------------------------- block facts

enum class ChainKind {
  Ring,       // closed within the block
  Cut,        // open, both ends on the 180-degree meridian
  Stroke,     // open, both ends inside the block
  Continued,  // open at a block boundary, continued by the neighbouring block
};

// A point in degrees, as the block descriptions write it.
struct Vertex {
  float x = 0, y = 0;
};

struct ChainFact {
  int first = 0;  // block positions, 1-based
  int last = 0;
  ChainKind kind = ChainKind::Ring;
  float x0 = 0, y0 = 0;  // first vertex
  float lonMin = 0, lonMax = 0, latMin = 0, latMax = 0;
  std::optional<Vertex> end = std::nullopt;  // last vertex, where a stroke's row gives it
};

struct RowFact {
  int pos = 0;
  OutlineSegment s{};
};

// A vertex at the start (or, with atEnd, the end) of a block position.
struct VertexFact {
  int pos = 0;
  bool atEnd = false;
  float x = 0, y = 0;
};

enum class Side { West, East, South, North };
// The only vertex of a chain (chain > 0, 1-based) or of the block (chain 0)
// that reaches the value on that side; a vertex with pos 0 may sit anywhere
// in the chain.
struct ExtremeFact {
  int chain = 0;
  Side side = Side::West;
  VertexFact vertex;
};

struct LengthFact {
  int minHundredths = 0;
  int minAt = 0;
  int maxHundredths = 0;
  int maxAt = 0;
};

// A loop inside an open chain: the chain leaves a vertex at the start of
// `from` and comes back to it at the end of `to`. Where a turn is stated,
// every lobe of the loop (split where it passes a vertex twice, as a ring's
// lobes are) runs that way.
enum class Turn { Either, CounterClockwise, Clockwise };
struct LoopFact {
  int from = 0;
  int to = 0;
  float x = 0, y = 0;
  Turn turn = Turn::Either;
};

// A ring or open chain that passes one of its vertices twice (two lobes that
// touch there).
struct TwiceFact {
  int chain = 0;  // 1-based
  float x = 0, y = 0;
};

struct JoinFact {
  OutlineSegment first{};   // the block's first segment
  OutlineSegment last{};    // the block's last segment
  bool continuesPrev = false;  // first segment starts where the block before ended
  bool continuesNext = false;  // the block after starts where the last segment ends
};

// ---------------------------------------------------------------- figures of runs
//
// The facts below are stated of a run of block positions (a Span). Stated
// numbers are written as the description writes them, as text ("0.192"), so that a
// figure holds when the table's figure rounded (halfway to even) to the same
// decimals equals it. Lengths are planar in degrees from the stored values; a
// segment is "longer than" a figure when its length so rounded exceeds it.
// A vertex is named by the segment it ends ("end of 141", in `ends`) or
// begins ("vertex 503", the start of 503, in `starts`); both name the same
// vertex where a chain passes from one segment to the next.

struct Span {
  int from = 0;  // block positions, 1-based, inclusive
  int to = 0;
};

enum class Axis { Lon, Lat, Both };

// Every value on the axis in the span lies on the 5-minute grid (onGrid) or
// off it.
struct GridFact {
  Span span;
  Axis axis = Axis::Both;
  bool onGrid = true;
};

// Exactly these vertices of the span hold a value off the 5-minute grid on
// the axis.
struct OffGridVerticesFact {
  Span span;
  Axis axis = Axis::Lat;
  std::vector<int> ends;
  std::vector<int> starts;
};

// Values off the 5-minute grid on the axis, counted four per segment (each
// vertex inside a chain twice: as the end of one segment and the start of
// the next); with atLeast, that many or more (a ring that has some).
struct OffGridCountFact {
  Span span;
  Axis axis = Axis::Both;
  int values = 0;
  bool atLeast = false;
};

// Of all values of the span, this share lies on the 5-minute grid ("97.0"
// per cent).
struct OnGridShareFact {
  Span span;
  const char* percent = nullptr;
};

// The distinct values off the 5-minute grid on the axis are exactly these.
struct OffGridValuesFact {
  Span span;
  Axis axis = Axis::Both;
  std::vector<float> values;
};

// The whole minutes of the span's values, taken modulo 5, leave exactly these
// remainders.
struct RemaindersFact {
  Span span;
  std::vector<int> remainders;
};

// Every length lies between min and max; both are reached. Where positions
// are given, exactly those segments have the shortest (longest) length and
// all others are longer (shorter).
struct LengthRangeFact {
  Span span;
  const char* min = nullptr;
  std::vector<int> minAt;
  const char* max = nullptr;
  std::vector<int> maxAt;
};

// The median length (the mean of the two middle ones for an even count)
// rounds to the value; or, where a value cannot be met with every exact fact,
// lies within `within` of it (the reason stands in the block's plan).
struct MedianFact {
  Span span;
  const char* value = nullptr;
  const char* within = nullptr;
};

// The segments longer than `than` (at least as long, with orEqual): their
// count, and where given exactly these positions.
struct LongerFact {
  Span span;
  const char* than = nullptr;
  int count = -1;
  std::vector<int> at;
  bool orEqual = false;
};

// These are the longest segments of the span, longest first.
struct LongestFact {
  Span span;
  std::vector<int> at;
};

// No segment spans more than `max` on the axis; where positions are given,
// exactly those reach it.
struct StepFact {
  Span span;
  Axis axis = Axis::Lon;
  const char* max = nullptr;
  std::vector<int> at;
};

// Segments that run exactly along a parallel (due east or west), along a
// meridian (due north or south), or either; -1 where not stated.
struct AxisParallelFact {
  Span span;
  int eastWest = -1;
  int northSouth = -1;
  int either = -1;
};

enum class Heading { North, South, East, West };

// One segment runs due north, south, east or west along the given meridian
// or parallel.
struct DueFact {
  int pos = 0;
  Heading heading = Heading::North;
  float along = 0;
};

// Every segment of the span heads that way (its end lies beyond its start:
// east of it for East), but the listed positions, which do not: a coast that
// runs east with one step back west.
struct HeadingFact {
  Span span;
  Heading heading = Heading::East;
  std::vector<int> except;
};

// No point is reached twice by the vertices of the span, but the listed
// points, which are reached exactly twice.
struct UniqueVerticesFact {
  Span span;
  std::vector<Vertex> twice;
};

// Vertex positions of the span (a ring has as many as segments, an open
// stretch one more) and the distinct points among them; -1 where not stated.
struct VertexCountFact {
  Span span;
  int positions = -1;
  int distinct = -1;
};

// These points are vertices of the span, met in this order.
struct OrderedVerticesFact {
  Span span;
  std::vector<Vertex> points;
};

// Exactly these points reach the span's extreme on that side (ties).
struct ExtremeSetFact {
  Span span;
  Side side = Side::West;
  std::vector<Vertex> points;
};

// Where a chain begins: at a vertex of its smallest longitude (ties allowed),
// the only one there, the southern or northern one of a tie, the vertex just
// before the westernmost one in chain order, its northernmost vertex, or
// anywhere.
enum class StartAt {
  Westernmost,
  WesternmostOnly,
  WesternmostSouthern,
  WesternmostNorthern,
  BeforeWesternmost,
  Northernmost,
  Free
};
struct StartException {
  int first = 0;  // block position of the chain's first segment
  StartAt rule = StartAt::Free;
};
// Every chain that begins in the span (not one running on from the block
// before) keeps the rule, but the exceptions. Rings are the chains that close
// or run on into the next block; strokes the other open ones.
struct StartRuleFact {
  Span span;
  StartAt rule = StartAt::Westernmost;
  bool rings = true;
  bool strokes = true;
  std::vector<StartException> exceptions;
};

// A point lies strictly inside the ring that the span holds, or (inside
// false) outside every ring of the span.
struct InsideFact {
  Vertex point;
  Span rings;
  bool inside = true;
};

// Every vertex of the inner span lies strictly inside (outside) the ring.
struct ContainsFact {
  Span ring;
  Span inner;
  bool inside = true;
};

// The least distance between a segment of `a` and one of `b` is at least the
// stated one (rounded to its decimals), rounds to it, or lies below it.
// With otherChainsOnly, pairs of one chain are left out.
enum class Compare { AtLeast, Is, Below };
struct ClearanceFact {
  Span a;
  Span b;
  const char* distance = nullptr;
  Compare compare = Compare::AtLeast;
  bool otherChainsOnly = false;
};

// Turns where a chain passes from one segment to the next: the turn at the
// end of `pos`, in degrees from straight on (a turn of t degrees is an angle
// of 180 - t between the two segments), to the left or right.
enum class TurnSide { Left, Right };
struct TurnFact {
  int pos = 0;
  TurnSide side = TurnSide::Left;
  const char* degrees = nullptr;
};
// Vertices of the span where a chain turns to the side by more than `above`.
struct TurnCountFact {
  Span span;
  TurnSide side = TurnSide::Left;
  int above = 0;
  int count = 0;
};
// The sharpest turn of the span (to the side where given) is at the end of pos.
struct SharpestTurnFact {
  Span span;
  int pos = 0;
  std::optional<TurnSide> side = std::nullopt;
};

// Segments whose ends lie on opposite sides of a parallel (axis Lat) or
// meridian (axis Lon), and the vertices exactly on it, are exactly these.
struct LineCrossingFact {
  Span span;
  Axis axis = Axis::Lat;
  float value = 0;
  std::vector<int> crossing;
  std::vector<int> onEnds;
  std::vector<int> onStarts;
};

// Segment endsAt ends on one edge of the map and segment startsAt begins on
// the other at the same latitude, the whole minute nearest to where the line
// from the start of endsAt to the end of startsAt, taken across the
// 180-degree meridian, meets it.
struct MeridianCutFact {
  int endsAt = 0;
  int startsAt = 0;
};

// The open pieces of the span, each read 360 degrees further east or west
// where it starts on the other edge of the map from the end of the piece
// before, close into one counter-clockwise ring.
struct MeridianRingFact {
  Span span;
};

struct BlockFacts {
  int block = 0;
  int count = 0;
  float lonMin = 0, lonMax = 0, latMin = 0, latMax = 0;
  ValueRules values;
  std::optional<float> maxDlon, maxDlat;
  std::optional<LengthFact> lengths;
  JoinFact joins;
  Contacts contacts;  // positions in overlapPairs are block positions
  std::vector<std::pair<int, int>> repeats;
  std::vector<ChainFact> chains;  // empty where the block's chains are not listed
  std::vector<RowFact> rows;
  std::vector<VertexFact> landmarks;
  std::vector<ExtremeFact> extremes;
  std::vector<LoopFact> loops;
  std::vector<TwiceFact> twice;

  // figures of runs
  std::vector<GridFact> grid;
  std::vector<OffGridVerticesFact> offGridVertices;
  std::vector<OffGridCountFact> offGridCounts;
  std::vector<OnGridShareFact> onGridShares;
  std::vector<OffGridValuesFact> offGridValues;
  std::vector<RemaindersFact> remainders;
  std::vector<LengthRangeFact> lengthRanges;
  std::vector<MedianFact> medians;
  std::vector<LongerFact> longer;
  std::vector<LongestFact> longest;
  std::vector<StepFact> steps;
  std::vector<AxisParallelFact> axisParallel;
  std::vector<DueFact> due;
  std::vector<HeadingFact> headings;
  std::vector<UniqueVerticesFact> uniqueVertices;
  std::vector<VertexCountFact> vertexCounts;
  std::vector<OrderedVerticesFact> ordered;
  std::vector<ExtremeSetFact> extremeSets;
  std::vector<StartRuleFact> startRules;
  std::vector<InsideFact> inside;
  std::vector<ContainsFact> contains;
  std::vector<ClearanceFact> clearances;
  std::vector<TurnFact> turns;
  std::vector<TurnCountFact> turnCounts;
  std::vector<SharpestTurnFact> sharpestTurns;
  std::vector<LineCrossingFact> lineCrossings;
  std::vector<MeridianCutFact> meridianCuts;
  std::vector<MeridianRingFact> meridianRings;
};

// The facts of one block checked against a block table; prev and next are
// the neighbouring blocks (empty where there is none or a check leaves it
// out: the joins are then checked from this side only).
Faults CheckBlockFacts(std::span<const OutlineSegment> block, const BlockFacts& facts,
                       std::span<const OutlineSegment> prev, std::span<const OutlineSegment> next);

// The stated facts of each block, 1 to 12.
const BlockFacts& FactsOfBlock(int block);

// Every generic check of one block with its own rules.
Faults CheckBlockGeneric(std::span<const OutlineSegment> block, const BlockFacts& facts);

// The figures of runs (the facts from `grid` on) against a block table; part
// of CheckBlockFacts.
Faults CheckRunFacts(std::span<const OutlineSegment> block, const BlockFacts& facts);

// ---------------------------------------------------------------- the whole table

// How the chains of a table divide: closed rings, pieces cut at the
// 180-degree meridian and short open strokes. An open chain is a piece when
// it reaches the meridian, alone or together with the open chains it joins
// end to start: the Afro-Eurasian mainland is cut into pieces that meet the
// meridian at one end and one another at (9.33, 0.00) at the other.
struct ChainForms {
  int rings = 0;
  int pieces = 0;
  int strokes = 0;
};
ChainForms CountChainForms(std::span<const OutlineSegment> table);

// A vertex of a block: the start (or, atEnd, the end) of a block position.
struct BlockVertex {
  int block = 0;
  int pos = 0;
  bool atEnd = false;
};
// A run of a block; from 0 stands for the whole block.
struct BlockSpan {
  int block = 0;
  Span span;
};
// One point that several blocks' vertices share.
struct SharedVertexFact {
  Vertex point;
  std::vector<BlockVertex> at;
};
// A chain that runs across block boundaries: from the start of `first` to
// the end of `last`, of that many segments, closing into a ring or not.
struct SpanningChainFact {
  BlockVertex first;
  BlockVertex last;
  int segments = 0;
  bool ring = true;
};
struct CrossClearanceFact {
  BlockSpan a;
  BlockSpan b;
  const char* distance = nullptr;
  Compare compare = Compare::AtLeast;
};
// Pieces of several blocks that, read across the meridian, close into one
// counter-clockwise ring.
struct TableMeridianRingFact {
  std::vector<BlockSpan> pieces;
};
struct TableFacts {
  int segments = 0;
  ChainForms forms;
  // for each block but the last: whether a chain runs on across its end
  std::vector<bool> chainRunsOn;
  std::vector<SharedVertexFact> shared;
  std::vector<SpanningChainFact> chains;
  std::vector<CrossClearanceFact> clearances;
  std::vector<TableMeridianRingFact> meridianRings;
};
// The facts that span blocks.
const TableFacts& FactsAcrossBlocks();

// The facts across blocks against the blocks built so far: a fact is
// checked once every block it names is built (block(b) is not empty).
Faults CheckTableFacts(const TableFacts& facts,
                       const std::function<std::span<const OutlineSegment>(int)>& block);

}  // namespace kes::outline_check
