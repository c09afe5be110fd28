#pragma once
// Pieces shared by the checks of runs and of the whole table: stated
// figures, vertex positions, turns and meridian rings.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support_outline_checks.h"
#include "support_outline_geometry.h"

namespace kes::outline_check::runs {

// A figure as stated: its value in units of its last decimal.
struct Decimal {
  long long units = 0;
  int decimals = 0;
  double Value() const;
};
std::optional<Decimal> ParseStated(const char* text);
// x in units of the given decimals, halfway to even.
long long Rounded(double x, int decimals);

// Whole minutes of a stored value, when it is one.
std::optional<int> MinutesOf(float v);

// A vertex of a run: where it lies and its name, the end of pos (atEnd) or,
// for the first vertex of an open stretch, the start of pos.
struct VertexPos {
  geo::P p;
  int pos = 0;
  bool atEnd = false;
  bool operator<(const VertexPos& o) const { return pos != o.pos ? pos < o.pos : atEnd < o.atEnd; }
  bool operator==(const VertexPos& o) const { return pos == o.pos && atEnd == o.atEnd; }
};
// The vertex positions of a run of 0-based indices [from, to]: a stretch
// that closes on itself has as many as segments, an open one one more.
std::vector<VertexPos> VertexPositions(std::span<const OutlineSegment> segs, int from, int to);
// The name of the vertex that starts (or ends) block position pos within the
// run, as VertexPositions names it; nullopt when pos lies outside the run.
std::optional<VertexPos> NameOf(std::span<const OutlineSegment> segs, int from, int to, int pos, bool atEnd);

// The turn where segment i (0-based) passes into segment j, in degrees:
// positive to the left.
double TurnDegrees(const OutlineSegment& a, const OutlineSegment& b);

// Open runs of segments, in table order, that read across the 180-degree
// meridian close into one counter-clockwise ring; the faults say why not.
Faults CheckMeridianRing(const std::vector<std::span<const OutlineSegment>>& pieces, const std::string& name);

// Least distance between a segment of a and one of b, in degrees; pairs that
// skip(i, j) names are left out. Returns a negative number when no pair counts.
template <class Skip>
double LeastDistance(std::span<const OutlineSegment> a, std::span<const OutlineSegment> b, Skip skip) {
  double best = -1.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const geo::P p = geo::Start(a[i]), q = geo::End(a[i]);
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (skip(i, j)) continue;
      const double d = geo::SegmentSegment(p, q, geo::Start(b[j]), geo::End(b[j])) / 100.0;
      if (best < 0 || d < best) best = d;
    }
  }
  return best;
}

// Whether a least distance keeps the stated comparison; the fault otherwise.
std::optional<std::string> CompareDistance(double got, const char* stated, Compare compare);

}  // namespace kes::outline_check::runs
