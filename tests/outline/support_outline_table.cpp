/*
 * Checks an outline table, reached block by block through a callback, against its stated facts:
 * the total segment count and chain forms, whether chains run on across block boundaries, shared
 * vertices, chains that span blocks, clearances between spans, and rings across the meridian.
 * CountChainForms sorts the table's chains into closed rings, pieces that start and end on the
 * meridian, and other open strokes. TableChecker runs the checks in a fixed order and gathers
 * every fault into one list. A check whose blocks are numbered below 1 or empty is skipped, not
 * reported.
 */
#include <algorithm>
#include <cstdlib>
#include <map>

#include "support_outline_checks.h"
#include "support_outline_geometry.h"
#include "support_outline_runs.h"

namespace kes::outline_check {

using namespace geo;
using namespace runs;

// Rings are counted per closed chain; pieces and strokes are counted per open chain, not per
// joined run, so a run of three chains cut at the meridian adds 3 to pieces.
ChainForms CountChainForms(std::span<const OutlineSegment> table) {
  ChainForms out;
  const auto chains = FormChains(table);
  std::vector<int> open;
  for (int c = 0; c < static_cast<int>(chains.size()); ++c) {
    if (chains[c].closed) {
      ++out.rings;
    } else {
      open.push_back(c);
    }
  }
  // open chains joined end to start: the chain that begins where another ends
  std::map<P, std::vector<int>> startsAt;
  for (int c : open) startsAt[Start(table[chains[c].first])].push_back(c);
  std::map<int, int> next, prev;
  for (int c : open) {
    const auto it = startsAt.find(End(table[chains[c].last]));
    // A chain is joined only when exactly one open chain starts where it ends and that chain is
    // not itself; an end shared by two starts leaves both unjoined.
    if (it == startsAt.end() || it->second.size() != 1 || it->second[0] == c) continue;
    next[c] = it->second[0];
    prev[it->second[0]] = c;
  }
  // Only an x of exactly 18000 or -18000 counts as lying on the meridian.
  auto onMeridian = [](P p) { return std::llabs(p.x) == 18000; };
  std::map<int, bool> done;
  for (int c : open) {
    if (done[c]) continue;
    // walk back to the first chain of the joined run, stopping at a loop
    int head = c;
    // The guard and the check against c stop the walk on a loop of joined chains, so a loop starts
    // at c itself.
    for (std::size_t guard = 0; prev.count(head) && prev[head] != c && guard < open.size(); ++guard) head = prev[head];
    std::vector<int> run{head};
    // Both stops keep a loop from walking forever: the walk ends back at head or once the run
    // holds more chains than there are open ones.
    for (int x = head; next.count(x) && next[x] != head && run.size() <= open.size();) run.push_back(x = next[x]);
    // A chain already counted from an earlier run is not counted again, so each open chain adds
    // exactly once.
    const bool cut = onMeridian(Start(table[chains[run.front()].first])) && onMeridian(End(table[chains[run.back()].last]));
    for (int x : run) {
      if (done[x]) continue;
      done[x] = true;
      (cut ? out.pieces : out.strokes)++;
    }
  }
  return out;
}

namespace {

std::string BlockPos(int block, int pos) { return "block " + std::to_string(block) + " position " + std::to_string(pos); }

class TableChecker {
 public:
  TableChecker(const TableFacts& facts, const std::function<std::span<const OutlineSegment>(int)>& block)
      : facts_(facts), block_(block) {}

  Faults Run() {
    WholeTable();
    Boundaries();
    for (const auto& s : facts_.shared) Shared(s);
    for (const auto& c : facts_.chains) SpanningChain(c);
    for (const auto& c : facts_.clearances) Clearance(c);
    for (const auto& r : facts_.meridianRings) MeridianRing(r);
    return std::move(f_);
  }

 private:
  // A block counts as built only when its number is at least 1 and the callback gives it segments.
  bool Built(int b) const { return b >= 1 && !block_(b).empty(); }
  bool AllBuilt(int from, int to) const {
    for (int b = from; b <= to; ++b)
      if (!Built(b)) return false;
    return true;
  }
  // Positions are 1-based; one outside the block adds a fault and yields nothing, so callers need
  // not report it again.
  std::optional<P> VertexOf(const BlockVertex& v) {
    const auto s = block_(v.block);
    if (v.pos < 1 || v.pos > static_cast<int>(s.size())) {
      f_.push_back(BlockPos(v.block, v.pos) + " lies outside the block");
      return std::nullopt;
    }
    return v.atEnd ? End(s[v.pos - 1]) : Start(s[v.pos - 1]);
  }
  // A span starting at 0 stands for the whole block; otherwise from and to are 1-based and
  // inclusive, so 3 to 5 takes subspan(2, 3). A bad span adds a fault and yields an empty span.
  std::span<const OutlineSegment> SpanOf(const BlockSpan& s) {
    const auto b = block_(s.block);
    if (s.span.from == 0) return b;
    if (s.span.from < 1 || s.span.from > s.span.to || s.span.to > static_cast<int>(b.size())) {
      f_.push_back("block " + std::to_string(s.block) + " span " + std::to_string(s.span.from) + " to " +
                   std::to_string(s.span.to) + " lies outside the block");
      return {};
    }
    return b.subspan(s.span.from - 1, s.span.to - s.span.from + 1);
  }

  // the table's blocks: one more than its boundaries
  int Blocks() const { return static_cast<int>(facts_.chainRunsOn.size()) + 1; }

