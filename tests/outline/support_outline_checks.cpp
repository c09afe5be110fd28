/*
 * Checks one block of outline segments and returns every fault as a line of text instead of
 * stopping at the first. CheckBlockGeneric runs the checks that need no stated facts, in this
 * order: coordinate values, duplicate segments, ring turning, crossings. CheckBlockFacts compares
 * the block with its stated facts: count, extent, steps, lengths, joins to neighbouring blocks,
 * chains, rows, landmarks, extremes, repeated vertices and loops. FormChains is shared by the
 * ring, crossing and fact checks, so they all see the same chains. Positions in facts are 1-based;
 * indices inside the code are 0-based.
 */
#include "support_outline_checks.h"

#include "support_outline_geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace kes::outline_check {

using namespace geo;

namespace {

// Message text for a segment, in the form (lon1, lat1) to (lon2, lat2).
std::string Seg(const OutlineSegment& s) {
  std::string text = "(";
  text += Fmt(s.Lon1) + ", " + Fmt(s.Lat1) + ") to (" + Fmt(s.Lon2) + ", " + Fmt(s.Lat2) + ")";
  return text;
}

// Direction matters: a segment and its reverse are not the same here.
bool SameSeg(const OutlineSegment& a, const OutlineSegment& b) {
  return SameValue(a.Lon1, b.Lon1) && SameValue(a.Lat1, b.Lat1) && SameValue(a.Lon2, b.Lon2) &&
         SameValue(a.Lat2, b.Lat2);
}

// True when b starts exactly where a ends, compared bit for bit.
bool Joined(const OutlineSegment& a, const OutlineSegment& b) {
  return SameValue(a.Lon2, b.Lon1) && SameValue(a.Lat2, b.Lat1);
}

int LengthHundredths(const OutlineSegment& s) { return static_cast<int>(std::nearbyint(Length(s) * 100.0)); }

}  // namespace

