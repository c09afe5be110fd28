#pragma once
// A uniform grid over the station positions for the radius search. It only
// narrows the stations down: the caller still computes each candidate's
// distance and makes the final `d <= radius` test itself, so the grid must
// never leave out a station that the test would accept. It errs on the side
// of too many candidates; candidates do not come in station order.

#include <algorithm>
#include <cmath>
#include <vector>

namespace kes {

class StationGrid {
 public:
  StationGrid() = default;
  // x and y are indexed by station number 1 .. size() - 1; a station with a
  // coordinate that is not finite is left out (its distance to any point is
  // infinite or not a number, never within a finite radius).
  StationGrid(const std::vector<double>& x, const std::vector<double>& y, double radius);

  // Calls visit(ids, xs, ys, n) for runs of n stations (numbers and
  // coordinates) that together hold every station that may lie within
  // `radius` of (px, py), and possibly others.
  template <typename Visit>
  void ForEachCandidateRun(double px, double py, double radius, Visit&& visit) const {
    ForEachCandidateRunInBox(px, px, py, py, radius, visit);
  }

  // The same for every point of the box [x0, x1] x [y0, y1] at once.
  template <typename Visit>
  void ForEachCandidateRunInBox(double x0, double x1, double y0, double y1, double radius,
                                Visit&& visit) const {
    if (!(radius > 0.0) || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) ||
        !std::isfinite(y1) || cellsX_ == 0) {
      return;
    }
    const int cx0 = Cell(x0 - Reach(x0, radius), minX_, cellsX_);
    const int cx1 = Cell(x1 + Reach(x1, radius), minX_, cellsX_);
    const int cy0 = Cell(y0 - Reach(y0, radius), minY_, cellsY_);
    const int cy1 = Cell(y1 + Reach(y1, radius), minY_, cellsY_);
    for (int cy = cy0; cy <= cy1; ++cy) {
      const int row = cy * cellsX_;
      const int begin = start_[row + cx0];
      const int end = start_[row + cx1 + 1];
      if (end > begin) visit(ids_.data() + begin, xs_.data() + begin, ys_.data() + begin, end - begin);
    }
  }

  // The cell that holds (x, y), points beyond the stations taking the
  // nearest edge cell; -1 for a position that is not finite or a grid
  // without stations. Points of one cell share most of their candidates.
  int CellOf(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y) || cellsX_ == 0) return -1;
    return Cell(y, minY_, cellsY_) * cellsX_ + Cell(x, minX_, cellsX_);
  }
  int CellCount() const { return cellsX_ * cellsY_; }

 private:
  // How far the box around a point reaches. A distance within the radius
  // implies that each coordinate difference is within the radius up to a few
  // roundings (relative 2^-52 of the radius and of the coordinate, plus an
  // absolute 2^-536 where a square falls below the normal range); the margin
  // covers those many times over.
  static double Reach(double p, double radius) {
    return radius + radius * 1e-9 + std::fabs(p) * 1e-12 + 1e-150;
  }

  // Monotone in v, so every station between two bounds falls in a cell
  // between the bounds' cells.
  int Cell(double v, double min, int count) const {
    const double f = std::floor((v - min) * inverseCell_);
    if (!(f >= 0.0)) return 0;
    if (f >= count - 1) return count - 1;
    return static_cast<int>(f);
  }

  double minX_ = 0.0;
  double minY_ = 0.0;
  double inverseCell_ = 0.0;
  int cellsX_ = 0;
  int cellsY_ = 0;
  std::vector<int> start_;  // per cell (row-major) where its stations begin in items_
  // Per station in cell order: its number (ascending within a cell) and
  // its coordinates.
  std::vector<int> ids_;
  std::vector<double> xs_;
  std::vector<double> ys_;
};

}  // namespace kes
