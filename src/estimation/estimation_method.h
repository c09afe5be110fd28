#pragma once
// The two estimation methods as they are defined: for every point the
// distance to every station, then the stations visited once more in file
// order, each sum built as S = w * c + S. This is the plain loop; the run
// engine (run_engine.h) makes the same results faster and must agree with it
// bit for bit, which the tests check. The arithmetic pieces below are shared
// by both, so each value is computed by one expression wherever it is made.

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/datasets.h"

namespace kes {

enum class EstimationMethod { MinimumDistance, Interpolation };

constexpr double InitialMinDistance = 9999.0;

struct RunSettings {
  EstimationMethod Method = EstimationMethod::Interpolation;
  std::int16_t WeightExponent = -2;  // n of w = d^n
  double SearchRadius = 3.0;         // degrees
};

// A point being estimated: a target in EstimateTargets, a reference station
// in CrossValidate.
struct EstimatedPoint {
  double x, y;               // degrees, from the 32-bit tables
  double alt;                // h_p, metres
  const double* lapseRate;   // L_p,k by column 0 .. ColCount
  double* estimate;          // the point's result row, columns 0 .. ColCount
};

EstimatedPoint TargetPoint(const TargetDataset& targets, RunResult& result, int i);
EstimatedPoint StationPoint(const ReferenceDataset& ref, RunResult& result, int i);
// The points of a run numbered from 0 as the run visits them: the targets,
// then the reference stations.
EstimatedPoint RunPoint(const ReferenceDataset& ref, const TargetDataset& targets, RunResult& result,
                        int index);

// d(p, j): planar in degrees, no cosine and no wrap; each difference of two
// 32-bit coordinates taken in 64 bits. The square root equals the power 0.5
// bit for bit, and the distance from i to j has the same bits as from j to i.
inline double SquaredDistance(double px, double py, double sx, double sy) {
  const double dx = px - sx;
  const double dy = py - sy;
  return dx * dx + dy * dy;
}
inline double PlanarDistance(double px, double py, double sx, double sy) {
  return std::sqrt(SquaredDistance(px, py, sx, sy));
}

// A station takes part when it lies within the radius and not on the point.
inline bool InReach(double d, double radius) { return d != 0.0 && d <= radius; }

// w = d^n, n taken as a double.
inline double Weight(double d, double exponent) { return std::pow(d, exponent); }

// The corrected station value is c = SeaLevelValue + PointRaise: the station's
// value lowered by its altitude times its own rate, raised by the point's
// altitude times the point's rate, each product divided by 100.
inline double SeaLevelValue(double value, double stationAlt, double stationRate) {
  return value - stationAlt * stationRate / LapseRateStep;
}
inline double PointRaise(double pointAlt, double pointRate) {
  return pointAlt * pointRate / LapseRateStep;
}

// The "Interpolation" estimate of one column from its weighted sum S and the
// weight sum W. A weight sum of 0 or beyond the range of a double spoils the
// whole point, an estimate beyond that range its column; a negative
// precipitation estimate becomes 0.
inline double InterpolatedEstimate(double sum, double weightSum, bool isPrecip) {
  if (weightSum == 0.0 || !std::isfinite(weightSum)) return MissingValue;
  double e = sum / weightSum;
  if (!std::isfinite(e)) e = MissingValue;
  if (isPrecip && e < 0.0 && e != MissingValue) e = 0.0;
  return e;
}

// The "Minimum distance" estimate of one column from nearest station m: its
// value raised by the difference of altitudes times the point's rate.
inline double NearestEstimate(double pointAlt, double pointRate, double stationAlt, double value) {
  const double e = (pointAlt - stationAlt) * pointRate / LapseRateStep + value;
  return std::isfinite(e) ? e : MissingValue;
}

// One point by the plain loop; `distance` is its distance row (kept by the
// caller so that the row is not made anew per point).
void EstimatePointPlainly(const ReferenceDataset& ref, const RunSettings& settings,
                          const EstimatedPoint& p, std::vector<double>& distance);

// The two passes by the plain loop, into tables already sized.
void EstimateTargets(const ReferenceDataset& ref, const TargetDataset& targets,
                     const RunSettings& settings, RunResult& result);
void CrossValidate(const ReferenceDataset& ref, const RunSettings& settings, RunResult& result);

// A whole run by the plain loop: the reference every faster run must match.
RunResult PlainRun(const ReferenceDataset& ref, const TargetDataset& targets,
                   const RunSettings& settings);

}  // namespace kes