// Compares bit patterns, so 0.0f and -0.0f differ and two identical NaNs are equal.
bool SameValue(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Accepts v only if it is exactly the float read from some two-decimal number. It rounds to
// hundredths, prints them as text, parses the text back and requires the same bits. For 12.25f, h
// is 1225, "12.25" parses back to the same float, and 1225 is returned; for 12.251f, "12.25" gives
// another float, so nullopt.
std::optional<int> Hundredths(float v) {
  if (!std::isfinite(v) || std::fabs(v) > 1000.0f) return std::nullopt;
  // The ±1000 limit keeps h small enough for long and int.
  const long h = std::lround(static_cast<double>(v) * 100.0);
  char buf[32];
  const long a = h < 0 ? -h : h;
  // The sign is printed apart from the magnitude, so h = -5 gives "-0.05" (a/100 = 0, a%100 = 5).
  const int n = std::snprintf(buf, sizeof buf, "%s%ld.%02ld", h < 0 ? "-" : "", a / 100, a % 100);
  float parsed = 0;
  const auto r = std::from_chars(buf, buf + n, parsed);
  // A parse failure, or a parsed float whose bits differ from v, means v is not a two-decimal
  // value.
  if (r.ec != std::errc() || !SameValue(parsed, v)) return std::nullopt;
  return static_cast<int>(h);
}

// A degree is 60 minutes, so minutes = hundredths × 60 / 100 = 3h/5, and the result is kept only
// if converting back gives h again. h = 25 gives 15 minutes and 5·15/3 = 25, so it is kept; h = 1
// gives lround(0.6) = 1 and 5/3 rounds to 2, so nullopt.
std::optional<int> WholeMinutes(int hundredths) {
  const long m = std::lround(3.0 * hundredths / 5.0);
  // 5 m / 3 is never halfway between two hundredths
  if (std::lround(5.0 * static_cast<double>(m) / 3.0) != hundredths) return std::nullopt;
  return static_cast<int>(m);
}

// Splits the segments into maximal runs in which each segment starts where the one before ends;
// first and last are 0-based and inclusive. Empty input gives no chains.
std::vector<Chain> FormChains(std::span<const OutlineSegment> segs) {
  std::vector<Chain> out;
  for (int i = 0; i < static_cast<int>(segs.size()); ++i) {
    // Segment 0 always opens a chain; after that a chain breaks at every gap.
    if (i == 0 || !Joined(segs[i - 1], segs[i])) {
      out.push_back({i, i, false});
    } else {
      out.back().last = i;
    }
  }
  for (Chain& c : out) {
    const OutlineSegment& f = segs[c.first];
    const OutlineSegment& l = segs[c.last];
    // A chain is closed when its last end returns to its first start, so a single segment counts
    // as closed only if it has zero length.
    c.closed = SameValue(l.Lon2, f.Lon1) && SameValue(l.Lat2, f.Lat1);
  }
  return out;
}

// Each coordinate is tested in turn for negative zero, two-decimal form, whole minutes, map range
// and grid. Every failure except off-map skips the remaining tests for that value, so an off-map
// value is still checked against the grid.
Faults CheckValues(std::span<const OutlineSegment> segs, const ValueRules& rules) {
  Faults f;
  for (int i = 0; i < static_cast<int>(segs.size()); ++i) {
    const float vals[4] = {segs[i].Lon1, segs[i].Lat1, segs[i].Lon2, segs[i].Lat2};
    for (int k = 0; k < 4; ++k) {
      const float v = vals[k];
      // Even k is a longitude, following the order lon1, lat1, lon2, lat2 in vals.
      const bool isLon = k % 2 == 0;
      // Hundredths would reject -0.0f anyway, since "0.00" parses to +0.0f and the bits differ,
      // but it would give the general message; this test names it.
      if (v == 0.0f && std::signbit(v)) {
        f.push_back(Pos(i) + ": -0.00");
        continue;
      }
      const auto h = Hundredths(v);
      if (!h) {
        f.push_back(Pos(i) + ": " + std::to_string(v) + " is not the float of a two-decimal number");
        continue;
      }
      const auto m = WholeMinutes(*h);
      if (!m) {
        f.push_back(Pos(i) + ": " + Fmt(v) + " is not a whole number of minutes");
        continue;
      }
      // Limits are in hundredths: 18000 is 180° and 9000 is 90°, and both bounds are allowed.
      if (isLon ? std::abs(*h) > 18000 : std::abs(*h) > 9000) {
        f.push_back(Pos(i) + ": " + Fmt(v) + " lies off the map");
      }
      // 0.25° is 15 minutes and lies on the grid; 0.10° is 6 minutes and does not. A negative m
      // that is a multiple of 5 also gives remainder 0.
      if (!rules.fiveMinuteGrid || *m % 5 == 0) continue;
      const bool excepted = std::any_of(rules.exceptions.begin(), rules.exceptions.end(), [&](const OffGrid& e) {
        // Exception ranges are 1-based and inclusive, and cover only the coordinate kind the
        // exception flags.
        return i + 1 >= e.from && i + 1 <= e.to && (isLon ? e.lon : e.lat);
      });
      if (!excepted) f.push_back(Pos(i) + ": " + Fmt(v) + " is off the 5-minute grid");
    }
  }
  return f;
}

// Flags zero-length segments and repeated segments in either direction. An allowed repeat is a
// 1-based pair (first occurrence, later one). A third copy is paired with the first occurrence
// again, because the map keeps the earliest index.
Faults CheckSegments(std::span<const OutlineSegment> segs,
                     const std::vector<std::pair<int, int>>& allowedRepeats) {
  Faults f;
  std::map<std::pair<P, P>, int> seen;
  for (int i = 0; i < static_cast<int>(segs.size()); ++i) {
    const P a = Start(segs[i]), b = End(segs[i]);
    // Zero-length segments are reported and left out of the map, so they are never reported as
    // repeats.
    if (SameValue(segs[i].Lon1, segs[i].Lon2) && SameValue(segs[i].Lat1, segs[i].Lat2)) {
      f.push_back(Pos(i) + ": zero length");
      continue;
    }
    // The endpoints are ordered so that A→B and B→A share one key.
    const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    const auto [it, fresh] = seen.emplace(key, i);
    if (fresh) continue;
    const std::pair<int, int> pair{it->second + 1, i + 1};
    if (std::find(allowedRepeats.begin(), allowedRepeats.end(), pair) == allowedRepeats.end()) {
      f.push_back(Pos(i) + ": repeats " + Pos(it->second) + " " + Seg(segs[i]));
    }
  }
  return f;
}

namespace {

// The lobes of a closed walk over segments first..last (0-based): the walk
// split at every vertex met again, each closed sub-walk one lobe.
std::vector<std::vector<P>> Lobes(std::span<const OutlineSegment> segs, int first, int last) {
  // Only start vertices are pushed, and the closing return to the first vertex is implicit. For
  // the walk A B C B D, meeting B again yields the lobe [B, C] and leaves [A, B] on the stack;
  // after D the remaining lobe is [A, B, D].
  std::vector<P> stack;
  std::vector<std::vector<P>> lobes;
  for (int i = first; i <= last; ++i) {
    const P v = Start(segs[i]);
    const auto it = std::find(stack.begin(), stack.end(), v);
    if (it != stack.end()) {
      lobes.emplace_back(it, stack.end());
      // The repeated vertex stays on the stack as the join between the outer walk and the lobe
      // just removed.
      stack.erase(it + 1, stack.end());
    } else {
      stack.push_back(v);
    }
  }
  lobes.push_back(stack);
  return lobes;
}

// The first lobe that does not run the wanted way (one without area runs
// neither way); a lobe of two vertices is a line drawn out and back, without
// area, and counts as neither.
std::optional<P> LobeAgainst(std::span<const OutlineSegment> segs, int first, int last, bool counterClockwise) {
  for (const auto& lobe : Lobes(segs, first, last)) {
    if (lobe.size() < 3) continue;
    // The code takes a positive Area2 as counter-clockwise; a zero area fails both turns.
    const auto area = Area2(lobe);
    if (counterClockwise ? area <= 0 : area >= 0) return lobe[0];
  }
  return std::nullopt;
}

// P holds hundredths, so dividing by 100 gives back degrees for the message.
std::string PointText(P p) {
  std::string text = "(";
  text += Fmt(static_cast<float>(p.x / 100.0)) + ", " + Fmt(static_cast<float>(p.y / 100.0)) + ")";
  return text;
}

}  // namespace

// Every lobe of every closed chain must run counter-clockwise; open chains are not checked.
Faults CheckRings(std::span<const OutlineSegment> segs) {
  Faults f;
  for (const Chain& c : FormChains(segs)) {
    if (!c.closed) continue;
    if (const auto from = LobeAgainst(segs, c.first, c.last, true))
      f.push_back("ring at " + Pos(c.first) + " to " + Pos(c.last) + ": a lobe from " + PointText(*from) +
                  " runs clockwise");
  }
  return f;
}

// Any two segments that Meet are reported unless one of four excuses applies: neighbours joined
// end to start, a ring's first and last segments, a listed overlap pair, or a listed touch point.
Faults CheckCrossings(std::span<const OutlineSegment> segs, const Contacts& contacts) {
  Faults f;
  const int n = static_cast<int>(segs.size());
  std::vector<P> a(n), b(n);
  for (int i = 0; i < n; ++i) {
    a[i] = Start(segs[i]);
    b[i] = End(segs[i]);
  }
  // first and last segment of every ring are neighbours too
  std::vector<int> ringPartner(n, -1);
  for (const Chain& c : FormChains(segs)) {
    // A one-segment ring would be its own partner, so it is left out.
    if (c.closed && c.last > c.first) {
      ringPartner[c.first] = c.last;
      ringPartner[c.last] = c.first;
    }
  }
  std::vector<P> touches;
  for (const auto& [x, y] : contacts.touchPoints) touches.push_back({H(x), H(y)});
  std::set<std::pair<int, int>> overlaps;
  // Listed pairs are 1-based and in either order. Each cell's ids are stored in rising order, so i
  // < j, and the key is built smaller first to match.
  for (const auto& [i, j] : contacts.overlapPairs) overlaps.insert({std::min(i, j) - 1, std::max(i, j) - 1});

  // one-degree cells; a pair is tested in the lowest cell both cover
  auto cellRange = [&](int i) {
    const std::int64_t x0 = std::min(a[i].x, b[i].x), x1 = std::max(a[i].x, b[i].x);
    const std::int64_t y0 = std::min(a[i].y, b[i].y), y1 = std::max(a[i].y, b[i].y);
    // floor sends negative coordinates to the cell below: -50 hundredths falls in cell -1, not in
    // cell 0 as truncation would give.
    auto c = [](std::int64_t v) { return static_cast<int>(std::floor(v / 100.0)); };
    return std::array<int, 4>{c(x0), c(y0), c(x1), c(y1)};
  };
  std::map<std::pair<int, int>, std::vector<int>> grid;
  std::vector<std::array<int, 4>> ranges(n);
  for (int i = 0; i < n; ++i) {
    ranges[i] = cellRange(i);
    for (int cx = ranges[i][0]; cx <= ranges[i][2]; ++cx)
      for (int cy = ranges[i][1]; cy <= ranges[i][3]; ++cy) grid[{cx, cy}].push_back(i);
  }
  for (const auto& [cell, ids] : grid) {
    for (std::size_t p = 0; p < ids.size(); ++p) {
      for (std::size_t q = p + 1; q < ids.size(); ++q) {
        const int i = ids[p], j = ids[q];
        const auto& ri = ranges[i];
        const auto& rj = ranges[j];
        // The pair is tested only at the lower-left cell of the overlap of the two cell ranges,
        // which both segments cover. If i spans x cells 3..5, j spans 4..7 and both span y cells
        // 10..11, the pair is tested only in (4, 10).
        if (cell != std::make_pair(std::max(ri[0], rj[0]), std::max(ri[1], rj[1]))) continue;
        if (!Meet(a[i], b[i], a[j], b[j])) continue;
        // Consecutive joined segments may meet only at their shared vertex, the end of i.
        if (j == i + 1 && Joined(segs[i], segs[j]) && OnlyTouchAt(a[i], b[i], a[j], b[j], b[i])) continue;
        // Here i is the ring's first segment, so the ring's closing vertex is a[i].
        if (ringPartner[i] == j && OnlyTouchAt(a[i], b[i], a[j], b[j], a[i])) continue;
        if (overlaps.count({i, j})) continue;
        if (std::any_of(touches.begin(), touches.end(),
                        [&](P t) { return OnlyTouchAt(a[i], b[i], a[j], b[j], t); }))
          continue;
        f.push_back(Pos(i) + " " + Seg(segs[i]) + " and " + Pos(j) + " " + Seg(segs[j]) + " cross or touch");
      }
    }
  }
  return f;
}

// Faults are listed in a fixed order: values, segments, rings, crossings.
Faults CheckBlockGeneric(std::span<const OutlineSegment> block, const BlockFacts& facts) {
  Faults f = CheckValues(block, facts.values);
  for (auto& part : {CheckSegments(block, facts.repeats), CheckRings(block), CheckCrossings(block, facts.contacts)})
    f.insert(f.end(), part.begin(), part.end());
  return f;
}

namespace {

// pos is 1-based and atEnd chooses the segment's end; the caller checks the range.
P VertexAt(std::span<const OutlineSegment> s, const VertexFact& v) {
  const OutlineSegment& g = s[v.pos - 1];
  return v.atEnd ? End(g) : Start(g);
}

bool ValueIs(float v, float want) { return SameValue(v, want); }

}  // namespace

// prev or next is empty when there is no block on that side, and then that join is not checked. A
// count mismatch returns at once, since every later fact is placed by position.
Faults CheckBlockFacts(std::span<const OutlineSegment> block, const BlockFacts& facts,
                       std::span<const OutlineSegment> prev, std::span<const OutlineSegment> next) {
  Faults f;
  const int n = static_cast<int>(block.size());
  if (n != facts.count) {
    f.push_back("holds " + std::to_string(n) + " segments, not " + std::to_string(facts.count));
    return f;
  }
  auto inRange = [&](int pos) { return pos >= 1 && pos <= n; };

  // extent of the block
  float x0 = block[0].Lon1, x1 = x0, y0 = block[0].Lat1, y1 = y0;
  for (const auto& s : block) {
    for (float x : {s.Lon1, s.Lon2}) x0 = std::min(x0, x), x1 = std::max(x1, x);
    for (float y : {s.Lat1, s.Lat2}) y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  // The extent must match the stated bounds bit for bit.
  if (!ValueIs(x0, facts.lonMin) || !ValueIs(x1, facts.lonMax) || !ValueIs(y0, facts.latMin) ||
      !ValueIs(y1, facts.latMax)) {
    f.push_back("extent " + Fmt(x0) + " to " + Fmt(x1) + ", " + Fmt(y0) + " to " + Fmt(y1) +
                " differs from the stated one");
  }

  // steps and lengths
  for (int i = 0; i < n; ++i) {
    const auto& s = block[i];
    // Each limit is optional, and both the step and the limit pass through H before they are
    // compared.
    if (facts.maxDlon && H(std::fabs(s.Lon2 - s.Lon1)) > H(*facts.maxDlon))
      f.push_back(Pos(i) + ": longitude step above " + Fmt(*facts.maxDlon));
    if (facts.maxDlat && H(std::fabs(s.Lat2 - s.Lat1)) > H(*facts.maxDlat))
      f.push_back(Pos(i) + ": latitude step above " + Fmt(*facts.maxDlat));
  }
  if (facts.lengths) {
    const LengthFact& L = *facts.lengths;
    for (int i = 0; i < n; ++i) {
      const int len = LengthHundredths(block[i]);
      const bool atMin = i + 1 == L.minAt, atMax = i + 1 == L.maxAt;
      // The stated shortest position must have exactly that length, and every other segment must
      // be strictly longer. With minAt 5 and 12 hundredths, any other segment of 12 or less is
      // reported. The longest is checked the same way.
      if (atMin ? len != L.minHundredths : len <= L.minHundredths)
        f.push_back(Pos(i) + ": length " + std::to_string(len) + " hundredths against the shortest " +
                    std::to_string(L.minHundredths) + " at " + std::to_string(L.minAt));
      if (atMax ? len != L.maxHundredths : len >= L.maxHundredths)
        f.push_back(Pos(i) + ": length " + std::to_string(len) + " hundredths against the longest " +
                    std::to_string(L.maxHundredths) + " at " + std::to_string(L.maxAt));
    }
  }

  // first and last segments, and the joins with the neighbouring blocks
  if (!SameSeg(block.front(), facts.joins.first)) f.push_back("first segment is " + Seg(block.front()));
  if (!SameSeg(block.back(), facts.joins.last)) f.push_back("last segment is " + Seg(block.back()));
  // Continuity is checked against the stated flag both ways: an unexpected join fails as well as a
  // missing one.
  if (!prev.empty() && Joined(prev.back(), block.front()) != facts.joins.continuesPrev)
    f.push_back(facts.joins.continuesPrev ? "does not continue the block before" : "continues the block before");
  if (!next.empty() && Joined(block.back(), next.front()) != facts.joins.continuesNext)
    f.push_back(facts.joins.continuesNext ? "the block after does not continue it" : "the block after continues it");

  // chains
  const auto chains = FormChains(block);
  if (!facts.chains.empty()) {
    // If the chain count is wrong, the chains are not compared one by one.
    if (chains.size() != facts.chains.size()) {
      f.push_back(std::to_string(chains.size()) + " chains, not " + std::to_string(facts.chains.size()));
    } else {
      for (std::size_t c = 0; c < chains.size(); ++c) {
        const Chain& got = chains[c];
        const ChainFact& want = facts.chains[c];
        const std::string name = "chain " + std::to_string(c + 1);
        if (got.first + 1 != want.first || got.last + 1 != want.last) {
          f.push_back(name + " runs from " + Pos(got.first) + " to " + Pos(got.last));
          continue;
        }
        const OutlineSegment& head = block[got.first];
        const OutlineSegment& tail = block[got.last];
        // Closed wins first, even at a block edge. An open chain that touches a continued block
        // edge is Continued. One that starts and ends at longitude ±180 is Cut. Anything else is a
        // Stroke.
        ChainKind kind = ChainKind::Stroke;
        auto onEdge = [](float x) { return std::fabs(x) == 180.0f; };
        if (got.closed) {
          kind = ChainKind::Ring;
        } else if ((got.first == 0 && facts.joins.continuesPrev) || (got.last == n - 1 && facts.joins.continuesNext)) {
          kind = ChainKind::Continued;
        } else if (onEdge(head.Lon1) && onEdge(tail.Lon2)) {
          kind = ChainKind::Cut;
        }
        if (kind != want.kind) f.push_back(name + " is of another kind");
        if (!ValueIs(head.Lon1, want.x0) || !ValueIs(head.Lat1, want.y0))
          f.push_back(name + " starts at (" + Fmt(head.Lon1) + ", " + Fmt(head.Lat1) + ")");
        if (want.end && (!ValueIs(tail.Lon2, want.end->x) || !ValueIs(tail.Lat2, want.end->y)))
          f.push_back(name + " ends at (" + Fmt(tail.Lon2) + ", " + Fmt(tail.Lat2) + ")");
        // The chain's bounds must match the stated ones bit for bit.
        float cx0 = head.Lon1, cx1 = cx0, cy0 = head.Lat1, cy1 = cy0;
        for (int i = got.first; i <= got.last; ++i) {
          for (float x : {block[i].Lon1, block[i].Lon2}) cx0 = std::min(cx0, x), cx1 = std::max(cx1, x);
          for (float y : {block[i].Lat1, block[i].Lat2}) cy0 = std::min(cy0, y), cy1 = std::max(cy1, y);
        }
        if (!ValueIs(cx0, want.lonMin) || !ValueIs(cx1, want.lonMax) || !ValueIs(cy0, want.latMin) ||
            !ValueIs(cy1, want.latMax))
          f.push_back(name + " spans " + Fmt(cx0) + " to " + Fmt(cx1) + ", " + Fmt(cy0) + " to " + Fmt(cy1));
      }
    }
  }

  // telling rows and landmarks
  for (const RowFact& r : facts.rows) {
    // A position outside 1..n is reported as missing.
    if (!inRange(r.pos)) {
      f.push_back("row " + std::to_string(r.pos) + " is missing");
    } else if (!SameSeg(block[r.pos - 1], r.s)) {
      f.push_back(Pos(r.pos - 1) + " is " + Seg(block[r.pos - 1]) + ", not " + Seg(r.s));
    }
  }
  for (const VertexFact& v : facts.landmarks) {
    // inRange is tested first, so VertexAt never reads outside the block.
    if (!inRange(v.pos) || !(VertexAt(block, v) == P{H(v.x), H(v.y)}))
      f.push_back("landmark (" + Fmt(v.x) + ", " + Fmt(v.y) + ") is not at " + Pos(v.pos - 1));
  }

  // extremes: the vertex at the stated place is the only one that reaches
  // the value, within its chain or the whole block
  for (const ExtremeFact& e : facts.extremes) {
    const std::string name = "extreme (" + Fmt(e.vertex.x) + ", " + Fmt(e.vertex.y) + ")";
    const P at{H(e.vertex.x), H(e.vertex.y)};
    // pos 0 states no place; the point must still turn up as a vertex in the chains searched.
    if (e.vertex.pos != 0 && (!inRange(e.vertex.pos) || !(VertexAt(block, e.vertex) == at))) {
      f.push_back(name + " is not at " + Pos(e.vertex.pos - 1));
      continue;
    }
    // All chains are searched unless e.chain gives one, counted from 1.
    std::vector<Chain> runs = chains;
    if (e.chain > 0) {
      if (e.chain > static_cast<int>(chains.size())) {
        f.push_back(name + ": no chain " + std::to_string(e.chain));
        continue;
      }
      runs = {chains[e.chain - 1]};
    }
    const bool lon = e.side == Side::West || e.side == Side::East;
    const std::int64_t want = lon ? at.x : at.y;
    const bool low = e.side == Side::West || e.side == Side::South;
    // reach counts the vertices at the extreme value and must be exactly 1; beyond is set by any
    // vertex past it.
    int reach = 0;
    bool beyond = false, found = false;
    auto visit = [&](P p) {
      const std::int64_t v = lon ? p.x : p.y;
      if (v == want) ++reach;
      if (p == at) found = true;
      if (low ? v < want : v > want) beyond = true;
    };
    for (const Chain& c : runs) {
      // Within a chain each segment's end is the next one's start, so visiting the starts covers
      // each shared vertex once.
      for (int i = c.first; i <= c.last; ++i) visit(Start(block[i]));
      // the end of an open chain is a vertex of its own, also in mid-block
      if (!c.closed) visit(End(block[c.last]));
    }
    if (!found) f.push_back(name + " is not a vertex there");
    if (beyond) f.push_back(name + " is not the extreme");
    if (reach != 1) f.push_back(name + " is reached by " + std::to_string(reach) + " vertices");
  }

  for (const TwiceFact& t : facts.twice) {
    if (t.chain < 1 || t.chain > static_cast<int>(chains.size())) {
      f.push_back("no chain " + std::to_string(t.chain));
      continue;
    }
    const Chain& c = chains[t.chain - 1];
    int times = 0;
    // Only start vertices are counted, so a closed chain's closing vertex is counted once.
    for (int i = c.first; i <= c.last; ++i) times += Start(block[i]) == P{H(t.x), H(t.y)};
    if (times != 2)
      f.push_back("chain " + std::to_string(t.chain) + " passes (" + Fmt(t.x) + ", " + Fmt(t.y) + ") " +
                  std::to_string(times) + " times");
  }

  for (const LoopFact& l : facts.loops) {
    const P p{H(l.x), H(l.y)};
    // from and to are 1-based and inclusive; the loop must start and end at the stated point.
    if (!inRange(l.from) || !inRange(l.to) || !(Start(block[l.from - 1]) == p) || !(End(block[l.to - 1]) == p)) {
      f.push_back("loop " + std::to_string(l.from) + " to " + std::to_string(l.to) + " does not start and end at (" +
                  Fmt(l.x) + ", " + Fmt(l.y) + ")");
      continue;
    }
    bool broken = false;
    // Checks that segments from..to join one to the next, reporting each gap.
    for (int i = l.from; i < l.to; ++i) {
      if (!Joined(block[i - 1], block[i])) {
        f.push_back("loop " + std::to_string(l.from) + " is broken");
        broken = true;
      }
    }
    // Turning is checked only on an unbroken loop with a stated direction.
    if (broken || l.turn == Turn::Either) continue;
    const bool counterClockwise = l.turn == Turn::CounterClockwise;
    // When clockwise is wanted, any lobe with area ≥ 0 is reported.
    if (const auto from = LobeAgainst(block, l.from - 1, l.to - 1, counterClockwise))
      f.push_back("loop " + std::to_string(l.from) + " to " + std::to_string(l.to) + ": a lobe from " +
                  PointText(*from) + (counterClockwise ? " runs clockwise" : " does not run clockwise"));
  }

  // The run facts are checked last and their faults appended after all the others.
  const Faults runs = CheckRunFacts(block, facts);
  f.insert(f.end(), runs.begin(), runs.end());
  return f;
}

}  // namespace kes::outline_check
