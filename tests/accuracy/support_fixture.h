#pragma once
// Small datasets for the accuracy tests, built in memory.

#include <string>
#include <vector>

#include "model/datasets.h"

// The accuracy tests' own data folder, also for the window tests.
#define KES_ACCURACY_DATA KES_TESTS_DIR "/accuracy/data"

namespace kes::testing {

struct PlotStation {
  std::string Name;
  float Lon = 0;
  float Lat = 0;
  std::vector<double> Estimate;  // one per parameter column
  std::vector<double> Observed;
};

struct PlotData {
  ReferenceDataset Ref;
  RunResult Run;
};

// Parameter columns from ColFirstParam on, named `params`; the value columns
// 1 to 5 hold the coordinates and zeros.
PlotData MakePlotData(const std::vector<std::string>& params,
                      const std::vector<PlotStation>& stations);

// One parameter "P" with the given (estimate, observed) pairs at (i, i).
PlotData MakePairs(const std::vector<std::pair<double, double>>& pairs);

// The reference fixture data/ref.csv and its leave-one-out estimates, run with
// "Interpolation", exponent "-2" and radius "2" (Tmean, Prec, Sun); empty
// tables when the fixture cannot be read or run.
PlotData FixtureRun();

}  // namespace kes::testing
