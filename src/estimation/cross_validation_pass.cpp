#include <algorithm>
#include <cstring>

#include "estimation/engine_state.h"
#include "estimation/reach_filter.h"

namespace kes::engine {

namespace {

// Where gathering goes on: a point and the word of its bits.
struct Cursor {
  int point;
  int word;
};

// The first word from `word` on, below `end`, that has a mark; `end` if none.
int NextMarkedWord(const Marks& marks, int word, int end) {
  while (word < end) {
    const std::uint64_t m = marks.summary[word >> 6] & (~std::uint64_t{0} << (word & 63));
    if (m != 0) return std::min(end, (word & ~63) + std::countr_zero(m));
    word = (word & ~63) + 64;
  }
  return end;
}

// Gathers the pairs of stations cursor.point .. last of block K with the
// stations of block M (numbers below `end`, words [w0, w1)), in this order,
// until the buffer is full, and weighs them; returns the number of runs.
// A station makes one run at most, so a block's stations never make more
// runs than the room holds; every write of pairs checks the room first.
int GatherAndWeigh(const RunData& run, Scratch& s, Cursor& cursor, int K, int last, int w0, int w1, int end) {
  const int capacity = s.capacity;
  int pairs = 0;
  int runs = 0;
  bool full = false;
  while (!full && cursor.point <= last) {
    const int i = cursor.point;
    const int begin = pairs;
    if (run.UpperIsAll(i)) {
      // As many neighbours above i as stations above it: the grid gives
      // each station once, so they are all of them.
      // The block's stations above i, from where earlier tiles of the row
      // stopped.
      int next = i + 1 + run.upperTaken[i];
      while (next < end) {
        if (pairs == capacity) {
          full = true;
          break;
        }
        s.pairStation[pairs++] = next++;
      }
      run.upperTaken[i] = next - i - 1;
    } else if (run.UpperIsList(K, i)) {
      // The block's stations are next in the list: earlier tiles of the
      // row took those of lower blocks.
      const int* list = run.UpperList(i);
      const int count = run.upperCount[i];
      int taken = run.upperTaken[i];
      while (taken < count && list[taken] < end) {
        if (pairs == capacity) {
          full = true;
          break;
        }
        s.pairStation[pairs++] = list[taken++];
      }
      run.upperTaken[i] = taken;
    } else {
      const Marks marks = run.UpperMarks(K, i);
      for (cursor.word = NextMarkedWord(marks, cursor.word, w1); cursor.word < w1;
           cursor.word = NextMarkedWord(marks, cursor.word + 1, w1)) {
        if (pairs + 64 > capacity) {
          full = true;
          break;
        }
        pairs += TakeBits(marks.bits[cursor.word - marks.base], cursor.word * 64, s.pairStation.data() + pairs);
      }
    }
    if (pairs > begin) {
      s.runPoint[runs] = i;
      s.runStart[runs] = begin;
      ++runs;
    }
    if (!full) {
      ++cursor.point;
      cursor.word = w0;
    }
  }
  s.runStart[runs] = pairs;

  // The weights first, all of them: a run of independent powers keeps the
  // processor busier than powers between the sums.
  for (int r = 0; r < runs; ++r) {
    const int i = s.runPoint[r];
    for (int p = s.runStart[r]; p < s.runStart[r + 1]; ++p) {
      const int j = s.pairStation[p];
      s.pairWeight[p] = SquaredDistance(run.sx[i], run.sy[i], run.sx[j], run.sy[j]);
    }
  }
  WeighSquares(s.pairWeight.data(), pairs, run.exponent);
  return runs;
}

// Few parameters: each pair added to both stations at once, on the
// stations' records. Gathered row by row, so station i takes its pairs in
// ascending order of j and station j takes its pairs in ascending order of
// i. The sums go two lanes at a time (`Pairs` pairs of parameters, padded
// with zeros), each lane rounding as the scalar would.
template <int Pairs>
void AddBothWays(const RunData& run, const Scratch& s, int runs) {
  // Pairs of lanes: every x86-64 has them.
  using Lanes = double __attribute__((vector_size(16)));
  const auto load = [](const double* from) {
    Lanes v;
    std::memcpy(&v, from, sizeof v);
    return v;
  };
  const auto store = [](double* to, Lanes v) { std::memcpy(to, &v, sizeof v); };
  constexpr int kSlots = Pairs > 0 ? Pairs : 1;
  constexpr int kRaise = 2 * Pairs, kSums = 4 * Pairs, kWeightSum = 6 * Pairs;
  for (int r = 0; r < runs; ++r) {
    double* recordI = run.RecordOf(s.runPoint[r]);
    double weightSumI = recordI[kWeightSum];
    Lanes accI[kSlots], seaI[kSlots], upI[kSlots];
    for (int v = 0; v < Pairs; ++v) {
      seaI[v] = load(recordI + 2 * v);
      upI[v] = load(recordI + kRaise + 2 * v);
      accI[v] = load(recordI + kSums + 2 * v);
    }
    for (int p = s.runStart[r]; p < s.runStart[r + 1]; ++p) {
      double* recordJ = run.RecordOf(s.pairStation[p]);
      const double w = s.pairWeight[p];
      weightSumI = w + weightSumI;
      recordJ[kWeightSum] = w + recordJ[kWeightSum];
      for (int v = 0; v < Pairs; ++v) {
        accI[v] = w * (load(recordJ + 2 * v) + upI[v]) + accI[v];
        store(recordJ + kSums + 2 * v,
              w * (seaI[v] + load(recordJ + kRaise + 2 * v)) + load(recordJ + kSums + 2 * v));
      }
    }
    for (int v = 0; v < Pairs; ++v) store(recordI + kSums + 2 * v, accI[v]);
    recordI[kWeightSum] = weightSumI;
  }
}

// The column block's stations take their pairs of the sub-tile from lists
// made by column, each in the order of the rows.
void AddColumnsFromLists(const RunData& run, Scratch& s, int runs, int M) {
  const int columnFirst = M * run.block;
  Table& estimates = run.result->RefEstimate;
  const int pairs = s.runStart[runs];
  std::fill(s.columnStart.data(), s.columnStart.data() + run.block + 1, 0);
  for (int p = 0; p < pairs; ++p) ++s.columnStart[s.pairStation[p] - columnFirst + 1];
  for (int c = 0; c < run.block; ++c) s.columnStart[c + 1] += s.columnStart[c];
  for (int r = 0; r < runs; ++r) {
    for (int p = s.runStart[r]; p < s.runStart[r + 1]; ++p) {
      const int slot = s.columnStart[s.pairStation[p] - columnFirst]++;
      s.columnStation[slot] = s.runPoint[r];
      s.columnWeight[slot] = s.pairWeight[p];
    }
  }
  // columnStart[c] now holds where column c + 1 begins.
  for (int c = 0, begin = 0; c < run.block; ++c) {
    const int end = s.columnStart[c];
    if (end > begin) {
      const int j = columnFirst + c;
      run.weightedSums(run.seaLevelRows, s.columnStation.data() + begin, s.columnWeight.data() + begin,
                       end - begin, s.TileRaise(run, M, j), run.SumsOf(estimates, j), run.stationWeightSum[j], 1);
    }
    begin = end;
  }
}

// Whether every row of the sub-tile is paired with the same columns, as
// away from the diagonal where every station is in reach of every other.
// Every column is compared: rows that share their first and last columns
// and their number may still reach different stations between them.
bool IsRectangle(const Scratch& s, int runs) {
  if (runs == 0) return false;
  const int length = s.runStart[1];
  const int* first = s.pairStation.data();
  for (int r = 1; r < runs; ++r) {
    const int begin = s.runStart[r];
    if (s.runStart[r + 1] - begin != length || !std::equal(first, first + length, first + begin)) return false;
  }
  return true;
}

// Many parameters: by column first, then by row, each station's pairs in a
// list that the sums take with their values held in registers. A station
// of the column block takes its pairs of this sub-tile before any station
// of the row block takes its own, which in the diagonal tile (K, K) is the
// order of file numbers: a station's lower neighbours come to it as a
// column, its higher ones as a row.
void AddByColumnThenRow(const RunData& run, Scratch& s, int runs, int K, int M) {
  Table& estimates = run.result->RefEstimate;
  if (IsRectangle(s, runs)) {
    // Every row with the same columns: a column's pairs are one of each
    // row's, a row's length apart, and need no list of their own.
    const int length = s.runStart[1];
    for (int c = 0; c < length; ++c) {
      const int j = s.pairStation[c];
      run.weightedSums(run.seaLevelRows, s.runPoint.data(), s.pairWeight.data() + c, runs, s.TileRaise(run, M, j),
                       run.SumsOf(estimates, j), run.stationWeightSum[j], length);
    }
  } else {
    AddColumnsFromLists(run, s, runs, M);
  }
  for (int r = 0; r < runs; ++r) {
    const int i = s.runPoint[r];
    const int begin = s.runStart[r];
    run.weightedSums(run.seaLevelRows, s.pairStation.data() + begin, s.pairWeight.data() + begin,
                     s.runStart[r + 1] - begin, s.TileRaise(run, K, i), run.SumsOf(estimates, i),
                     run.stationWeightSum[i], 1);
  }
}

}  // namespace

// Leave-one-out, first step: for the stations at positions first .. last
// of stationOrder, the neighbours of higher number.
void MarkNeighbours(const RunData& run, Scratch& s, int first, int last) {
  std::size_t room = run.upperRegion[first / kNeighbourTask];
  for (int from = first; from <= last;) {
    const int to = GroupEnd(run.stationOrder, run.stationCell, from, last);
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    int lowest = run.stationCount;
    for (int g = from; g <= to; ++g) {
      const int i = run.stationOrder[g];
      lowest = std::min(lowest, i);
      if (std::isfinite(run.sx[i]) && std::isfinite(run.sy[i])) {
        x0 = std::min(x0, run.sx[i]);
        x1 = std::max(x1, run.sx[i]);
        y0 = std::min(y0, run.sy[i]);
        y1 = std::max(y1, run.sy[i]);
      }
    }
    // Each station looks only above itself.
    const int candidates = GroupCandidates(run, s, x0, x1, y0, y1, lowest);
    for (int g = from; g <= to; ++g) {
      const int i = run.stationOrder[g];
      if (run.records != nullptr) {
        double* record = run.RecordOf(i);
        std::fill(record, record + run.recordLength, 0.0);
        std::copy(run.SeaLevelOf(i), run.SeaLevelOf(i) + run.padded, record);
        run.StationRaise(i, record + run.padded);
        record[3 * run.padded + 1] = run.sx[i];
        record[3 * run.padded + 2] = run.sy[i];
      }
      const int above = static_cast<int>(
          std::upper_bound(s.groupStation.data(), s.groupStation.data() + candidates, i) -
          s.groupStation.data());
      const int kept = run.keepInReach(s.groupX.data(), s.groupY.data(), s.groupStation.data(), above, candidates,
                                       run.sx[i], run.sy[i], run.reachSquared, s.neighbours.data(),
                                       s.neighbourSquares.data());
      const int b = i / run.block;
      run.upperCount[i] = kept;
      run.upperTaken[i] = 0;
      run.upperAt[i] = room;
      if (run.UpperIsAll(i)) continue;
      if (run.UpperIsList(b, i)) {
        std::copy(s.neighbours.data(), s.neighbours.data() + kept, run.UpperList(i));
        room += (static_cast<std::size_t>(kept) + 1) / 2;
        continue;
      }
      room += static_cast<std::size_t>(run.words - run.FirstWord(b));
      const Marks marks = run.UpperMarks(b, i);
      std::fill(marks.bits, marks.bits + (run.words - marks.base), 0);
      for (int k = 0; k < kept; ++k) {
        const int j = s.neighbours[k];
        marks.bits[(j >> 6) - marks.base] |= std::uint64_t{1} << (j & 63);
      }
      for (int w = 0; w < run.summaryWords; ++w) {
        std::uint64_t any = 0;
        for (int word = std::max(marks.base, w * 64); word < std::min(run.words, w * 64 + 64); ++word)
          any |= std::uint64_t{marks.bits[word - marks.base] != 0} << (word & 63);
        marks.summary[w] = any;
      }
    }
    from = to + 1;
  }
}

// Leave-one-out, the pairs of station block K (rows) and station block
// M >= K (columns): each pair's weight is computed once and added to both
// stations. The schedule runs a block's tiles in the order of the other
// block's number, (0, K), (1, K), ... (K, K), (K, K + 1), ..., so every
// station's sums are still taken in file order.
void CrossTile(const RunData& run, Scratch& s, int K, int M) {
  const int w0 = run.FirstWord(M);
  const int w1 = run.EndWord(M);
  const int end = std::min(run.stationCount + 1, (M + 1) * run.block);
  bool prepared = false;
  Cursor cursor{run.BlockFirst(K), w0};
  while (cursor.point <= run.BlockLast(K)) {
    const int runs = GatherAndWeigh(run, s, cursor, K, run.BlockLast(K), w0, w1, end);
    if (runs == 0) continue;
    if (!prepared) {
      prepared = true;
      if (run.padded > 8) s.RaiseTile(run, K, M);
      if (run.records != nullptr && s.runStart[runs] >= run.block / 2) {
        // Pairs enough to reach much of the column block, whose records
        // they reach in no order: ask for all of them at once, as one
        // stream.
        const char* from = reinterpret_cast<const char*>(run.RecordOf(run.BlockFirst(M)));
        const char* to = reinterpret_cast<const char*>(run.RecordOf(run.BlockLast(M) + 1));
        for (; from < to; from += 64) __builtin_prefetch(from, 1);
      }
    }
    if (run.padded == 0) {
      AddBothWays<0>(run, s, runs);
    } else if (run.padded == 4) {
      AddBothWays<2>(run, s, runs);
    } else if (run.padded == 8) {
      AddBothWays<4>(run, s, runs);
    } else {
      AddByColumnThenRow(run, s, runs, K, M);
    }
  }
}

int FinishStationBlock(const RunData& run, Scratch& s, int K) {
  Table& estimates = run.result->RefEstimate;
  for (int i = run.BlockFirst(K); i <= run.BlockLast(K); ++i) {
    if (run.records != nullptr) {
      const double* record = run.RecordOf(i);
      FinishInterpolation(run, s, estimates.row(i), record + 2 * run.padded, record[3 * run.padded]);
    } else {
      FinishInterpolation(run, s, estimates.row(i), run.SumsOf(estimates, i), run.stationWeightSum[i]);
    }
  }
  return std::max(0, run.BlockLast(K) - run.BlockFirst(K) + 1);
}

}  // namespace kes::engine
