/*
 * Checks facts stated about runs of outline segments in one block against the segments themselves,
 * and returns the faults found as text messages. The runs helpers do the shared work: they parse
 * stated decimal figures, round measured values to the stated precision, give each vertex one
 * canonical 1-based name, measure turn angles, and check rings that are cut at the ±180 meridian.
 * RunChecker groups the block into chains when it is built, then Run passes each list of facts in
 * BlockFacts to its checker in a fixed order, and every checker appends to the same fault list.
 * Spans and positions in facts are 1-based and inclusive, while indices into the block are
 * 0-based, and coordinates are compared as integer hundredths through geo::H.
 */
#include "support_outline_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <set>

namespace kes::outline_check {

using namespace geo;
using namespace runs;

namespace runs {

// Scales the integer units down by the number of stated decimals, e.g. units 1234 with decimals 2
// gives 12.34.
double Decimal::Value() const { return static_cast<double>(units) / std::pow(10.0, decimals); }

// Accepts an optional leading minus, then digits with at most one point. It keeps every digit as
// integer units and counts the digits after the point, so "12.50" becomes units 1250 with decimals
// 2. The trailing zero is kept on purpose, because later comparisons round to exactly the
// precision that was stated.
std::optional<Decimal> ParseStated(const char* text) {
  // A null or empty text is not a figure.
  if (text == nullptr || *text == '\0') return std::nullopt;
  const char* p = text;
  const bool neg = *p == '-';
  if (neg) ++p;
  Decimal d;
  bool digits = false, point = false;
  for (; *p != '\0'; ++p) {
    // A second '.' fails this test and falls to the final else, which rejects the text.
    if (*p == '.' && !point) {
      point = true;
    } else if (*p >= '0' && *p <= '9') {
      d.units = d.units * 10 + (*p - '0');
      digits = true;
      if (point) ++d.decimals;
    } else {
      return std::nullopt;
    }
    // The magnitude is checked after every character, so a long string of digits is rejected
    // before units can grow without bound.
    if (d.units > 1000000000LL) return std::nullopt;
  }
  // A text of only "-", ".", or "-." has no digits and is rejected.
  if (!digits) return std::nullopt;
  if (neg) d.units = -d.units;
  return d;
}

// Scales x to the stated number of decimals and rounds to the nearest integer, so it can be
// compared with Decimal::units. For example, Rounded(3.14159, 2) is 314. In the default rounding
// mode, exact halves go to the even neighbour.
long long Rounded(double x, int decimals) {
  return static_cast<long long>(std::nearbyint(x * std::pow(10.0, decimals)));
}

// Yields nullopt whenever Hundredths yields none; otherwise it yields whatever WholeMinutes gives
// for those hundredths. Callers treat nullopt as a value that the separate value check reports,
// and skip it.
std::optional<int> MinutesOf(float v) {
  const auto h = Hundredths(v);
  return h ? WholeMinutes(*h) : std::nullopt;
}

namespace {

// The order matters: the end of a must match the start of b on both coordinates under SameValue.
bool Joined(const OutlineSegment& a, const OutlineSegment& b) {
  return SameValue(a.Lon2, b.Lon1) && SameValue(a.Lat2, b.Lat1);
}

// Stretches of a run in which each segment starts where the one before
// ends, as 0-based [first, last] with whether the stretch closes.
std::vector<Chain> Stretches(std::span<const OutlineSegment> segs, int from, int to) {
  // A new stretch opens at `from` and at every segment that does not start where the one before
  // ends. For example, indices 0..4 with a break before 3 give {0,2} and {3,4}.
  std::vector<Chain> out;
  for (int i = from; i <= to; ++i) {
    if (i == from || !Joined(segs[i - 1], segs[i])) {
      out.push_back({i, i, false});
    } else {
      out.back().last = i;
    }
  }
  // A closed stretch needs at least two segments, so a single segment whose end equals its start
  // is never taken as a ring.
  for (Chain& c : out) c.closed = Joined(segs[c.last], segs[c.first]) && c.last > c.first;
  return out;
}

}  // namespace

// An open stretch of k segments gives k+1 vertices: the start of its first segment, then the end
// of each segment. A closed stretch gives only the k ends, because its first start is the same
// point as its last end. This naming is the one NameOf reproduces, so sets built either way can be
// compared.
std::vector<VertexPos> VertexPositions(std::span<const OutlineSegment> segs, int from, int to) {
  std::vector<VertexPos> out;
  for (const Chain& c : Stretches(segs, from, to)) {
    if (!c.closed) out.push_back({Start(segs[c.first]), c.first + 1, false});
    for (int i = c.first; i <= c.last; ++i) out.push_back({End(segs[i]), i + 1, true});
  }
  return out;
}

// Turns a stated name (a 1-based position, and whether it means the start or the end) into the
// name VertexPositions gives the same vertex. Take a closed stretch at positions 3 to 5: "start of
// 4" becomes "end of 3", and "start of 3" becomes "end of 5". Only the start of an open stretch's
// first segment keeps its start name. Note that from and to are 0-based here.
std::optional<VertexPos> NameOf(std::span<const OutlineSegment> segs, int from, int to, int pos, bool atEnd) {
  const int i = pos - 1;
  // A position outside the run yields nullopt, and the caller reports it.
  if (i < from || i > to) return std::nullopt;
  for (const Chain& c : Stretches(segs, from, to)) {
    if (i < c.first || i > c.last) continue;
    if (atEnd) return VertexPos{End(segs[i]), pos, true};
    if (i > c.first) return VertexPos{End(segs[i - 1]), pos - 1, true};
    if (c.closed) return VertexPos{End(segs[c.last]), c.last + 1, true};
    return VertexPos{Start(segs[i]), pos, false};
  }
  return std::nullopt;
}

// Signed angle between the direction of a and the direction from a's end to b's end, computed as
// atan2 of the cross and dot products. It reads b's end rather than b's start, so any gap between
// the two segments plays no part. A positive result turns toward the left, with x east and y
// north: a going east and b going north gives cross 1, dot 0, so +90.
double TurnDegrees(const OutlineSegment& a, const OutlineSegment& b) {
  const P p = Start(a), q = End(a), r = End(b);
  const double ux = static_cast<double>(q.x - p.x), uy = static_cast<double>(q.y - p.y);
  const double vx = static_cast<double>(r.x - q.x), vy = static_cast<double>(r.y - q.y);
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180.0 / std::numbers::pi;
}

// Joins the pieces into one list and rebuilds the ring in unwrapped longitudes. Each gap between
// consecutive segments must be a jump straight across the map edge. If the walk gets through, the
// ring must close, must have at least one such jump, and must run counterclockwise.
Faults CheckMeridianRing(const std::vector<std::span<const OutlineSegment>>& pieces, const std::string& name) {
  Faults f;
  std::vector<OutlineSegment> all;
  for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  // Returns early, with this single fault, when there is nothing to walk.
  if (all.empty()) return {name + ": no segments"};
  // longitudes are read with an offset that changes by 360 degrees where a
  // piece starts on the other edge of the map from the end of the one before
  std::vector<P> ring;
  std::int64_t offset = 0;
  int jumps = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i > 0 && !Joined(all[i - 1], all[i])) {
      const P e = End(all[i - 1]), s = Start(all[i]);
      // A gap counts as a meridian jump only when both points have the same latitude and the
      // longitudes are exactly +180 and -180 in either order.
      const bool across = e.y == s.y && std::llabs(e.x) == 18000 && s.x == -e.x;
      if (!across) {
        f.push_back(name + ": " + Pos(static_cast<int>(i)) + " starts at " + Fmt(s) + ", not across the meridian from " +
                    Fmt(e));
        // The first gap that is not a meridian jump stops the walk, since the offset after it
        // would be meaningless.
        return f;
      }
      // An end at 18000 followed by a start at -18000 adds 36000, so the next piece continues east
      // of 180 rather than wrapping back to the west edge.
      offset += e.x - s.x;
      ++jumps;
    }
    ring.push_back({Start(all[i]).x + offset, Start(all[i]).y});
  }
  // The first ring point was taken with offset 0, so the ring closes only if every jump is undone
  // by the time the last segment ends.
  const P last{End(all.back()).x + offset, End(all.back()).y};
  if (!(last == ring.front())) f.push_back(name + ": the pieces do not close into a ring");
  if (jumps == 0) f.push_back(name + ": no piece is cut at the meridian");
  // The orientation is tested only when there are no other faults, since an open ring has no
  // meaningful orientation. Area2 is positive for a counterclockwise ring.
  if (f.empty() && Area2(ring) <= 0) f.push_back(name + ": the ring across the meridian runs clockwise");
  return f;
}

