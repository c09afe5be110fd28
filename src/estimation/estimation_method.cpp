/*
 * Estimates every parameter column at a point from the reference stations by the plain loop. Each
 * point is wrapped as an EstimatedPoint that points into the dataset and result rows. Its planar
 * distances to all stations are filled into a reused row. Then either an inverse-distance weighted
 * mean of altitude-corrected station values or the nearest station's value is written into the
 * point's result row. PlainRun sizes both result tables, estimates the targets first, then
 * estimates each station from the others.
 */
#include "estimation/estimation_method.h"

namespace kes {

// Wraps target i (numbered from 1) as a point; lapseRate and estimate point into row i of the
// target lapse-rate table and of TargetEstimate, so writes through estimate land in the result,
// which must outlive the point.
EstimatedPoint TargetPoint(const TargetDataset& targets, RunResult& result, int i) {
  return {static_cast<double>(targets.TargetLon[i]), static_cast<double>(targets.TargetLat[i]),
          static_cast<double>(targets.TargetAlt[i]), targets.TargetLapseRate.row(i),
          result.TargetEstimate.row(i)};
}

EstimatedPoint StationPoint(const ReferenceDataset& ref, RunResult& result, int i) {
  return {static_cast<double>(ref.RefLon[i]), static_cast<double>(ref.RefLat[i]),
          static_cast<double>(ref.RefAlt[i]), ref.RefLapseRate.row(i), result.RefEstimate.row(i)};
}

// Maps the run's 0-based numbering onto the 1-based tables: with TargetCount 3, indexes 0 to 2
// give targets 1 to 3 and index 3 gives station 1.
EstimatedPoint RunPoint(const ReferenceDataset& ref, const TargetDataset& targets, RunResult& result,
                        int index) {
  if (index < targets.TargetCount) return TargetPoint(targets, result, index + 1);
  return StationPoint(ref, result, index - targets.TargetCount + 1);
}

namespace {

// Only stations with 0 < d <= SearchRadius take part; a station at distance 0, in cross-validation
// the point itself, is left out, which makes the estimate leave-one-out.
void Interpolate(const ReferenceDataset& ref, const RunSettings& settings, const EstimatedPoint& p,
                 const std::vector<double>& distance) {
  const int cols = ref.ColCount;
  const double n = static_cast<double>(settings.WeightExponent);
  double weightSum = 0.0;
  std::vector<double> sum(cols + 1, 0.0);
  for (int j = 1; j <= ref.RefCount; ++j) {
    if (!InReach(distance[j], settings.SearchRadius)) continue;
    const double w = Weight(distance[j], n);
    // The sums are built as w + W and w * c + S in file order so their bits agree with the run
    // engine; e.g. n = -2, d = 1 and 2 with c = 10 and 20 give W = 1.25, S = 10 then 15, and an
    // estimate of 12.
    weightSum = w + weightSum;
    const double stationAlt = static_cast<double>(ref.RefAlt[j]);
    for (int k = ColFirstParam; k <= cols; ++k) {
      const double c = SeaLevelValue(ref.RefValue.at(j, k), stationAlt, ref.RefLapseRate.at(j, k)) +
                       PointRaise(p.alt, p.lapseRate[k]);
      sum[k] = w * c + sum[k];
    }
  }
  // Columns 1 to 5 carry no estimate: their sums stay 0.
  for (int k = 1; k <= cols; ++k)
    p.estimate[k] = InterpolatedEstimate(sum[k], weightSum, ref.ColIsPrecip[k]);
}

void TakeNearest(const ReferenceDataset& ref, const RunSettings& settings, const EstimatedPoint& p,
                 const std::vector<double>& distance) {
  // NearestRef: the first in file order among equally near stations; a
  // station at InitialMinDistance or beyond is never the nearest.
  double minimum = InitialMinDistance;
  // -9999 marks that no station came nearer than InitialMinDistance.
  int nearest = -9999;
  for (int j = 1; j <= ref.RefCount; ++j) {
    if (distance[j] != 0.0 && distance[j] < minimum) {
      minimum = distance[j];
      nearest = j;
    }
  }
  // Only columns from ColFirstParam are written: MissingValue when no station was found or the
  // nearest lies beyond SearchRadius, else the nearest value shifted by the altitude difference
  // times the point's rate.
  for (int k = ColFirstParam; k <= ref.ColCount; ++k) {
    double e = MissingValue;
    if (nearest != -9999 && distance[nearest] <= settings.SearchRadius)
      e = NearestEstimate(p.alt, p.lapseRate[k], static_cast<double>(ref.RefAlt[nearest]),
                          ref.RefValue.at(nearest, k));
    p.estimate[k] = e;
  }
}

}  // namespace

void EstimatePointPlainly(const ReferenceDataset& ref, const RunSettings& settings,
                          const EstimatedPoint& p, std::vector<double>& distance) {
  // Entry 0 stays 0 and is never read; assign reuses the caller's storage from point to point.
  distance.assign(ref.RefCount + 1, 0.0);
  for (int j = 1; j <= ref.RefCount; ++j)
    distance[j] = PlanarDistance(p.x, p.y, static_cast<double>(ref.RefLon[j]),
                                 static_cast<double>(ref.RefLat[j]));
  // Any method other than Interpolation takes the nearest station.
  if (settings.Method == EstimationMethod::Interpolation) {
    Interpolate(ref, settings, p, distance);
  } else {
    TakeNearest(ref, settings, p, distance);
  }
}

void EstimateTargets(const ReferenceDataset& ref, const TargetDataset& targets,
                     const RunSettings& settings, RunResult& result) {
  std::vector<double> distance;
  for (int i = 1; i <= targets.TargetCount; ++i)
    EstimatePointPlainly(ref, settings, TargetPoint(targets, result, i), distance);
}

void CrossValidate(const ReferenceDataset& ref, const RunSettings& settings, RunResult& result) {
  std::vector<double> distance;
  for (int i = 1; i <= ref.RefCount; ++i)
    EstimatePointPlainly(ref, settings, StationPoint(ref, result, i), distance);
}

RunResult PlainRun(const ReferenceDataset& ref, const TargetDataset& targets,
                   const RunSettings& settings) {
  // Both tables are sized before either pass writes through row pointers; targets go first, then
  // the stations, the same order in which RunPoint numbers the points.
  RunResult result;
  result.TargetEstimate = Table(targets.TargetCount, ref.ColCount);
  result.RefEstimate = Table(ref.RefCount, ref.ColCount);
  EstimateTargets(ref, targets, settings, result);
  CrossValidate(ref, settings, result);
  return result;
}

}  // namespace kes
