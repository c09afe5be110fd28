#pragma once
// Checks of outline tables, shared by the test of the compiled outline and by
// the tests that feed them mutated copies. Every check returns the faults it
// found as readable lines; an empty list means the table passes. Positions in
// the messages count from 1 within the span that was checked.

#include <cstdint>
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

struct ChainFact {
  int first = 0;  // block positions, 1-based
  int last = 0;
  ChainKind kind = ChainKind::Ring;
  float x0 = 0, y0 = 0;  // first vertex
  float lonMin = 0, lonMax = 0, latMin = 0, latMax = 0;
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
// `from` and comes back to it at the end of `to`.
struct LoopFact {
  int from = 0;
  int to = 0;
  float x = 0, y = 0;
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
};

// The facts of one block checked against a block table; prev and next are
// the neighbouring blocks (empty when not built yet: their joins are then
// checked from this side only).
Faults CheckBlockFacts(std::span<const OutlineSegment> block, const BlockFacts& facts,
                       std::span<const OutlineSegment> prev, std::span<const OutlineSegment> next);

// The stated facts of each block, 1 to 12.
const BlockFacts& FactsOfBlock(int block);

// Every generic check of one block with its own rules.
Faults CheckBlockGeneric(std::span<const OutlineSegment> block, const BlockFacts& facts);

}  // namespace kes::outline_check