// A negative got is the caller's sign that no pair was measured. AtLeast and Is compare at the
// stated precision, while Below compares exactly. For stated "0.5" and got 0.46, Rounded gives 5,
// so AtLeast and Is pass, and Below passes because 0.46 < 0.5. With got 0.5, Below fails.
std::optional<std::string> CompareDistance(double got, const char* stated, Compare compare) {
  const auto d = ParseStated(stated);
  if (!d) return std::string("the distance is not stated as a number");
  if (got < 0) return std::string("no pair of segments to measure");
  const long long r = Rounded(got, d->decimals);
  char buf[96];
  std::snprintf(buf, sizeof buf, "least distance %.4f", got);
  const std::string text = buf;
  switch (compare) {
    case Compare::AtLeast:
      if (r < d->units) return text + ", less than " + stated;
      break;
    case Compare::Is:
      if (r != d->units) return text + ", not " + std::string(stated);
      break;
    case Compare::Below:
      if (!(got < d->Value())) return text + ", not below " + std::string(stated);
      break;
  }
  return std::nullopt;
}

}  // namespace runs

namespace {

// Shows a span as its 1-based, inclusive positions.
std::string SpanText(Span s) { return std::to_string(s.from) + " to " + std::to_string(s.to); }

// Describes a vertex by its canonical name together with its point, for messages.
std::string Name(const VertexPos& v) {
  return (v.atEnd ? "end of " : "start of ") + std::to_string(v.pos) + " " + Fmt(v.p);
}

// Lists at most the first 30 values, then an ellipsis, so long results keep messages short.
std::string List(const std::vector<int>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size() && i < 30; ++i) s += (i ? ", " : "") + std::to_string(v[i]);
  if (v.size() > 30) s += ", ...";
  return s;
}

// True only when the minutes are known and are not a multiple of 5. A value with no minutes counts
// as neither on nor off the grid. The test also works for negative minutes, since a negative
// remainder is still nonzero.
bool OffGrid(float v) {
  const auto m = MinutesOf(v);
  return m && *m % 5 != 0;
}

// Both passes every value; Lon passes only longitudes; any other axis passes only latitudes.
bool OnAxis(Axis axis, bool lon) { return axis == Axis::Both || (axis == Axis::Lon) == lon; }

P PointOf(const Vertex& v) { return {H(v.x), H(v.y)}; }

// The run checker: one block, its chains, and the faults found so far.
class RunChecker {
 public:
  // chainOf_ maps each 0-based block index to the index of the chain that covers it. Any index no
  // chain covers stays at chain 0.
  RunChecker(std::span<const OutlineSegment> block, const BlockFacts& facts) : b_(block), facts_(facts) {
    n_ = static_cast<int>(block.size());
    chains_ = FormChains(block);
    chainOf_.assign(block.size(), 0);
    for (std::size_t c = 0; c < chains_.size(); ++c)
      for (int i = chains_[c].first; i <= chains_[c].last; ++i) chainOf_[i] = static_cast<int>(c);
  }

