#pragma once
// What the tasks of the run engine share, laid out once per run (RunData),
// and what each worker owns (Scratch); the steps of the two passes that
// the engine's tasks are made of. Internal to the engine.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "estimation/estimation_method.h"
#include "estimation/reach_filter.h"
#include "estimation/station_grid.h"
#include "estimation/weighted_sums.h"
#include "model/datasets.h"

namespace kes::engine {

// Targets per task of the first pass; points at most per group of
// neighbours (targets, or stations, of one cell of the station grid).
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

// Everything the tasks share, laid out once per run. A task writes only
// what belongs to its own points or stations (their neighbours, records,
// sums and weight sums, result rows), at a time the schedule gives it to
// that task alone. Every result must be bit-identical to the plain loop, so
// every value here is computed by the same expressions in the same order as
// that loop computes it.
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
  // The engine's order of the parameters: the columns whose lapse rates are
  // all 0 last, so that most points add them without a raise in vectors of
  // their own (weighted_sums.h). paramColumn[q] is the column of the q-th.
  std::vector<int> paramColumn;
  std::vector<char> paramIsPrecip;  // per parameter, in that order
  std::vector<double> sx, sy;       // by station number; 0 unused
  std::vector<double> sxy;          // the same side by side: x at 2 j, y at 2 j + 1
  StationGrid grid;
  // The variants of the innermost loops this run takes.
  KeepInReachFunction keepInReach = nullptr;
  WeightedSumsFunction weightedSums = nullptr;

  // "Interpolation": per station number a row of `padded` values, its
  // SeaLevelValue per parameter (in the engine's order, as everything per
  // parameter below).
  std::vector<double> seaLevel;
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
  // number: nothing where every station above it is in reach, a list in
  // file order where that takes no more room than bits over the stations
  // above it would (few in reach), else those bits with a summary. Each
  // task that finds neighbours has room for the bits of all its stations
  // from upperRegion[task] (in words) and packs them there from the start,
  // so that only what is written is ever touched: at most the bits of every
  // station over the stations above it, whatever the radius. upperAt tells
  // where each station's begin.
  std::unique_ptr<double[]> stationWeightSum;
  std::unique_ptr<std::byte[]> upper;
  std::vector<std::size_t> upperRegion;
  std::unique_ptr<std::size_t[]> upperAt;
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
  std::byte* UpperRoom(int i) const { return upper.get() + upperAt[i] * sizeof(std::uint64_t); }
  bool UpperIsAll(int i) const { return upperCount[i] == stationCount - i; }
  bool UpperIsList(int b, int i) const { return upperCount[i] <= 2 * (words - FirstWord(b)); }
  int* UpperList(int i) const { return reinterpret_cast<int*>(UpperRoom(i)); }
  Marks UpperMarks(int b, int i) const {
    return {reinterpret_cast<std::uint64_t*>(UpperRoom(i)), FirstWord(b),
            upperSummary.get() + static_cast<std::size_t>(i) * summaryWords};
  }
  const double* SeaLevelOf(int j) const { return seaLevel.data() + static_cast<std::size_t>(j) * padded; }
  // A point's PointRaise per parameter, padded with zeros; returns how many
  // lead up to the last that is not 0.
  int RaiseOf(double alt, const double* rate, double* out) const {
    for (int q = 0; q < padded; ++q) out[q] = q < params ? PointRaise(alt, rate[paramColumn[q]]) : 0.0;
    return RaisedCount(out, padded);
  }
  // Station j's as the point estimated.
  int StationRaise(int j, double* out) const {
    return RaiseOf(static_cast<double>(ref->RefAlt[j]), ref->RefLapseRate.row(j), out);
  }
  // Where a point's sums are kept while they are taken: its own estimate
  // cells from ColFirstParam on, in the engine's order until it is finished.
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
  int runRoom = 0;   // runs at a time
  // A sub-tile: runs of pairs of one point each (a point's pairs may go on
  // in the next sub-tile), and per pair the station and the weight. A tile
  // makes at most one run per station of its row block before it adds
  // them; the first pass checks its runs against the room.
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
  Buffer<int> targetRaised;
  Buffer<double> targetWeightSum;
  // A tile with many parameters: the PointRaise of the stations of its row
  // block and of its column block (the same block on the diagonal), kept
  // for the worker's next tiles of the same blocks.
  struct BlockRaise {
    int block = -1;
    Buffer<double> values;
    Buffer<int> raised;
  };
  BlockRaise rowRaise, columnRaise;
  // A point's sums while it is finished.
  Buffer<double> finishSums;

  // Makes them ready for the tile (K, M).
  void RaiseTile(const RunData& run, int K, int M) {
    const auto compute = [&run](BlockRaise& raise, int b) {
      raise.block = b;
      for (int i = run.BlockFirst(b); i <= run.BlockLast(b); ++i) {
        const std::size_t at = static_cast<std::size_t>(i - b * run.block);
        raise.raised[at] = run.StationRaise(i, raise.values.data() + at * run.padded);
      }
    };
    if (rowRaise.block != K) compute(rowRaise, K);
    if (M != K && columnRaise.block != M) compute(columnRaise, M);
  }
  // Station j's of block b, b one of the tile's.
  PointRaises TileRaise(const RunData& run, int b, int j) const {
    const BlockRaise& raise = b == rowRaise.block ? rowRaise : columnRaise;
    const std::size_t at = static_cast<std::size_t>(j - b * run.block);
    return {raise.values.data() + at * run.padded, raise.raised[at]};
  }
};

Scratch MakeScratch(const RunData& run);

// Bits set in a word, without the processor's own count (not every x86-64
// has it).
inline int CountBits(std::uint64_t b) {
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

// The estimates of a point from its sums in the engine's order (which may
// be its own estimate cells) and its weight sum.
void FinishInterpolation(const RunData& run, Scratch& s, double* estimate, const double* sums, double weightSum);

// Points are taken in groups of neighbours: consecutive in `order` (the
// grid's cell order), of one cell, at most kGroup. Returns the last
// position of the group that starts at `from`.
int GroupEnd(const std::vector<int>& order, const std::vector<int>& cellOf, int from, int last);

// The stations that may be in reach of any point of the box, in file order
// with their positions, into the group buffers; returns how many. Those
// below `from` (a number) may be left out.
int GroupCandidates(const RunData& run, Scratch& s, double x0, double x1, double y0, double y1, int from);

// EstimateTargets for the targets at positions first .. last of
// targetOrder.
void TargetTask(const RunData& run, Scratch& s, int first, int last);

// CrossValidate: the neighbours above each station at positions first ..
// last of stationOrder; the tile of station blocks K and M >= K; the
// estimates of block K once its last tile is done (returns its stations).
void MarkNeighbours(const RunData& run, Scratch& s, int first, int last);
void CrossTile(const RunData& run, Scratch& s, int K, int M);
int FinishStationBlock(const RunData& run, Scratch& s, int K);

}  // namespace kes::engine
