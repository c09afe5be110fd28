#include "estimation/run_engine.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "estimation/reach_filter.h"
#include "estimation/run_schedule.h"
#include "estimation/station_grid.h"
#include "estimation/weighted_sums.h"
#include "model/large_block_allocator.h"

namespace kes {

namespace {

// Targets per task of the first pass, and at most per group of targets in
// one cell of the station grid.
constexpr int kTargetTask = 32;
constexpr int kGroup = 16;
// Stations per span of a group's candidates: their values for many
// parameters stay in the processor's second-level cache.
constexpr int kTargetSpan = 128;
// Stations per task that finds neighbours.
constexpr int kNeighbourTask = 64;
// Points per task of "Minimum distance".
constexpr int kNearestTask = 64;

// The stations in reach of a point as bits: station j's bit in word j / 64,
// word w at bits[w - base]; summary bit w tells whether word w has any.
struct Marks {
  std::uint64_t* bits;
  int base;
  std::uint64_t* summary;
};

struct LargeBlockDeleter {
  std::size_t bytes = 0;
  void operator()(void* block) const { FreeLargeBlock(block, bytes); }
};

// Everything the tasks share, laid out once per run and only read by them.
// Every result must be bit-identical to the plain loop, so every value here
// is computed by the same expressions in the same order as that loop
// computes it.
struct RunData {
  const ReferenceDataset* ref = nullptr;
  const TargetDataset* targets = nullptr;
  RunResult* result = nullptr;
  EstimationMethod method = EstimationMethod::Interpolation;
  double exponent = 0.0;  // n as a double, as the power takes it
  double radius = 0.0;
  double reachSquared = -1.0;  // SquaredReach(radius)
  int stationCount = 0;
  int targetCount = 0;
  int colCount = 0;
  int params = 0;  // columns ColFirstParam .. colCount
  int padded = 0;  // params rounded up to a multiple of 4
  std::vector<char> paramIsPrecip;  // per parameter
  std::vector<double> sx, sy;       // by station number; 0 unused
  std::vector<double> sxy;          // the same side by side: x at 2 j, y at 2 j + 1
  StationGrid grid;

  // "Interpolation": per station number a row of `padded` values, its
  // SeaLevelValue per parameter and, for the leave-one-out pass, its
  // PointRaise as the point estimated.
  std::vector<double> seaLevel;
  std::vector<double> raise;
  StationRows seaLevelRows;

  // Targets and stations in the order of the grid's cells, so that
  // neighbours in the order share their candidates.
  std::vector<int> targetOrder;
  std::vector<int> targetCell;  // by target number
  std::vector<int> stationOrder;
  std::vector<int> stationCell;  // by station number

  // Station numbers 0 .. stationCount in blocks of `block` (a multiple of 64).
  int block = 0;
  int blocks = 0;
  int pairCapacity = 0;  // pairs weighed and added at a time
  int words = 0;         // bitmap words for numbers 0 .. stationCount
  int summaryWords = 0;  // words of one bit per bitmap word

  // Leave-one-out: per station its weight sum, and its neighbours of higher
  // number: a list in file order where that takes no more room than bits
  // over the stations above it (few in reach), else those bits with a
  // summary. Station i of block K has room for words - K * block / 64 words
  // of bits, from upperStart[K] + (i - K * block) times that. The tasks
  // write them, each its own stations.
  std::unique_ptr<double[]> stationWeightSum;
  std::unique_ptr<void, LargeBlockDeleter> upper;
  std::vector<std::size_t> upperStart;
  std::unique_ptr<int[]> upperCount;   // per station: its neighbours above it
  std::unique_ptr<int[]> upperTaken;   // per station: how many of its list the tiles took
  std::unique_ptr<std::uint64_t[]> upperSummary;  // per station summaryWords

  // Leave-one-out with at most 8 parameters: per station one record of
  // recordLength doubles, 64-byte aligned: its SeaLevelValue, its PointRaise
  // and its sums (`padded` each), its weight sum, x and y. A pair then finds
  // all it needs of a station in one or two cache lines.
  std::unique_ptr<double[]> recordStore;
  double* records = nullptr;
  int recordLength = 0;
  double* RecordOf(int j) const { return records + static_cast<std::size_t>(j) * recordLength; }