  // The fact kinds are checked in this fixed order, so faults appear in this order. f_ is moved
  // out at the end, which means a checker is meant to be run once.
  Faults Run() {
    for (const auto& x : facts_.grid) Grid(x);
    for (const auto& x : facts_.offGridVertices) OffGridVertices(x);
    for (const auto& x : facts_.offGridCounts) OffGridCount(x);
    for (const auto& x : facts_.onGridShares) OnGridShare(x);
    for (const auto& x : facts_.offGridValues) OffGridValues(x);
    for (const auto& x : facts_.remainders) Remainders(x);
    for (const auto& x : facts_.lengthRanges) LengthRange(x);
    for (const auto& x : facts_.medians) Median(x);
    for (const auto& x : facts_.longer) Longer(x);
    for (const auto& x : facts_.longest) Longest(x);
    for (const auto& x : facts_.steps) Step(x);
    for (const auto& x : facts_.axisParallel) AxisParallel(x);
    for (const auto& x : facts_.due) Due(x);
    for (const auto& x : facts_.headings) Headings(x);
    for (const auto& x : facts_.uniqueVertices) UniqueVertices(x);
    for (const auto& x : facts_.vertexCounts) VertexCount(x);
    for (const auto& x : facts_.ordered) Ordered(x);
    for (const auto& x : facts_.extremeSets) ExtremeSet(x);
    for (const auto& x : facts_.startRules) StartRule(x);
    for (const auto& x : facts_.inside) Inside(x);
    for (const auto& x : facts_.contains) Contains(x);
    for (const auto& x : facts_.clearances) Clearance(x);
    for (const auto& x : facts_.turns) Turn(x);
    for (const auto& x : facts_.turnCounts) TurnCount(x);
    for (const auto& x : facts_.sharpestTurns) SharpestTurn(x);
    for (const auto& x : facts_.lineCrossings) LineCrossing(x);
    for (const auto& x : facts_.meridianCuts) MeridianCut(x);
    for (const auto& x : facts_.meridianRings) MeridianRing(x);
    return std::move(f_);
  }

 private:
  // A span is valid when it is 1-based, non-empty (from <= to) and within the block. An invalid
  // span adds a fault, and the caller then skips that fact.
  bool Valid(Span s, const std::string& what) {
    if (s.from >= 1 && s.from <= s.to && s.to <= n_) return true;
    f_.push_back(what + ": span " + SpanText(s) + " lies outside the block");
    return false;
  }
  bool ValidPos(int pos, const std::string& what) {
    if (pos >= 1 && pos <= n_) return true;
    f_.push_back(what + ": position " + std::to_string(pos) + " lies outside the block");
    return false;
  }
  // Stated figures go through ParseStated, and a figure that does not parse becomes a fault
  // instead of a comparison.
  std::optional<Decimal> Stated(const char* text, const std::string& what) {
    auto d = ParseStated(text);
    if (!d) f_.push_back(what + ": the figure is not stated as a number");
    return d;
  }
  // Converts the 1-based span to the 0-based bounds that VertexPositions expects.
  std::vector<VertexPos> Positions(Span s) const { return VertexPositions(b_, s.from - 1, s.to - 1); }
  // the stated vertex names of a run, as VertexPositions names them
  std::set<VertexPos> Named(Span s, const std::vector<int>& ends, const std::vector<int>& starts,
                            const std::string& what) {
    std::set<VertexPos> out;
    // Names that cannot be resolved are reported and left out. Two stated names for one vertex,
    // such as "start of 4" and "end of 3" in a stretch, collapse into one set entry.
    for (int e : ends) {
      if (auto v = NameOf(b_, s.from - 1, s.to - 1, e, true)) out.insert(*v);
      else f_.push_back(what + ": the end of " + std::to_string(e) + " lies outside " + SpanText(s));
    }
    for (int st : starts) {
      if (auto v = NameOf(b_, s.from - 1, s.to - 1, st, false)) out.insert(*v);
      else f_.push_back(what + ": vertex " + std::to_string(st) + " lies outside " + SpanText(s));
    }
    return out;
  }
  // Reports in both directions: computed vertices that were not named, then named vertices that
  // were not computed.
  void CompareVertexSets(const std::set<VertexPos>& got, const std::set<VertexPos>& want, const std::string& what) {
    for (const auto& v : got)
      if (!want.count(v)) f_.push_back(what + ": also " + Name(v));
    for (const auto& v : want)
      if (!got.count(v)) f_.push_back(what + ": not " + Name(v));
  }
  std::vector<double> Lengths(Span s) const {
    std::vector<double> out;
    for (int i = s.from - 1; i < s.to; ++i) out.push_back(Length(b_[i]));
    return out;
  }