  // The count and the chain forms are checked only when every block is built, since a partial
  // table would misreport both.
  void WholeTable() {
    if (!AllBuilt(1, Blocks())) return;
    std::vector<OutlineSegment> all;
    for (int b = 1; b <= Blocks(); ++b) all.insert(all.end(), block_(b).begin(), block_(b).end());
    if (static_cast<int>(all.size()) != facts_.segments)
      f_.push_back("the table holds " + std::to_string(all.size()) + " segments, not " + std::to_string(facts_.segments));
    const ChainForms got = CountChainForms(all);
    if (got.rings != facts_.forms.rings || got.pieces != facts_.forms.pieces || got.strokes != facts_.forms.strokes)
      f_.push_back("the table's chains are " + std::to_string(got.rings) + " rings, " + std::to_string(got.pieces) +
                   " pieces and " + std::to_string(got.strokes) + " strokes, not " + std::to_string(facts_.forms.rings) +
                   ", " + std::to_string(facts_.forms.pieces) + " and " + std::to_string(facts_.forms.strokes));
  }

  // Entry i covers the boundary between blocks i + 1 and i + 2: a chain runs on when the last
  // segment's end equals the next block's first start.
  void Boundaries() {
    for (std::size_t i = 0; i < facts_.chainRunsOn.size(); ++i) {
      const int b = static_cast<int>(i) + 1;
      if (!Built(b) || !Built(b + 1)) continue;
      const OutlineSegment& last = block_(b).back();
      const OutlineSegment& first = block_(b + 1).front();
      const bool runsOn = SameValue(last.Lon2, first.Lon1) && SameValue(last.Lat2, first.Lat1);
      if (runsOn != facts_.chainRunsOn[i])
        f_.push_back("a chain " + std::string(runsOn ? "runs" : "does not run") + " on from block " + std::to_string(b) +
                     " into block " + std::to_string(b + 1));
    }
  }

  void Shared(const SharedVertexFact& s) {
    const P want{H(s.point.x), H(s.point.y)};
    for (const BlockVertex& v : s.at) {
      if (!Built(v.block)) continue;
      if (const auto p = VertexOf(v); p && !(*p == want))
        f_.push_back("shared vertex " + Fmt(want) + ": " + BlockPos(v.block, v.pos) + (v.atEnd ? " ends" : " starts") +
                     " at " + Fmt(*p));
    }
  }

  // The blocks are joined before forming chains so that a chain may cross them. With blocks of 10
  // and 6 segments, first.pos 4 and last.pos 2 give first = 3 and last = 10 + 1 = 11.
  void SpanningChain(const SpanningChainFact& c) {
    if (!AllBuilt(c.first.block, c.last.block)) return;
    const std::string what = "the chain from " + BlockPos(c.first.block, c.first.pos);
    std::vector<OutlineSegment> run;
    int lastBlockAt = 0;
    for (int b = c.first.block; b <= c.last.block; ++b) {
      if (b == c.last.block) lastBlockAt = static_cast<int>(run.size());
      run.insert(run.end(), block_(b).begin(), block_(b).end());
    }
    const int first = c.first.pos - 1;
    const int last = lastBlockAt + c.last.pos - 1;
    if (first < 0 || last >= static_cast<int>(run.size()) || first > last) {
      f_.push_back(what + " does not fit its blocks");
      return;
    }
    const auto chains = FormChains(run);
    const auto it = std::find_if(chains.begin(), chains.end(), [&](const Chain& ch) { return ch.first == first; });
    if (it == chains.end()) {
      f_.push_back(what + " does not begin a chain there");
      return;
    }
    // The number reported is positive when the chain goes on past the stated end, negative when it
    // stops short.
    if (it->last != last)
      f_.push_back(what + " ends " + std::to_string(it->last - last) + " segments from " +
                   BlockPos(c.last.block, c.last.pos));
    if (last - first + 1 != c.segments)
      f_.push_back(what + " holds " + std::to_string(last - first + 1) + " segments, not " + std::to_string(c.segments));
    if (it->closed != c.ring) f_.push_back(what + (c.ring ? " does not close" : " closes"));
  }

  void Clearance(const CrossClearanceFact& c) {
    if (!Built(c.a.block) || !Built(c.b.block)) return;
    const auto a = SpanOf(c.a), b = SpanOf(c.b);
    if (a.empty() || b.empty()) return;
    // Every pair counts here; a negative d can only come from an empty span, which is ruled out
    // above.
    const double d = LeastDistance(a, b, [](std::size_t, std::size_t) { return false; });
    if (auto fault = CompareDistance(d, c.distance, c.compare))
      f_.push_back("clearance of block " + std::to_string(c.a.block) + " from block " + std::to_string(c.b.block) +
                   ": " + *fault);
  }

  void MeridianRing(const TableMeridianRingFact& r) {
    std::vector<std::span<const OutlineSegment>> pieces;
    for (const BlockSpan& p : r.pieces) {
      // One unbuilt block drops the whole ring check rather than checking a ring with a gap.
      if (!Built(p.block)) return;
      pieces.push_back(SpanOf(p));
    }
    if (pieces.empty()) return;
    const auto faults = CheckMeridianRing(pieces, "ring across the meridian from block " +
                                                      std::to_string(r.pieces.front().block));
    f_.insert(f_.end(), faults.begin(), faults.end());
  }

  const TableFacts& facts_;
  // Only a reference is held, so the callback must outlive the checker, as it does when
  // CheckTableFacts builds and runs it in one expression.
  const std::function<std::span<const OutlineSegment>(int)>& block_;
  Faults f_;
};

}  // namespace

Faults CheckTableFacts(const TableFacts& facts, const std::function<std::span<const OutlineSegment>(int)>& block) {
  return TableChecker(facts, block).Run();
}

}  // namespace kes::outline_check
