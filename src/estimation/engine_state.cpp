/*
 * Sizes a worker's scratch buffers for an interpolation run and writes a point's finished sums
 * into its estimate cells.
 */
#include "estimation/engine_state.h"

namespace kes::engine {

Scratch MakeScratch(const RunData& run) {
  Scratch s;
  // Only Interpolation gets buffers; for any other method the scratch stays empty.
  if (run.method != EstimationMethod::Interpolation) return s;
  const int capacity = std::max(run.pairCapacity, run.block);
  s.capacity = capacity;
  s.runRoom = std::max(kGroup, run.block);
  s.runPoint.Make(s.runRoom);
  s.runStart.Make(s.runRoom + 1);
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
  s.targetRaised.Make(kGroup);
  s.targetWeightSum.Make(kGroup);
  // Block raise caches exist only above 8 parameters, the case CrossTile sends to RaiseTile.
  if (run.padded > 8) {
    for (Scratch::BlockRaise* raise : {&s.rowRaise, &s.columnRaise}) {
      raise->values.Make(static_cast<std::size_t>(run.block) * run.padded);
      raise->raised.Make(run.block);
    }
  }
  s.finishSums.Make(run.padded);
  return s;
}

void FinishInterpolation(const RunData& run, Scratch& s, double* estimate, const double* sums, double weightSum) {
  // Copied first because the sums may be the row's own cells, which the loop below overwrites in
  // another order.
  std::copy(sums, sums + run.params, s.finishSums.data());
  // Columns 1 to 5 carry no estimate: their sums stay 0.
  for (int k = 1; k < ColFirstParam && k <= run.colCount; ++k)
    estimate[k] = InterpolatedEstimate(0.0, weightSum, false);
  // Sum q goes to column paramColumn[q]: with paramColumn {7, 6}, the first sum lands in column 7.
  for (int q = 0; q < run.params; ++q)
    estimate[run.paramColumn[q]] = InterpolatedEstimate(s.finishSums[q], weightSum, run.paramIsPrecip[q]);
}

}  // namespace kes::engine
