#pragma once
// The innermost work of "Interpolation": adding a list of weighted stations
// to one point's sums, in the list's order, exactly as the plain loop adds
// them (W = w + W; S_k = w * (SeaLevelValue + PointRaise) + S_k).

namespace kes {

// Station data as the engine lays it out: per station number j a row of
// `rowLength` doubles at stationRows + j * rowLength whose first values are
// the station's SeaLevelValue per parameter, padded with zeros to a multiple
// of 4.
struct StationRows {
  const double* data = nullptr;
  int rowLength = 0;
  int params = 0;  // parameters that count
  int padded = 0;  // params rounded up to a multiple of 4
};

// For i = 0 .. count - 1 in order: weightSum = weight[i] + weightSum, and for
// every parameter k: sums[k] = weight[i] * (seaLevel(station[i])[k] +
// raise[k]) + sums[k]. `raise` holds `padded` values; `sums` holds `params`.
void AddWeightedStations(const StationRows& rows, const int* station, const double* weight, int count,
                         const double* raise, double* sums, double& weightSum);

}  // namespace kes
