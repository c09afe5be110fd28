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

// The point's PointRaise per parameter, `padded` values, and how many of
// them lead up to the last that is not 0 (of either sign): the parameters
// from there on are added without their raise. A sum starts at +0 and so is
// never -0 (x + y is -0 only where both are), and adding a raise of 0
// changes at most the sign of a zero value, so of a zero product, which
// leaves such a sum as it is: the sums keep their bits.
struct PointRaises {
  const double* values = nullptr;
  int raised = 0;
};
int RaisedCount(const double* raise, int padded);

// For i = 0 .. count - 1 in order, with w = weight[i * weightStride]:
// weightSum = w + weightSum, and for every parameter k: sums[k] = w *
// (seaLevel(station[i])[k] + raise[k]) + sums[k]. `sums` holds `params`
// values, each started at +0.
void AddWeightedStations(const StationRows& rows, const int* station, const double* weight, int count,
                         const PointRaises& raise, double* sums, double& weightSum, int weightStride = 1);

// The variants of AddWeightedStations: vectors of two or of four doubles,
// compiled for every x86-64 or for those with AVX2. All give the same bits;
// AddWeightedStations takes the fastest this processor has, and the tests
// force each of the others, so that every variant is checked on any machine
// that can run it.
enum class LaneWidth { Two, Four };
enum class InstructionSet { Baseline, Avx2 };
using WeightedSumsFunction = void (*)(const StationRows& rows, const int* station, const double* weight, int count,
                                      const PointRaises& raise, double* sums, double& weightSum, int weightStride);
// Empty where this processor cannot run the variant.
WeightedSumsFunction WeightedSumsOf(LaneWidth width, InstructionSet set);
WeightedSumsFunction FastestWeightedSums();

}  // namespace kes