  int BlockFirst(int b) const { return std::max(1, b * block); }
  int BlockLast(int b) const { return std::min(stationCount, (b + 1) * block - 1); }
  int FirstWord(int b) const { return b * block / 64; }
  int EndWord(int b) const { return std::min(words, (b + 1) * block / 64); }
  // Station i of block b: its room, whether it holds a list, the list, the
  // bits.
  void* UpperRoom(int b, int i) const {
    return static_cast<std::uint64_t*>(upper.get()) + upperStart[b] +
           static_cast<std::size_t>(i - b * block) * static_cast<std::size_t>(words - FirstWord(b));
  }
  bool UpperIsList(int b, int i) const { return upperCount[i] <= 2 * (words - FirstWord(b)); }
  int* UpperList(int b, int i) const { return static_cast<int*>(UpperRoom(b, i)); }
  Marks UpperMarks(int b, int i) const {
    return {static_cast<std::uint64_t*>(UpperRoom(b, i)), FirstWord(b),
            upperSummary.get() + static_cast<std::size_t>(i) * summaryWords};
  }
  const double* SeaLevelOf(int j) const { return seaLevel.data() + static_cast<std::size_t>(j) * padded; }
  const double* RaiseOf(int j) const { return raise.data() + static_cast<std::size_t>(j) * padded; }
  double* SumsOf(Table& t, int row) const { return params > 0 ? t.row(row) + ColFirstParam : nullptr; }
};

// Room for values that a worker writes before it reads them. Not cleared
// when made, so that the memory is first touched by the worker that uses
// it, not all of it by the thread that starts the run.
template <typename T>
class Buffer {
 public:
  void Make(std::size_t n) { data_.reset(new T[n]); }
  T* data() const { return data_.get(); }
  T& operator[](std::size_t i) const { return data_[i]; }

