#include "estimation/engine_state.h"

namespace kes::engine {

int GroupEnd(const std::vector<int>& order, const std::vector<int>& cellOf, int from, int last) {
  int to = from;
  while (to < last && to - from + 1 < kGroup && cellOf[order[to + 1]] == cellOf[order[from]]) ++to;
  return to;
}

int GroupCandidates(const RunData& run, Scratch& s, double x0, double x1, double y0, double y1, int from) {
  // The grid gives each station once, in no order. Few are sorted as they
  // are; many are put in order through bits, one a station, which costs a
  // pass over all the stations' bits.
  int candidates = 0;
  run.grid.ForEachCandidateRunInBox(x0, x1, y0, y1, run.radius,
                                    [&](const int* ids, const double*, const double*, int n) {
    std::copy(ids, ids + n, s.groupStation.data() + candidates);
    candidates += n;
  });
  if (candidates <= run.words / 4) {
    std::sort(s.groupStation.data(), s.groupStation.data() + candidates);
  } else {
    for (int w = 0; w < run.words; ++w) s.groupBits[w] = 0;
    for (int c = 0; c < candidates; ++c)
      s.groupBits[s.groupStation[c] >> 6] |= std::uint64_t{1} << (s.groupStation[c] & 63);
    candidates = 0;
    for (int w = from >> 6; w < run.words; ++w)
      candidates += TakeBits(s.groupBits[w], w * 64, s.groupStation.data() + candidates);
  }
  for (int c = 0; c < candidates; ++c) {
    const std::size_t j = static_cast<std::size_t>(s.groupStation[c]);
    s.groupX[c] = run.sxy[2 * j];
    s.groupY[c] = run.sxy[2 * j + 1];
  }
  return candidates;
}

}  // namespace kes::engine
