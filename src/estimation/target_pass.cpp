#include <cmath>

#include "estimation/engine_state.h"
#include "estimation/reach_filter.h"

namespace kes::engine {

namespace {

// Weighs the pairs gathered in the buffer (their square sums in the weights'
// places) and adds them to their targets.
void AddTargetPairs(const RunData& run, Scratch& s, int runs, int firstOfGroup) {
  RunResult& result = *run.result;
  WeighSquares(s.pairWeight.data(), s.runStart[runs], run.exponent);
  for (int r = 0; r < runs; ++r) {
    const int g = s.runPoint[r];
    const int t = run.targetOrder[firstOfGroup + g];
    const int begin = s.runStart[r];
    const PointRaises raise{s.targetRaise.data() + static_cast<std::size_t>(g) * run.padded, s.targetRaised[g]};
    run.weightedSums(run.seaLevelRows, s.pairStation.data() + begin, s.pairWeight.data() + begin,
                     s.runStart[r + 1] - begin, raise, run.SumsOf(result.TargetEstimate, t), s.targetWeightSum[g], 1);
  }
}

}  // namespace

// The first pass for the targets at positions first .. last of targetOrder,
// a group of neighbours (one grid cell) at a time: the stations that may be
// in reach of any of the group are put in file order once, and each target
// keeps those in reach in that order. Where the stations in reach are many,
// they go in spans of file order, every target of the group taking a span
// before the next, so that a span's values serve the whole group while at
// hand.
void TargetTask(const RunData& run, Scratch& s, int first, int last) {
  const TargetDataset& targets = *run.targets;
  RunResult& result = *run.result;
  const int capacity = s.capacity;
  for (int from = first; from <= last;) {
    const int to = GroupEnd(run.targetOrder, run.targetCell, from, last);
    const int members = to - from + 1;

    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (int g = 0; g < members; ++g) {
      const EstimatedPoint p = TargetPoint(targets, result, run.targetOrder[from + g]);
      if (std::isfinite(p.x) && std::isfinite(p.y)) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
      }
      s.targetRaised[g] = run.RaiseOf(p.alt, p.lapseRate, s.targetRaise.data() + static_cast<std::size_t>(g) * run.padded);
      s.targetWeightSum[g] = 0.0;
    }
    const int candidates = GroupCandidates(run, s, x0, x1, y0, y1, 0);

    // Spans of candidates small enough that the whole group's pairs of a
    // span fit the buffer.
    const int span = std::max(64, std::min(kTargetSpan, capacity / members));
    int pairs = 0;
    int runs = 0;
    for (int c0 = 0; c0 < candidates; c0 += span) {
      const int c1 = std::min(candidates, c0 + span);
      for (int g = 0; g < members; ++g) {
        // Room for this span's pairs and for one more run, or the buffer
        // is taken first: a group may make a run per span and member,
        // however few pairs each holds.
        if (pairs + (c1 - c0) > capacity || runs == s.runRoom) {
          s.runStart[runs] = pairs;
          AddTargetPairs(run, s, runs, from);
          pairs = 0;
          runs = 0;
        }
        const EstimatedPoint p = TargetPoint(targets, result, run.targetOrder[from + g]);
        const int begin = pairs;
        pairs += run.keepInReach(s.groupX.data(), s.groupY.data(), s.groupStation.data(), c0, c1, p.x, p.y,
                                 run.reachSquared, s.pairStation.data() + pairs, s.pairWeight.data() + pairs);
        if (pairs > begin) {
          s.runPoint[runs] = g;
          s.runStart[runs] = begin;
          ++runs;
        }
      }
    }
    s.runStart[runs] = pairs;
    AddTargetPairs(run, s, runs, from);
    for (int g = 0; g < members; ++g) {
      const int t = run.targetOrder[from + g];
      FinishInterpolation(run, s, result.TargetEstimate.row(t), run.SumsOf(result.TargetEstimate, t),
                          s.targetWeightSum[g]);
    }
    from = to + 1;
  }
}

}  // namespace kes::engine
