#pragma once
// The run written as plainly as possible: every station visited in file
// order for every point, a full distance row per point, each corrected value
// computed from scratch. The engine must agree with it bit for bit. Header
// only, so that the benchmark can time it too.

#include <cmath>
#include <vector>

#include "estimation/estimation_run.h"
#include "model/datasets.h"

namespace kes::test {

// Point `index`: targets 0 .. TargetCount - 1, then stations.
inline void LiteralEstimatePoint(const ReferenceDataset& ref, const TargetDataset& targets,
                                 const RunSettings& settings, int index, RunResult& result,
                                 std::vector<double>& distance) {
  const int stations = ref.RefCount;
  const int cols = ref.ColCount;
  const bool isTarget = index < targets.TargetCount;
  const int i = isTarget ? index + 1 : index - targets.TargetCount + 1;
  const float x = isTarget ? targets.TargetLon[i] : ref.RefLon[i];
  const float y = isTarget ? targets.TargetLat[i] : ref.RefLat[i];
  const float h = isTarget ? targets.TargetAlt[i] : ref.RefAlt[i];
  const Table& lapse = isTarget ? targets.TargetLapseRate : ref.RefLapseRate;
  Table& out = isTarget ? result.TargetEstimate : result.RefEstimate;

  distance.assign(stations + 1, 0.0);
  for (int j = 1; j <= stations; ++j) {
    const double dx = static_cast<double>(x) - static_cast<double>(ref.RefLon[j]);
    const double dy = static_cast<double>(y) - static_cast<double>(ref.RefLat[j]);
    distance[j] = std::sqrt(dx * dx + dy * dy);
  }

  if (settings.Method == EstimationMethod::Interpolation) {
    double weightSum = 0.0;
    std::vector<double> sum(cols + 1, 0.0);
    for (int j = 1; j <= stations; ++j) {
      const double radius = settings.SearchRadius;
      if (distance[j] <= radius && distance[j] != 0.0) {
        const double w = std::pow(distance[j], static_cast<double>(settings.WeightExponent));
        weightSum = w + weightSum;
        for (int k = ColFirstParam; k <= cols; ++k) {
          const double corrected =
              (ref.RefValue.at(j, k) -
               static_cast<double>(ref.RefAlt[j]) * ref.RefLapseRate.at(j, k) / LapseRateStep) +
              static_cast<double>(h) * lapse.at(i, k) / LapseRateStep;
          sum[k] = w * corrected + sum[k];
        }
      }
    }
    const bool weightsFinite = std::isfinite(weightSum);
    for (int k = 1; k <= cols; ++k) {
      double e = weightSum != 0.0 && weightsFinite ? sum[k] / weightSum : MissingValue;
      if (!std::isfinite(e)) e = MissingValue;
      if (ref.ColIsPrecip[k] && e < 0.0 && e != MissingValue) e = 0.0;
      out.at(i, k) = e;
    }
  } else {
    double minimum = InitialMinDistance;
    int nearest = -9999;
    for (int j = 1; j <= stations; ++j) {
      if (distance[j] != 0.0 && distance[j] < minimum) {
        minimum = distance[j];
        nearest = j;
      }
    }
    for (int k = ColFirstParam; k <= cols; ++k) {
      const double radius = settings.SearchRadius;
      double e = MissingValue;
      if (nearest != -9999 && distance[nearest] <= radius) {
        e = (static_cast<double>(h) - static_cast<double>(ref.RefAlt[nearest])) * lapse.at(i, k) /
                LapseRateStep +
            ref.RefValue.at(nearest, k);
        if (!std::isfinite(e)) e = MissingValue;
      }
      out.at(i, k) = e;
    }
  }
}

inline RunResult LiteralRun(const ReferenceDataset& ref, const TargetDataset& targets,
                            const RunSettings& settings) {
  RunResult result;
  result.TargetEstimate = Table(targets.TargetCount, ref.ColCount);
  result.RefEstimate = Table(ref.RefCount, ref.ColCount);
  std::vector<double> distance;
  for (int p = 0; p < targets.TargetCount + ref.RefCount; ++p)
    LiteralEstimatePoint(ref, targets, settings, p, result, distance);
  return result;
}

}  // namespace kes::test