  // The values are read as Lon1, Lat1, Lon2, Lat2, so an even k is a longitude. A vertex shared by
  // two segments is checked once from each segment, so one bad value can be reported twice.
  void Grid(const GridFact& g) {
    const std::string what = "grid of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      const float vals[4] = {b_[i].Lon1, b_[i].Lat1, b_[i].Lon2, b_[i].Lat2};
      for (int k = 0; k < 4; ++k) {
        if (!OnAxis(g.axis, k % 2 == 0)) continue;
        const auto m = MinutesOf(vals[k]);
        if (!m) continue;  // the value check reports it
        if ((*m % 5 == 0) != g.onGrid)
          f_.push_back(what + ": " + Pos(i) + " holds " + Fmt(vals[k]) + (g.onGrid ? ", off the grid" : ", on the grid"));
      }
    }
  }

  // The hundredths are turned back into floats because MinutesOf takes a float. Each canonical
  // vertex name is tested once, so a point the run reaches twice counts at both of its names.
  void OffGridVertices(const OffGridVerticesFact& g) {
    const std::string what = "vertices off the grid in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    std::set<VertexPos> got;
    for (const auto& v : Positions(g.span)) {
      const float x = static_cast<float>(static_cast<double>(v.p.x) / 100.0);
      const float y = static_cast<float>(static_cast<double>(v.p.y) / 100.0);
      if ((OnAxis(g.axis, true) && OffGrid(x)) || (OnAxis(g.axis, false) && OffGrid(y))) got.insert(v);
    }
    CompareVertexSets(got, Named(g.span, g.ends, g.starts, what), what);
  }

  // Counts values, not vertices: a joined vertex is counted once as the end of one segment and
  // once as the start of the next. atLeast makes the stated number a lower bound instead of an
  // exact count.
  void OffGridCount(const OffGridCountFact& g) {
    const std::string what = "values off the grid in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    int count = 0;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      const float vals[4] = {b_[i].Lon1, b_[i].Lat1, b_[i].Lon2, b_[i].Lat2};
      for (int k = 0; k < 4; ++k) count += OnAxis(g.axis, k % 2 == 0) && OffGrid(vals[k]);
    }
    if (g.atLeast ? count < g.values : count != g.values)
      f_.push_back(what + ": " + std::to_string(count) + (g.atLeast ? ", fewer than " : ", not ") +
                   std::to_string(g.values));
  }

  // The share uses all four values of each segment, whatever the axis. Values with no minutes
  // count in the total but never as on the grid. For 7 of 8 values, the share is 87.5, which
  // matches a stated "87.5" (units 875, decimals 1). The total cannot be zero, because a valid
  // span is non-empty.
  void OnGridShare(const OnGridShareFact& g) {
    const std::string what = "share on the grid in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    const auto d = Stated(g.percent, what);
    if (!d) return;
    int on = 0, all = 0;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      for (float v : {b_[i].Lon1, b_[i].Lat1, b_[i].Lon2, b_[i].Lat2}) {
        ++all;
        const auto m = MinutesOf(v);
        on += m && *m % 5 == 0;
      }
    }
    const double share = 100.0 * on / all;
    if (Rounded(share, d->decimals) != d->units)
      f_.push_back(what + ": " + std::to_string(on) + " of " + std::to_string(all) + " values, not " + g.percent +
                   " per cent");
  }

  // Values are compared as distinct hundredths, so a value that repeats counts once on each side.
  void OffGridValues(const OffGridValuesFact& g) {
    const std::string what = "values off the grid in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    std::set<std::int64_t> got, want;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      const float vals[4] = {b_[i].Lon1, b_[i].Lat1, b_[i].Lon2, b_[i].Lat2};
      for (int k = 0; k < 4; ++k)
        if (OnAxis(g.axis, k % 2 == 0) && OffGrid(vals[k])) got.insert(H(vals[k]));
    }
    for (float v : g.values) want.insert(H(v));
    for (auto h : got)
      if (!want.count(h)) f_.push_back(what + ": also " + Fmt(static_cast<float>(static_cast<double>(h) / 100.0)));
    for (auto h : want)
      if (!got.count(h)) f_.push_back(what + ": not " + Fmt(static_cast<float>(static_cast<double>(h) / 100.0)));
  }

  // Taking the absolute value makes -7 minutes leave remainder 2, the same as 7. On-grid values
  // add remainder 0. The fault lists only the remainders that were found.
  void Remainders(const RemaindersFact& g) {
    const std::string what = "minute remainders in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    std::set<int> got;
    for (int i = g.span.from - 1; i < g.span.to; ++i)
      for (float v : {b_[i].Lon1, b_[i].Lat1, b_[i].Lon2, b_[i].Lat2})
        if (const auto m = MinutesOf(v)) got.insert(std::abs(*m) % 5);
    const std::set<int> want(g.remainders.begin(), g.remainders.end());
    if (got != want) {
      std::vector<int> v(got.begin(), got.end());
      f_.push_back(what + ": " + List(v));
    }
  }

  // Each bound is optional, and a null text skips it. Lengths are rounded to the stated precision.
  // A segment beyond the bound is a fault. When positions are listed, those segments must equal
  // the bound and no other segment may. At least one segment must reach the bound: with max "2.5",
  // a length of 2.46 rounds to 25 and reaches it.
  void LengthRange(const LengthRangeFact& g) {
    const std::string what = "lengths of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    auto bound = [&](const char* text, const std::vector<int>& at, bool low) {
      if (text == nullptr) return;
      const auto d = Stated(text, what);
      if (!d) return;
      bool reached = false;
      for (int i = g.span.from - 1; i < g.span.to; ++i) {
        const long long r = Rounded(Length(b_[i]), d->decimals);
        reached |= r == d->units;
        const bool listed = std::find(at.begin(), at.end(), i + 1) != at.end();
        const bool beyond = low ? r < d->units : r > d->units;
        const bool ties = r == d->units && !at.empty() && !listed;
        if (beyond || ties || (listed && r != d->units)) {
          char buf[48];
          std::snprintf(buf, sizeof buf, "%.4f", Length(b_[i]));
          f_.push_back(what + ": " + Pos(i) + " is " + buf + " long against the " + (low ? "shortest " : "longest ") +
                       text + (at.empty() ? "" : " at " + List(at)));
        }
      }
      if (!reached) f_.push_back(what + ": no segment is " + text + " long");
    };
    bound(g.min, g.minAt, true);
    bound(g.max, g.maxAt, false);
  }

  // An even count averages the two middle lengths, e.g. 1, 2, 3, 4 gives 2.5. With a tolerance,
  // the rounding test is replaced by an absolute difference, and 1e-9 of slack absorbs
  // floating-point error at the edge.
  void Median(const MedianFact& g) {
    const std::string what = "median of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    const auto d = Stated(g.value, what);
    if (!d) return;
    auto v = Lengths(g.span);
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double m = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    bool ok = Rounded(m, d->decimals) == d->units;
    if (g.within != nullptr) {
      const auto w = Stated(g.within, what);
      if (!w) return;
      ok = std::fabs(m - d->Value()) <= w->Value() + 1e-9;
    }
    if (!ok) {
      char buf[48];
      std::snprintf(buf, sizeof buf, "%.4f", m);
      f_.push_back(what + " is " + buf + ", not " + g.value + (g.within ? std::string(" within ") + g.within : ""));
    }
  }

  // A negative count, or an empty position list, means that part was not stated. got is already
  // ascending because the loop walks positions in order, so only want needs sorting.
  void Longer(const LongerFact& g) {
    const std::string what = std::string("segments of ") + SpanText(g.span) + " longer than " + (g.than ? g.than : "?");
    if (!Valid(g.span, what)) return;
    const auto d = Stated(g.than, what);
    if (!d) return;
    std::vector<int> got;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      const long long r = Rounded(Length(b_[i]), d->decimals);
      if (g.orEqual ? r >= d->units : r > d->units) got.push_back(i + 1);
    }
    if (g.count >= 0 && static_cast<int>(got.size()) != g.count)
      f_.push_back(what + ": " + std::to_string(got.size()) + ", not " + std::to_string(g.count));
    if (!g.at.empty()) {
      std::vector<int> want = g.at;
      std::sort(want.begin(), want.end());
      if (got != want) f_.push_back(what + ": " + List(got) + ", not " + List(want));
    }
  }

  void Longest(const LongestFact& g) {
    const std::string what = "longest segments of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    std::vector<int> order;
    for (int i = g.span.from; i <= g.span.to; ++i) order.push_back(i);
    // A stable sort by length, longest first, so equal lengths keep position order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Length(b_[a - 1]) > Length(b_[b - 1]); });
    const std::size_t k = std::min(order.size(), g.at.size());
    const std::vector<int> got(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k));
    // The listed positions are compared in the order given, so they must be stated longest first.
    if (got != g.at) f_.push_back(what + ": " + List(got) + ", not " + List(g.at));
    // When fewer segments are listed than the span holds, the last listed one must be strictly
    // longer than the next; otherwise the cut between them is a tie.
    if (k < order.size() && k > 0 && !(Length(b_[order[k - 1] - 1]) > Length(b_[order[k] - 1])))
      f_.push_back(what + ": " + std::to_string(order[k]) + " is as long as " + std::to_string(order[k - 1]));
  }

  void Step(const StepFact& g) {
    const std::string what = "steps of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    const auto d = Stated(g.max, what);
    // Figures with more than two decimals are skipped without a fault, since steps are measured in
    // whole hundredths.
    if (!d || d->decimals > 2) return;
    long long maxH = d->units;
    // Raises the bound to hundredths, e.g. "1.5" is units 15 with decimals 1, which becomes 150.
    for (int k = d->decimals; k < 2; ++k) maxH *= 10;
    std::vector<int> reach;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      const std::int64_t dx = std::llabs(H(b_[i].Lon2) - H(b_[i].Lon1)), dy = std::llabs(H(b_[i].Lat2) - H(b_[i].Lat1));
      // Any axis other than Lon or Lat takes the larger of the two steps.
      const std::int64_t step = g.axis == Axis::Lon ? dx : g.axis == Axis::Lat ? dy : std::max(dx, dy);
      if (step > maxH) f_.push_back(what + ": " + Pos(i) + " spans more than " + g.max);
      // Segments that reach the bound exactly are collected, and compared with the listed
      // positions when any are given.
      if (step == maxH) reach.push_back(i + 1);
    }
    if (!g.at.empty()) {
      std::vector<int> want = g.at;
      std::sort(want.begin(), want.end());
      if (reach != want) f_.push_back(what + ": " + List(reach) + " span " + g.max + ", not " + List(want));
    }
  }

  void AxisParallel(const AxisParallelFact& g) {
    const std::string what = "segments along a parallel or meridian in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    int ew = 0, ns = 0, either = 0;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      // Compared in hundredths. A segment whose two ends are the same point counts as both
      // east-west and north-south, but only once for either.
      const bool e = H(b_[i].Lat1) == H(b_[i].Lat2), n = H(b_[i].Lon1) == H(b_[i].Lon2);
      ew += e, ns += n, either += e || n;
    }
    // A negative wanted count means the figure was not stated.
    auto check = [&](int want, int got, const char* kind) {
      if (want >= 0 && want != got)
        f_.push_back(what + ": " + std::to_string(got) + " " + kind + ", not " + std::to_string(want));
    };
    check(g.eastWest, ew, "due east or west");
    check(g.northSouth, ns, "due north or south");
    check(g.either, either, "along either");
  }

  void Due(const DueFact& g) {
    const std::string what = "segment " + std::to_string(g.pos);
    if (!ValidPos(g.pos, what)) return;
    const OutlineSegment& s = b_[g.pos - 1];
    const bool meridian = g.heading == Heading::North || g.heading == Heading::South;
    const std::int64_t along = H(g.along);
    // Both ends must lie on the stated line, and the segment must move strictly the right way, so
    // a zero-length segment never passes.
    bool ok;
    if (meridian) {
      const std::int64_t d = H(s.Lat2) - H(s.Lat1);
      ok = H(s.Lon1) == along && H(s.Lon2) == along && (g.heading == Heading::North ? d > 0 : d < 0);
    } else {
      const std::int64_t d = H(s.Lon2) - H(s.Lon1);
      ok = H(s.Lat1) == along && H(s.Lat2) == along && (g.heading == Heading::East ? d > 0 : d < 0);
    }
    if (!ok) f_.push_back(what + " does not run due " +
                          (g.heading == Heading::North   ? "north"
                           : g.heading == Heading::South ? "south"
                           : g.heading == Heading::East  ? "east"
                                                         : "west") +
                          " along " + Fmt(g.along));
  }

  void Headings(const HeadingFact& g) {
    const char* way = g.heading == Heading::North   ? "north"
                      : g.heading == Heading::South ? "south"
                      : g.heading == Heading::East  ? "east"
                                                    : "west";
    const std::string what = "segments of " + SpanText(g.span) + " heading " + way;
    if (!Valid(g.span, what)) return;
    std::vector<int> against;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      const std::int64_t dx = H(b_[i].Lon2) - H(b_[i].Lon1), dy = H(b_[i].Lat2) - H(b_[i].Lat1);
      const bool heads = g.heading == Heading::North  ? dy > 0
                         : g.heading == Heading::South ? dy < 0
                         : g.heading == Heading::East  ? dx > 0
                                                       : dx < 0;
      // Movement is tested strictly, so a segment with no change on the heading's axis counts
      // among those that do not head that way.
      if (!heads) against.push_back(i + 1);
    }
    std::vector<int> want = g.except;
    std::sort(want.begin(), want.end());
    if (against != want)
      f_.push_back(what + ": the ones that do not are " + (against.empty() ? "none" : List(against)) + ", not " +
                   (want.empty() ? "none" : List(want)));
  }

  void UniqueVertices(const UniqueVerticesFact& g) {
    const std::string what = "vertices of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    std::map<P, std::vector<VertexPos>> seen;
    // Groups canonical vertex names by point, so a point the run reaches more than once collects
    // several names.
    for (const auto& v : Positions(g.span)) seen[v.p].push_back(v);
    std::set<P> listed;
    for (const auto& t : g.twice) listed.insert(PointOf(t));
    for (const auto& [p, where] : seen) {
      // An unlisted point reached more than once is reported with its first two names.
      if (where.size() > 1 && !listed.count(p))
        f_.push_back(what + ": " + Fmt(p) + " is reached " + std::to_string(where.size()) + " times (" +
                     Name(where[0]) + ", " + Name(where[1]) + ")");
    }
    for (const P& p : listed) {
      const auto it = seen.find(p);
      const std::size_t times = it == seen.end() ? 0 : it->second.size();
      // Each listed point must be reached exactly twice; a point never reached is reported as 0
      // times.
      if (times != 2) f_.push_back(what + ": " + Fmt(p) + " is reached " + std::to_string(times) + " times, not twice");
    }
  }

  // Positions counts canonical names (k for a closed stretch of k segments, k+1 for an open one),
  // and distinct counts different points.
  void VertexCount(const VertexCountFact& g) {
    const std::string what = "vertices of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    const auto pos = Positions(g.span);
    std::set<P> distinct;
    for (const auto& v : pos) distinct.insert(v.p);
    if (g.positions >= 0 && static_cast<int>(pos.size()) != g.positions)
      f_.push_back(what + ": " + std::to_string(pos.size()) + " positions, not " + std::to_string(g.positions));
    if (g.distinct >= 0 && static_cast<int>(distinct.size()) != g.distinct)
      f_.push_back(what + ": " + std::to_string(distinct.size()) + " distinct points, not " +
                   std::to_string(g.distinct));
  }

  void Ordered(const OrderedVerticesFact& g) {
    const std::string what = "vertices in order in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    const auto pos = Positions(g.span);
    // A greedy subsequence match: each stated point must occur after the match for the point
    // before it. A repeated point therefore needs a separate occurrence, and the check stops at
    // the first point that cannot be matched.
    std::size_t at = 0;
    for (const Vertex& v : g.points) {
      const P p = PointOf(v);
      while (at < pos.size() && !(pos[at].p == p)) ++at;
      if (at == pos.size()) {
        f_.push_back(what + ": " + Fmt(p) + " does not follow the points before it");
        return;
      }
      ++at;
    }
  }

  void ExtremeSet(const ExtremeSetFact& g) {
    const std::string what = "extreme of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    const bool lon = g.side == Side::West || g.side == Side::East;
    const bool low = g.side == Side::West || g.side == Side::South;
    const auto pos = Positions(g.span);
    // Finds the least or greatest coordinate over all vertices. There is always at least one
    // vertex, because the span is valid and non-empty.
    std::int64_t best = 0;
    bool first = true;
    for (const auto& v : pos) {
      const std::int64_t c = lon ? v.p.x : v.p.y;
      if (first || (low ? c < best : c > best)) best = c, first = false;
    }
    std::set<P> got, want;
    for (const auto& v : pos)
      if ((lon ? v.p.x : v.p.y) == best) got.insert(v.p);
    for (const auto& v : g.points) want.insert(PointOf(v));
    for (const P& p : got)
      if (!want.count(p)) f_.push_back(what + ": also " + Fmt(p) + " reaches it");
    for (const P& p : want)
      if (!got.count(p)) f_.push_back(what + ": " + Fmt(p) + " does not reach it");
  }

  void StartRule(const StartRuleFact& g) {
    const std::string what = "start rule of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    // Only chains whose first segment lies in the span are checked.
    for (std::size_t c = 0; c < chains_.size(); ++c) {
      const Chain& ch = chains_[c];
      const int first = ch.first + 1;
      if (first < g.span.from || first > g.span.to) continue;
      // A chain at the block start that continues from the block before has no start of its own
      // here.
      if (ch.first == 0 && facts_.joins.continuesPrev) continue;  // begun in the block before
      // A chain is taken as a ring when it closes here, or when it is the last chain and carries
      // on into the next block.
      const bool ring = ch.closed || (ch.last == n_ - 1 && facts_.joins.continuesNext);
      if (ring ? !g.rings : !g.strokes) continue;
      StartAt rule = g.rule;
      // The last matching exception wins.
      for (const auto& e : g.exceptions)
        if (e.first == first) rule = e.rule;
      std::vector<P> v;
      for (int i = ch.first; i <= ch.last; ++i) v.push_back(Start(b_[i]));
      // A closed chain leaves out its last end, because that point is its first start.
      if (!ch.closed) v.push_back(End(b_[ch.last]));
      std::int64_t west = v[0].x, north = v[0].y;
      for (const P& p : v) west = std::min(west, p.x), north = std::max(north, p.y);
      int atWest = 0;
      // Latitude range of the westernmost vertices, used by the southern and northern rules.
      std::int64_t southOfWest = v[0].y, northOfWest = v[0].y;
      bool firstWest = true;
      for (const P& p : v) {
        if (p.x != west) continue;
        ++atWest;
        if (firstWest) southOfWest = northOfWest = p.y, firstWest = false;
        southOfWest = std::min(southOfWest, p.y), northOfWest = std::max(northOfWest, p.y);
      }
      bool ok = true;
      const char* said = "";
      switch (rule) {
        case StartAt::Westernmost: ok = v[0].x == west, said = "at its westernmost vertex"; break;
        case StartAt::WesternmostOnly: ok = v[0].x == west && atWest == 1, said = "at its only westernmost vertex"; break;
        case StartAt::WesternmostSouthern:
          ok = v[0].x == west && v[0].y == southOfWest, said = "at the southern one of its westernmost vertices";
          break;
        case StartAt::WesternmostNorthern:
          ok = v[0].x == west && v[0].y == northOfWest, said = "at the northern one of its westernmost vertices";
          break;
        case StartAt::BeforeWesternmost:
          // The second vertex must be the one and only westernmost vertex.
          ok = v.size() > 1 && v[1].x == west && atWest == 1, said = "just before its westernmost vertex";
          break;
        case StartAt::Northernmost: ok = v[0].y == north, said = "at its northernmost vertex"; break;
        case StartAt::Free: break;
      }
      if (!ok) f_.push_back(what + ": the chain from " + std::to_string(first) + " does not begin " + said);
    }
  }

  // The ring that a span holds, as its points; nullopt (with a fault) when
  // the span is not one closed chain.
  std::optional<std::vector<P>> Ring(Span s, const std::string& what) {
    if (!Valid(s, what)) return std::nullopt;
    const OutlineSegment& head = b_[s.from - 1];
    const OutlineSegment& tail = b_[s.to - 1];
    // The span must close on itself and join at every inner step. The ring lists only the starts
    // of its segments, so the closing point is not repeated.
    bool whole = SameValue(tail.Lon2, head.Lon1) && SameValue(tail.Lat2, head.Lat1);
    for (int i = s.from; i < s.to && whole; ++i) whole = SameValue(b_[i - 1].Lon2, b_[i].Lon1) && SameValue(b_[i - 1].Lat2, b_[i].Lat1);
    if (!whole) {
      f_.push_back(what + ": " + SpanText(s) + " is not one closed ring");
      return std::nullopt;
    }
    std::vector<P> ring;
    for (int i = s.from - 1; i < s.to; ++i) ring.push_back(Start(b_[i]));
    return ring;
  }

  // 1 strictly inside, -1 strictly outside, 0 on the boundary (winding).
  static int Where(const std::vector<P>& ring, P p) {
    // A winding-number test. A point on an edge returns 0 at once. Each upward edge with p on its
    // left adds one, and each downward edge with p on its right takes one away. For a
    // counterclockwise unit square and p at its centre, the right edge adds one and the left edge
    // subtracts nothing, so wn is 1 and p is inside.
    int wn = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const P a = ring[i], b = ring[(i + 1) % ring.size()];
      if (Orient(a, b, p) == 0 && Within(a, b, p)) return 0;
      if (a.y <= p.y) {
        if (b.y > p.y && Orient(a, b, p) > 0) ++wn;
      } else if (b.y <= p.y && Orient(a, b, p) < 0) {
        --wn;
      }
    }
    return wn != 0 ? 1 : -1;
  }

  void Inside(const InsideFact& g) {
    const P p = PointOf(g.point);
    const std::string what = "point " + Fmt(p);
    if (!Valid(g.rings, what)) return;
    // Inside is stated against a single ring made by the whole span.
    if (g.inside) {
      const auto ring = Ring(g.rings, what);
      if (ring && Where(*ring, p) != 1) f_.push_back(what + " does not lie inside the ring " + SpanText(g.rings));
      return;
    }
    // Outside is checked against every closed chain that lies wholly within the span, and a point
    // on a boundary counts as not outside. If no such chain exists, nothing is reported.
    for (const Chain& ch : chains_) {
      if (!ch.closed || ch.first + 1 < g.rings.from || ch.last + 1 > g.rings.to) continue;
      std::vector<P> ring;
      for (int i = ch.first; i <= ch.last; ++i) ring.push_back(Start(b_[i]));
      if (Where(ring, p) != -1)
        f_.push_back(what + " does not lie outside the ring " + std::to_string(ch.first + 1) + " to " +
                     std::to_string(ch.last + 1));
    }
  }

  void Contains(const ContainsFact& g) {
    const std::string what = "ring " + SpanText(g.ring);
    const auto ring = Ring(g.ring, what);
    // The inner span is checked only once the ring has been built. Only the first vertex that
    // fails is reported.
    if (!ring || !Valid(g.inner, what)) return;
    for (const auto& v : Positions(g.inner)) {
      if (Where(*ring, v.p) != (g.inside ? 1 : -1)) {
        f_.push_back(what + ": " + Name(v) + (g.inside ? " does not lie inside" : " does not lie outside"));
        return;
      }
    }
  }

  void Clearance(const ClearanceFact& g) {
    const std::string what = "clearance of " + SpanText(g.a) + " from " + SpanText(g.b);
    if (!Valid(g.a, what) || !Valid(g.b, what)) return;
    const auto a = b_.subspan(g.a.from - 1, g.a.to - g.a.from + 1);
    const auto bb = b_.subspan(g.b.from - 1, g.b.to - g.b.from + 1);
    // The subspan indices i and j are converted back to block indices. The predicate skips pairing
    // a segment with itself, and, when only other chains count, skips pairs from the same chain.
    // CompareDistance treats a negative result as no pair measured.
    const double d = LeastDistance(a, bb, [&](std::size_t i, std::size_t j) {
      const int ia = g.a.from - 1 + static_cast<int>(i), ib = g.b.from - 1 + static_cast<int>(j);
      return ia == ib || (g.otherChainsOnly && chainOf_[ia] == chainOf_[ib]);
    });
    if (auto fault = CompareDistance(d, g.distance, g.compare)) f_.push_back(what + ": " + *fault);
  }

  // The turn at the end of block position pos (1-based), if a chain turns there.
  std::optional<double> TurnAt(int pos) const {
    const int i = pos - 1;
    // A segment that joins the next one turns into it.
    if (i + 1 < n_ && SameValue(b_[i].Lon2, b_[i + 1].Lon1) && SameValue(b_[i].Lat2, b_[i + 1].Lat1))
      return TurnDegrees(b_[i], b_[i + 1]);
    const Chain& ch = chains_[chainOf_[i]];
    // Otherwise, the last segment of a closed chain turns back into the chain's first segment.
    if (ch.closed && ch.last == i && ch.last > ch.first) return TurnDegrees(b_[i], b_[ch.first]);
    return std::nullopt;
  }

  // Turns of a span: at the end of each segment whose next segment lies in the span too.
  std::vector<std::pair<int, double>> Turns(Span s) const {
    std::vector<std::pair<int, double>> out;
    for (int pos = s.from; pos <= s.to; ++pos) {
      const int i = pos - 1;
      const Chain& ch = chains_[chainOf_[i]];
      // The segment after the last one of a closed chain is the chain's first segment. A turn
      // counts only if that next segment lies inside the span.
      const int next = (ch.closed && i == ch.last) ? ch.first : i + 1;
      if (next + 1 < s.from || next + 1 > s.to) continue;
      if (auto t = TurnAt(pos)) out.push_back({pos, *t});
    }
    return out;
  }

  void Turn(const TurnFact& g) {
    const std::string what = "turn at the end of " + std::to_string(g.pos);
    if (!ValidPos(g.pos, what)) return;
    const auto d = Stated(g.degrees, what);
    if (!d) return;
    const auto t = TurnAt(g.pos);
    if (!t) {
      f_.push_back(what + ": no segment goes on from there");
      return;
    }
    // A positive angle turns left, and the magnitude is compared at the stated precision, so 89.6
    // degrees matches a stated "90".
    const bool left = *t > 0;
    if (left != (g.side == TurnSide::Left) || Rounded(std::fabs(*t), d->decimals) != d->units) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.1f degrees to the %s", std::fabs(*t), left ? "left" : "right");
      f_.push_back(what + ": " + buf + ", not " + g.degrees);
    }
  }

  void TurnCount(const TurnCountFact& g) {
    const std::string what = "turns in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    int count = 0;
    for (const auto& [pos, t] : Turns(g.span))
      count += ((t > 0) == (g.side == TurnSide::Left)) && std::fabs(t) > g.above;
    if (count != g.count)
      f_.push_back(what + ": " + std::to_string(count) + " to the " + (g.side == TurnSide::Left ? "left" : "right") +
                   " by more than " + std::to_string(g.above) + " degrees, not " + std::to_string(g.count));
  }

  void SharpestTurn(const SharpestTurnFact& g) {
    const std::string what = "sharpest turn of " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    int at = 0, ties = 0;
    double best = -1;
    for (const auto& [pos, t] : Turns(g.span)) {
      // When a side is stated, turns to the other side are ignored. Any tie with the sharpest turn
      // is a fault, even at the stated position.
      if (g.side && (t > 0) != (*g.side == TurnSide::Left)) continue;
      if (std::fabs(t) > best) best = std::fabs(t), at = pos, ties = 0;
      else if (std::fabs(t) == best) ++ties;
    }
    if (at != g.pos || ties > 0) f_.push_back(what + " is at the end of " + std::to_string(at) + ", not of " + std::to_string(g.pos));
  }

  void LineCrossing(const LineCrossingFact& g) {
    const std::string what = std::string("crossings of the ") + (g.axis == Axis::Lon ? "meridian " : "parallel ") +
                             Fmt(g.value) + " in " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    const std::int64_t line = H(g.value);
    std::vector<int> crossing;
    for (int i = g.span.from - 1; i < g.span.to; ++i) {
      const P a = Start(b_[i]), e = End(b_[i]);
      const std::int64_t u = (g.axis == Axis::Lon ? a.x : a.y) - line, w = (g.axis == Axis::Lon ? e.x : e.y) - line;
      // Only segments with one end strictly on each side of the line cross it. Ends that lie
      // exactly on the line are checked as vertices below instead.
      if ((u < 0 && w > 0) || (u > 0 && w < 0)) crossing.push_back(i + 1);
    }
    std::vector<int> want = g.crossing;
    std::sort(want.begin(), want.end());
    if (crossing != want) f_.push_back(what + ": segments " + List(crossing) + ", not " + List(want));
    std::set<VertexPos> on;
    for (const auto& v : Positions(g.span))
      if ((g.axis == Axis::Lon ? v.p.x : v.p.y) == line) on.insert(v);
    CompareVertexSets(on, Named(g.span, g.onEnds, g.onStarts, what), what + ", vertices on it");
  }

  void MeridianCut(const MeridianCutFact& g) {
    const std::string what = "cut at the meridian after " + std::to_string(g.endsAt);
    if (!ValidPos(g.endsAt, what) || !ValidPos(g.startsAt, what)) return;
    const OutlineSegment& before = b_[g.endsAt - 1];
    const OutlineSegment& after = b_[g.startsAt - 1];
    const P e = End(before), s = Start(after);
    // The segment ending at endsAt and the one starting at startsAt must meet at one latitude on
    // opposite edges of the map.
    if (std::llabs(e.x) != 18000 || s.x != -e.x || e.y != s.y) {
      f_.push_back(what + ": " + Fmt(e) + " and " + Fmt(s) + " are not one point on the two edges of the map");
      return;
    }
    const auto ax = MinutesOf(before.Lon1), ay = MinutesOf(before.Lat1);
    const auto bx = MinutesOf(after.Lon2), by = MinutesOf(after.Lat2);
    if (!ax || !ay || !bx || !by) return;  // the value check reports it
    // Works in MinutesOf's units, with ±10800 as the meridian. The far end is shifted by the full
    // width of the map, the crossing latitude is interpolated and rounded to whole minutes, and
    // 5/3 turns minutes into hundredths. For example, from (10740, 600) to a far end of -10740
    // shifted to 10860, with latitude 720: t = 0.5, which gives 660 minutes, or 1100 hundredths.
    const double meridian = e.x > 0 ? 10800.0 : -10800.0;
    const double farX = *bx + 2.0 * meridian;
    const double t = (meridian - *ax) / (farX - *ax);
    const double minutes = std::nearbyint(*ay + t * (*by - *ay));
    const std::int64_t want = static_cast<std::int64_t>(std::nearbyint(5.0 * minutes / 3.0));
    if (e.y != want)
      f_.push_back(what + ": latitude " + Fmt(e) + ", but the line across the meridian meets it at " +
                   Fmt(P{e.x, want}));
  }

  void MeridianRing(const MeridianRingFact& g) {
    const std::string what = "ring across the meridian " + SpanText(g.span);
    if (!Valid(g.span, what)) return;
    // The span is passed as a single piece, so its internal gaps are the meridian cuts.
    const auto r = CheckMeridianRing({b_.subspan(g.span.from - 1, g.span.to - g.span.from + 1)}, what);
    f_.insert(f_.end(), r.begin(), r.end());
  }

  // A view of the caller's segments. The checker lives only within CheckRunFacts, so the view
  // stays valid.
  std::span<const OutlineSegment> b_;
  const BlockFacts& facts_;
  int n_ = 0;
  // Chains formed once from the whole block, shared by the start, ring, clearance and turn checks.
  std::vector<Chain> chains_;
  // For each 0-based block index, the index into chains_ of the chain that covers it.
  std::vector<int> chainOf_;
  Faults f_;
};

}  // namespace

Faults CheckRunFacts(std::span<const OutlineSegment> block, const BlockFacts& facts) {
  // An empty block yields no faults, and its facts are not checked at all.
  if (block.empty()) return {};
  return RunChecker(block, facts).Run();
}

}  // namespace kes::outline_check