 private:
  std::unique_ptr<T[]> data_;
};

// One worker's buffers, sized before the workers start so that the workers
// never allocate.
struct Scratch {
  int capacity = 0;  // pairs at a time
  // A sub-tile: runs of pairs of one point each (a point's pairs may go on
  // in the next sub-tile), and per pair the station and the weight.
  Buffer<int> runPoint;
  Buffer<int> runStart;
  Buffer<int> pairStation;
  Buffer<double> pairWeight;
  // The same pairs by station, for the leave-one-out pass with many
  // parameters: per station of the column block where its pairs begin, and
  // per pair the other station and the weight, in the order gathered.
  Buffer<int> columnStart;
  Buffer<int> columnStation;
  Buffer<double> columnWeight;
  // A group of points: the stations that may be in reach of any of them,
  // as bits and then in file order with their positions; a station's
  // neighbours above it; per target its raise per parameter and its weight
  // sum.
  Buffer<std::uint64_t> groupBits;
  Buffer<int> groupStation;
  Buffer<double> groupX, groupY;
  Buffer<int> neighbours;
  Buffer<double> neighbourSquares;
  Buffer<double> targetRaise;
  Buffer<double> targetWeightSum;
};

Scratch MakeScratch(const RunData& run) {
  Scratch s;
  if (run.method != EstimationMethod::Interpolation) return s;
  const int capacity = std::max(run.pairCapacity, run.block);
  s.capacity = capacity;
  const int runs = std::max(kGroup, run.block) + 1;
  s.runPoint.Make(runs);
  s.runStart.Make(runs + 1);
  // Room for the three values that the test of reach may write beyond.
  s.pairStation.Make(capacity + 4);
  s.pairWeight.Make(capacity + 4);
  s.columnStart.Make(run.block + 1);
  s.columnStation.Make(capacity);
  s.columnWeight.Make(capacity);
  s.groupBits.Make(run.words);
  s.groupStation.Make(run.stationCount + 64);
  s.groupX.Make(run.stationCount + 64);
  s.groupY.Make(run.stationCount + 64);
  s.neighbours.Make(run.stationCount + 64);
  s.neighbourSquares.Make(run.stationCount + 64);
  s.targetRaise.Make(static_cast<std::size_t>(kGroup) * run.padded);
  s.targetWeightSum.Make(kGroup);
  return s;
}

// Where gathering goes on: a point and the word of its bits.
struct Cursor {
  int point;
  int word;
};

// Bits set in a word, without the processor's own count (not every x86-64
// has it).
int CountBits(std::uint64_t b) {
  b = b - ((b >> 1) & 0x5555555555555555);
  b = (b & 0x3333333333333333) + ((b >> 2) & 0x3333333333333333);
  b = (b + (b >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return static_cast<int>((b * 0x0101010101010101) >> 56);
}

// Writes first + the position of every bit set in `b`, lowest first, to
// out[0] and on, and returns how many. Four at a time whatever their
// number, so that a word's few bits cost no mispredicted branch; the slots
// written beyond the count are never read, and a word writes at most 64.
[[gnu::always_inline]] inline int TakeBits(std::uint64_t b, int first, int* out) {
  const int count = CountBits(b);
  do {
    out[0] = first + std::countr_zero(b);
    b &= b - 1;
    out[1] = first + std::countr_zero(b);
    b &= b - 1;
    out[2] = first + std::countr_zero(b);
    b &= b - 1;
    out[3] = first + std::countr_zero(b);
    b &= b - 1;
    out += 4;
  } while (b != 0);
  return count;
}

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
int GatherAndWeigh(const RunData& run, Scratch& s, Cursor& cursor, int K, int last, int w0, int w1, int end) {
  const int capacity = s.capacity;
  int pairs = 0;
  int runs = 0;
  bool full = false;
  while (!full && cursor.point <= last) {
    const int i = cursor.point;
    const int begin = pairs;
    if (run.UpperIsList(K, i)) {
      // The block's stations are next in the list: earlier tiles of the
      // row took those of lower blocks.
      const int* list = run.UpperList(K, i);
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
      s.pairWeight[p] = Weight(PlanarDistance(run.sx[i], run.sy[i], run.sx[j], run.sy[j]), run.exponent);
    }
  }
  return runs;
}

// The estimates of a point from its sums (which may be its own estimate
// cells) and its weight sum.
void FinishInterpolation(const RunData& run, double* estimate, const double* sums, double weightSum) {
  // Columns 1 to 5 carry no estimate: their sums stay 0.
  for (int k = 1; k < ColFirstParam && k <= run.colCount; ++k)
    estimate[k] = InterpolatedEstimate(0.0, weightSum, false);
  for (int q = 0; q < run.params; ++q)
    estimate[ColFirstParam + q] = InterpolatedEstimate(sums[q], weightSum, run.paramIsPrecip[q]);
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

// Many parameters: by column first, then by row, each station's pairs in a
// list that the sums take with their values held in registers. A station
// of the column block takes its pairs of this sub-tile before any station
// of the row block takes its own, which in the diagonal tile (K, K) is the
// order of file numbers: a station's lower neighbours come to it as a
// column, its higher ones as a row.
void AddByColumnThenRow(const RunData& run, Scratch& s, int runs, int columnFirst) {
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
      AddWeightedStations(run.seaLevelRows, s.columnStation.data() + begin, s.columnWeight.data() + begin,
                          end - begin, run.RaiseOf(j), run.SumsOf(estimates, j), run.stationWeightSum[j]);
    }
    begin = end;
  }
  for (int r = 0; r < runs; ++r) {
    const int i = s.runPoint[r];
    const int begin = s.runStart[r];
    AddWeightedStations(run.seaLevelRows, s.pairStation.data() + begin, s.pairWeight.data() + begin,
                        s.runStart[r + 1] - begin, run.RaiseOf(i), run.SumsOf(estimates, i),
                        run.stationWeightSum[i]);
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
  if (run.records != nullptr) {
    // The column block's records are reached in no order: ask for all of
    // them at once, as one stream.
    const char* from = reinterpret_cast<const char*>(run.RecordOf(run.BlockFirst(M)));
    const char* to = reinterpret_cast<const char*>(run.RecordOf(run.BlockLast(M) + 1));
    for (; from < to; from += 64) __builtin_prefetch(from, 1);
  }
  Cursor cursor{run.BlockFirst(K), w0};
  while (cursor.point <= run.BlockLast(K)) {
    const int runs =
        GatherAndWeigh(run, s, cursor, K, run.BlockLast(K), w0, w1, std::min(run.stationCount + 1, (M + 1) * run.block));
    if (run.padded == 0) {
      AddBothWays<0>(run, s, runs);
    } else if (run.padded == 4) {
      AddBothWays<2>(run, s, runs);
    } else if (run.padded == 8) {
      AddBothWays<4>(run, s, runs);
    } else {
      AddByColumnThenRow(run, s, runs, M * run.block);
    }
  }
}

int FinishStationBlock(const RunData& run, int K) {
  Table& estimates = run.result->RefEstimate;
  for (int i = run.BlockFirst(K); i <= run.BlockLast(K); ++i) {
    if (run.records != nullptr) {
      const double* record = run.RecordOf(i);
      FinishInterpolation(run, estimates.row(i), record + 2 * run.padded, record[3 * run.padded]);
    } else {
      FinishInterpolation(run, estimates.row(i), run.SumsOf(estimates, i), run.stationWeightSum[i]);
    }
  }
  return std::max(0, run.BlockLast(K) - run.BlockFirst(K) + 1);
}

// Points are taken in groups of neighbours: consecutive in `order` (the
// grid's cell order), of one cell, at most kGroup. Returns the last
// position of the group that starts at `from`.
int GroupEnd(const std::vector<int>& order, const std::vector<int>& cellOf, int from, int last) {
  int to = from;
  while (to < last && to - from + 1 < kGroup && cellOf[order[to + 1]] == cellOf[order[from]]) ++to;
  return to;
}

// The stations that may be in reach of any point of the box, in file order
// with their positions, into the group buffers; returns how many.
int GroupCandidates(const RunData& run, Scratch& s, double x0, double x1, double y0, double y1) {
  std::fill(s.groupBits.data(), s.groupBits.data() + run.words, 0);
  run.grid.ForEachCandidateRunInBox(x0, x1, y0, y1, run.radius,
                                    [&](const int* ids, const double*, const double*, int n) {
    for (int c = 0; c < n; ++c) s.groupBits[ids[c] >> 6] |= std::uint64_t{1} << (ids[c] & 63);
  });
  int candidates = 0;
  for (int w = 0; w < run.words; ++w) {
    if (s.groupBits[w] != 0) candidates += TakeBits(s.groupBits[w], w * 64, s.groupStation.data() + candidates);
  }
  for (int c = 0; c < candidates; ++c) {
    const std::size_t j = static_cast<std::size_t>(s.groupStation[c]);
    s.groupX[c] = run.sxy[2 * j];
    s.groupY[c] = run.sxy[2 * j + 1];
  }
  return candidates;
}

// Leave-one-out, first step: for the stations at positions first .. last
// of stationOrder, the neighbours of higher number.
void MarkNeighbours(const RunData& run, Scratch& s, int first, int last) {
  for (int from = first; from <= last;) {
    const int to = GroupEnd(run.stationOrder, run.stationCell, from, last);
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (int g = from; g <= to; ++g) {
      const int i = run.stationOrder[g];
      if (std::isfinite(run.sx[i]) && std::isfinite(run.sy[i])) {
        x0 = std::min(x0, run.sx[i]);
        x1 = std::max(x1, run.sx[i]);
        y0 = std::min(y0, run.sy[i]);
        y1 = std::max(y1, run.sy[i]);
      }
    }
    const int candidates = GroupCandidates(run, s, x0, x1, y0, y1);
    for (int g = from; g <= to; ++g) {
      const int i = run.stationOrder[g];
      if (run.records != nullptr) {
        double* record = run.RecordOf(i);
        std::fill(record, record + run.recordLength, 0.0);
        std::copy(run.SeaLevelOf(i), run.SeaLevelOf(i) + run.padded, record);
        std::copy(run.RaiseOf(i), run.RaiseOf(i) + run.padded, record + run.padded);
        record[3 * run.padded + 1] = run.sx[i];
        record[3 * run.padded + 2] = run.sy[i];
      }
      const int above = static_cast<int>(
          std::upper_bound(s.groupStation.data(), s.groupStation.data() + candidates, i) -
          s.groupStation.data());
      const int kept = KeepInReach(s.groupX.data(), s.groupY.data(), s.groupStation.data(), above, candidates,
                                   run.sx[i], run.sy[i], run.reachSquared, s.neighbours.data(),
                                   s.neighbourSquares.data());
      const int b = i / run.block;
      run.upperCount[i] = kept;
      run.upperTaken[i] = 0;
      if (run.UpperIsList(b, i)) {
        std::copy(s.neighbours.data(), s.neighbours.data() + kept, run.UpperList(b, i));
        continue;
      }
      const Marks marks = run.UpperMarks(b, i);
      std::fill(marks.bits, marks.bits + (run.words - marks.base), 0);
      for (int k = 0; k < kept; ++k) {
        const int j = s.neighbours[k];
        marks.bits[(j >> 6) - marks.base] |= std::uint64_t{1} << (j & 63);
      }
      for (int w = 0; w < run.summaryWords; ++w) {
        std::uint64_t any = 0;
        for (int b = std::max(marks.base, w * 64); b < std::min(run.words, w * 64 + 64); ++b)
          any |= std::uint64_t{marks.bits[b - marks.base] != 0} << (b & 63);
        marks.summary[w] = any;
      }
    }
    from = to + 1;
  }
}

// Weighs the pairs gathered in the buffer (their square sums in the weights'
// places) and adds them to their targets.
void AddTargetPairs(const RunData& run, Scratch& s, int runs, int firstOfGroup) {
  RunResult& result = *run.result;
  for (int p = 0; p < s.runStart[runs]; ++p) s.pairWeight[p] = Weight(std::sqrt(s.pairWeight[p]), run.exponent);
  for (int r = 0; r < runs; ++r) {
    const int g = s.runPoint[r];
    const int t = run.targetOrder[firstOfGroup + g];
    const int begin = s.runStart[r];
    AddWeightedStations(run.seaLevelRows, s.pairStation.data() + begin, s.pairWeight.data() + begin,
                        s.runStart[r + 1] - begin, s.targetRaise.data() + static_cast<std::size_t>(g) * run.padded,
                        run.SumsOf(result.TargetEstimate, t), s.targetWeightSum[g]);
  }
}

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
      double* raise = s.targetRaise.data() + static_cast<std::size_t>(g) * run.padded;
      for (int q = 0; q < run.padded; ++q)
        raise[q] = q < run.params ? PointRaise(p.alt, p.lapseRate[ColFirstParam + q]) : 0.0;
      s.targetWeightSum[g] = 0.0;
    }
    const int candidates = GroupCandidates(run, s, x0, x1, y0, y1);

    // Spans of candidates small enough that the whole group's pairs of a
    // span fit the buffer.
    const int span = std::max(64, std::min(kTargetSpan, capacity / members));
    int pairs = 0;
    int runs = 0;
    for (int c0 = 0; c0 < candidates; c0 += span) {
      const int c1 = std::min(candidates, c0 + span);
      for (int g = 0; g < members; ++g) {
        if (pairs + (c1 - c0) > capacity) {
          s.runStart[runs] = pairs;
          AddTargetPairs(run, s, runs, from);
          pairs = 0;
          runs = 0;
        }
        const EstimatedPoint p = TargetPoint(targets, result, run.targetOrder[from + g]);
        const int begin = pairs;
        pairs += KeepInReach(s.groupX.data(), s.groupY.data(), s.groupStation.data(), c0, c1, p.x, p.y,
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
      FinishInterpolation(run, result.TargetEstimate.row(t), run.SumsOf(result.TargetEstimate, t),
                          s.targetWeightSum[g]);
    }
    from = to + 1;
  }
}

void TakeNearest(const RunData& run, const EstimatedPoint& p) {
  // The nearest station in reach, the first in file order among equally near
  // ones. Only a station within the radius can give an estimate, so looking
  // no further than the radius finds the same station whenever it matters.
  int nearest = 0;
  double nearestDistance = InitialMinDistance;
  run.grid.ForEachCandidateRun(p.x, p.y, run.radius,
                               [&](const int* ids, const double* xs, const double* ys, int n) {
    for (int c = 0; c < n; ++c) {
      const double d = PlanarDistance(p.x, p.y, xs[c], ys[c]);
      const int j = ids[c];
      if (InReach(d, run.radius) &&
          (d < nearestDistance || (d == nearestDistance && nearest != 0 && j < nearest))) {
        nearestDistance = d;
        nearest = j;
      }
    }
  });
  const ReferenceDataset& ref = *run.ref;
  for (int k = ColFirstParam; k <= run.colCount; ++k) {
    p.estimate[k] = nearest == 0 ? MissingValue
                                 : NearestEstimate(p.alt, p.lapseRate[k],
                                                   static_cast<double>(ref.RefAlt[nearest]),
                                                   ref.RefValue.at(nearest, k));
  }
}

// Points 1 .. x.size() - 1 in the grid's cell order, and each one's cell.
void OrderByCell(const StationGrid& grid, const std::vector<double>& x, const std::vector<double>& y,
                 std::vector<int>& order, std::vector<int>& cellOf) {
  const int points = static_cast<int>(x.size()) - 1;
  cellOf.assign(points + 1, -1);
  std::vector<int> start(grid.CellCount() + 2, 0);
  for (int p = 1; p <= points; ++p) {
    cellOf[p] = grid.CellOf(x[p], y[p]);
    ++start[cellOf[p] + 2];
  }
  for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
  order.assign(points, 0);
  for (int p = 1; p <= points; ++p) order[start[cellOf[p] + 1]++] = p;
}

void Prepare(RunData& run) {
  const ReferenceDataset& ref = *run.ref;
  const int n = run.stationCount;
  run.sx.assign(n + 1, 0.0);
  run.sy.assign(n + 1, 0.0);
  for (int j = 1; j <= n; ++j) {
    run.sx[j] = static_cast<double>(ref.RefLon[j]);
    run.sy[j] = static_cast<double>(ref.RefLat[j]);
  }
  run.sxy.assign(2 * static_cast<std::size_t>(n) + 2, 0.0);
  for (int j = 1; j <= n; ++j) {
    run.sxy[2 * static_cast<std::size_t>(j)] = run.sx[j];
    run.sxy[2 * static_cast<std::size_t>(j) + 1] = run.sy[j];
  }
  run.grid = StationGrid(run.sx, run.sy, run.radius);
  run.reachSquared = SquaredReach(run.radius);
  if (run.method != EstimationMethod::Interpolation) return;

  run.paramIsPrecip.assign(run.params, 0);
  for (int q = 0; q < run.params; ++q) run.paramIsPrecip[q] = ref.ColIsPrecip[ColFirstParam + q];
  run.padded = (run.params + 3) / 4 * 4;
  run.seaLevel.assign(static_cast<std::size_t>(n + 1) * run.padded, 0.0);
  run.raise.assign(static_cast<std::size_t>(n + 1) * run.padded, 0.0);
  for (int j = 1; j <= n; ++j) {
    const double alt = static_cast<double>(ref.RefAlt[j]);
    const double* value = ref.RefValue.row(j);
    const double* rate = ref.RefLapseRate.row(j);
    double* seaLevel = run.seaLevel.data() + static_cast<std::size_t>(j) * run.padded;
    double* raise = run.raise.data() + static_cast<std::size_t>(j) * run.padded;
    for (int q = 0; q < run.params; ++q) {
      seaLevel[q] = SeaLevelValue(value[ColFirstParam + q], alt, rate[ColFirstParam + q]);
      raise[q] = PointRaise(alt, rate[ColFirstParam + q]);
    }
  }
  run.seaLevelRows = StationRows{run.seaLevel.data(), run.padded, run.params, run.padded};

  const TargetDataset& targets = *run.targets;
  std::vector<double> tx(run.targetCount + 1, 0.0), ty(run.targetCount + 1, 0.0);
  for (int t = 1; t <= run.targetCount; ++t) {
    tx[t] = static_cast<double>(targets.TargetLon[t]);
    ty[t] = static_cast<double>(targets.TargetLat[t]);
  }
  OrderByCell(run.grid, tx, ty, run.targetOrder, run.targetCell);
  OrderByCell(run.grid, run.sx, run.sy, run.stationOrder, run.stationCell);

  // About forty blocks: enough tiles for the leave-one-out pass to keep
  // every worker busy, few enough that each tile holds real work.
  if (run.block == 0) run.block = std::clamp((n + 1 + 40 * 64 - 1) / (40 * 64) * 64, 64, 1024);
  run.blocks = (n + run.block) / run.block;
  run.words = n / 64 + 1;
  run.summaryWords = run.words / 64 + 1;
  run.stationWeightSum.reset(new double[n + 1]());
  run.upperStart.assign(run.blocks + 1, 0);
  for (int b = 0; b < run.blocks; ++b)
    run.upperStart[b + 1] = run.upperStart[b] + static_cast<std::size_t>(run.block) *
                                                    static_cast<std::size_t>(run.words - run.FirstWord(b));
  // Left uninitialised: each station's room is written by the task that
  // finds its neighbours, on the worker that runs it.
  const std::size_t bytes = run.upperStart[run.blocks] * sizeof(std::uint64_t);
  run.upper = std::unique_ptr<void, LargeBlockDeleter>(AllocateLargeBlock(bytes), LargeBlockDeleter{bytes});
  run.upperCount.reset(new int[n + 1]);
  run.upperTaken.reset(new int[n + 1]);
  run.upperSummary.reset(new std::uint64_t[static_cast<std::size_t>(n + 1) * run.summaryWords]);

  if (run.padded <= 8) {
    run.recordLength = (3 * run.padded + 3 + 7) / 8 * 8;
    // Filled by the tasks that find the neighbours, each its own stations.
    run.recordStore.reset(new double[static_cast<std::size_t>(n + 1) * run.recordLength + 8]);
    const auto address = reinterpret_cast<std::uintptr_t>(run.recordStore.get());
    run.records = run.recordStore.get() + (64 - address % 64) % 64 / sizeof(double);
  }
}

}  // namespace

double SquaredReach(double radius) {
  if (!(radius >= 0.0)) return -1.0;
  // r * r is within a rounding of the answer; the square root is correctly
  // rounded and never decreasing, so a few steps find the last s it keeps
  // within the radius.
  double s = std::min(radius * radius, DBL_MAX);
  while (s > 0.0 && !(std::sqrt(s) <= radius)) s = std::nextafter(s, 0.0);
  while (s < DBL_MAX && std::sqrt(std::nextafter(s, HUGE_VAL)) <= radius) s = std::nextafter(s, HUGE_VAL);
  return s;
}

void RunEngine(const ReferenceDataset& ref, const TargetDataset& targets, const RunSettings& settings,
               RunResult& result, const RunProgress& progress, int threads, const EngineCuts& cuts) {
  RunData run;
  run.ref = &ref;
  run.targets = &targets;
  run.result = &result;
  run.method = settings.Method;
  run.exponent = static_cast<double>(settings.WeightExponent);
  run.radius = settings.SearchRadius;
  run.stationCount = ref.RefCount;
  run.targetCount = targets.TargetCount;
  run.colCount = ref.ColCount;
  run.params = std::max(0, ref.ColCount - (ColFirstParam - 1));
  run.pairCapacity = std::max(64, cuts.pairCapacity);
  run.block = cuts.block > 0 ? (cuts.block + 63) / 64 * 64 : 0;
  Prepare(run);

  const int total = run.targetCount + run.stationCount;
  RunSchedule::Shape shape;
  if (run.method == EstimationMethod::Interpolation) {
    shape.pointTasks = (run.targetCount + kTargetTask - 1) / kTargetTask;
    shape.stationBlocks = run.stationCount > 0 ? run.blocks : 0;
    shape.neighbourTasks = (run.stationCount + kNeighbourTask - 1) / kNeighbourTask;
  } else {
    shape.pointTasks = (total + kNearestTask - 1) / kNearestTask;
  }

  std::vector<Scratch> scratch;
  scratch.reserve(threads);
  for (int t = 0; t < threads; ++t) scratch.push_back(MakeScratch(run));

  const auto perform = [&run](Scratch& s, const RunSchedule::Task& task) -> int {
    switch (task.kind) {
      case RunSchedule::Kind::Points:
        if (run.method == EstimationMethod::Interpolation) {
          const int first = task.a * kTargetTask;
          const int last = std::min(run.targetCount, first + kTargetTask) - 1;
          TargetTask(run, s, first, last);
          return last - first + 1;
        } else {
          const int first = task.a * kNearestTask;
          const int last = std::min(run.targetCount + run.stationCount, first + kNearestTask);
          for (int index = first; index < last; ++index)
            TakeNearest(run, RunPoint(*run.ref, *run.targets, *run.result, index));
          return last - first;
        }
      case RunSchedule::Kind::Neighbours:
        MarkNeighbours(run, s, task.a * kNeighbourTask,
                       std::min(run.stationCount, (task.a + 1) * kNeighbourTask) - 1);
        return 0;
      case RunSchedule::Kind::Tile:
        CrossTile(run, s, task.a, task.b);
        return task.b == run.blocks - 1 ? FinishStationBlock(run, task.a) : 0;
    }
    return 0;
  };
  RunSchedule schedule(shape);
  schedule.Run(threads, [&](int worker, const RunSchedule::Task& task) {
    return perform(scratch[worker], task);
  }, progress);
}

}  // namespace kes
