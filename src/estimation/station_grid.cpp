/*
 * Builds the grid: the box around the finite stations, a cell size, then a counting sort that lays
 * each cell's stations out together in station order.
 */
#include "estimation/station_grid.h"

#include <cfloat>

namespace kes {

StationGrid::StationGrid(const std::vector<double>& x, const std::vector<double>& y, double radius) {
  // Index 0 is unused, so the stations are 1 .. size - 1 of the shorter vector.
  const int stations = static_cast<int>(std::min(x.size(), y.size())) - 1;
  double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
  bool any = false;
  for (int j = 1; j <= stations; ++j) {
    if (!std::isfinite(x[j]) || !std::isfinite(y[j])) continue;
    if (!any) {
      minX = maxX = x[j];
      minY = maxY = y[j];
      any = true;
    } else {
      minX = std::min(minX, x[j]);
      maxX = std::max(maxX, x[j]);
      minY = std::min(minY, y[j]);
      maxY = std::max(maxY, y[j]);
    }
  }
  if (!any) return;  // no cells: no candidates

  // Cells of a third of the radius keep the box around a point close to its
  // circle; a sparse or tiny radius is capped at a few cells per station.
  const double maxCells = std::max(4096.0, 4.0 * stations);
  // An infinite radius gives one cell. With radius 30 over a 1000 x 1000 box and 100 stations, the
  // start is 101 x 101 = 10201 cells, above 4096, so the cell doubles to 20 and 51 x 51 = 2601
  // remain.
  double cell = std::isfinite(radius) ? std::max(radius / 3.0, DBL_MIN) : DBL_MAX;
  double inverse = 1.0 / cell;
  const auto countX = [&] { return std::floor((maxX - minX) * inverse) + 1.0; };
  const auto countY = [&] { return std::floor((maxY - minY) * inverse) + 1.0; };
  while (countX() * countY() > maxCells) {
    cell *= 2.0;
    inverse = 1.0 / cell;
  }
  minX_ = minX;
  minY_ = minY;
  inverseCell_ = inverse;
  cellsX_ = static_cast<int>(countX());
  cellsY_ = static_cast<int>(countY());

  const int cellCount = cellsX_ * cellsY_;
  start_.assign(cellCount + 1, 0);
  std::vector<int> cellOf(stations + 1, -1);
  for (int j = 1; j <= stations; ++j) {
    if (!std::isfinite(x[j]) || !std::isfinite(y[j])) continue;
    cellOf[j] = Cell(y[j], minY_, cellsY_) * cellsX_ + Cell(x[j], minX_, cellsX_);
    // Each cell is counted one slot ahead, so that the prefix sums below turn start_ into where
    // each cell begins.
    ++start_[cellOf[j] + 1];
  }
  for (int c = 0; c < cellCount; ++c) start_[c + 1] += start_[c];
  ids_.resize(start_[cellCount]);
  xs_.resize(start_[cellCount]);
  ys_.resize(start_[cellCount]);
  std::vector<int> fill(start_.begin(), start_.end() - 1);
  // Filling in ascending station number keeps the numbers ascending within each cell; stations
  // left at -1 get no slot.
  for (int j = 1; j <= stations; ++j) {
    if (cellOf[j] < 0) continue;
    const int at = fill[cellOf[j]]++;
    ids_[at] = j;
    xs_[at] = x[j];
    ys_[at] = y[j];
  }
}

}  // namespace kes
