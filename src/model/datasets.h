#pragma once
// The shared tables: the reference stations, the targets and the estimates of
// a run. Tables are indexed from 0 with row 0 and column 0 never written, so
// stations, targets and value columns keep their numbers from 1.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/large_block_allocator.h"

namespace kes {

constexpr std::int16_t MaxDataRows = 9999;
constexpr double MissingValue = -9999.0;

constexpr int ColLon = 1;
constexpr int ColLat = 2;
constexpr int ColAlt = 3;
constexpr int ColTempLapseRate = 4;
constexpr int ColPrecipLapseRate = 5;
constexpr int ColFirstParam = 6;
constexpr double LapseRateStep = 100.0;

// A dense (rows + 1) x (cols + 1) table of doubles, row-major, all zeros when made.
class Table {
 public:
  Table() = default;
  Table(int rows, int cols)
      : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows + 1) * (cols + 1), 0.0) {}
  // Takes over row-major cells of (rows + 1) x (cols + 1); missing cells read 0.
  static Table FromCells(int rows, int cols, TableCells cells) {
    Table t;
    t.rows_ = rows;
    t.cols_ = cols;
    t.cells_ = std::move(cells);
    t.cells_.resize(static_cast<std::size_t>(rows + 1) * (cols + 1), 0.0);
    return t;
  }

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  double& at(int r, int c) { return cells_[index(r, c)]; }
  double at(int r, int c) const { return cells_[index(r, c)]; }
  const double* row(int r) const { return &cells_[index(r, 0)]; }
  double* row(int r) { return &cells_[index(r, 0)]; }

  friend bool operator==(const Table&, const Table&) = default;

 private:
  std::size_t index(int r, int c) const {
    return static_cast<std::size_t>(r) * (cols_ + 1) + static_cast<std::size_t>(c);
  }
  int rows_ = 0;
  int cols_ = 0;
  TableCells cells_;
};

struct ReferenceDataset {
  std::int16_t RefCount = 0;
  std::int16_t ColCount = 0;
  std::vector<std::string> RefName;  // UTF-8
  std::vector<float> RefLon;
  std::vector<float> RefLat;
  std::vector<float> RefAlt;
  Table RefValue;      // observed values, every value column as read
  Table RefLapseRate;  // lapse rate per station and column
  std::vector<std::string> ColName;
  std::vector<bool> ColIsPrecip;

  friend bool operator==(const ReferenceDataset&, const ReferenceDataset&) = default;
};

struct TargetDataset {
  std::int16_t TargetCount = 0;
  std::vector<std::string> TargetName;
  std::vector<float> TargetLon;
  std::vector<float> TargetLat;
  std::vector<float> TargetAlt;
  Table TargetLapseRate;  // the reference's columns

  friend bool operator==(const TargetDataset&, const TargetDataset&) = default;
};

struct RunResult {
  Table TargetEstimate;  // one row per target
  Table RefEstimate;     // one row per reference station, leave-one-out

  friend bool operator==(const RunResult&, const RunResult&) = default;
};

}  // namespace kes
