#pragma once
// Datasets built in memory the way an import stores them: every table sized
// for its rows and value columns, 32-bit positions, the lapse-rate rule, and
// parameter columns classed by the first letter of their name ("T..."
// temperature, "P..." precipitation, anything else neither), which is all the
// tests and benchmarks need of the naming rules.

#include <string>
#include <utility>
#include <vector>

#include "model/datasets.h"

namespace kes::test {

struct Row {
  std::string name;
  std::vector<double> values;  // value columns 1 .. f
};

// The value columns every file begins with, 1 to 5.
inline const std::vector<std::string> FirstFiveColumns = {"Lon", "Lat", "Alt", "TLR", "PLR"};

// `count` stations with the value columns named `names` (columns 1 .. f):
// every site name empty, every position, value and lapse rate 0.
ReferenceDataset EmptyReference(const std::vector<std::string>& names, int count);

// `count` targets with the reference's columns, empty in the same way.
TargetDataset EmptyTargets(const ReferenceDataset& ref, int count);

// Row r's lapse rates: the temperature and precipitation rates in their own
// columns 4 and 5 and in every parameter column of their kind, 0 elsewhere.
void SetLapseRates(Table& rates, int r, const std::vector<std::string>& colName, double temp,
                   double precip);

// names: the value columns' names, columns 1 .. f.
ReferenceDataset MakeReference(const std::vector<std::string>& names, const std::vector<Row>& rows);

// Only value columns 1 to 5 of the rows are used; missing ones read 0.
TargetDataset MakeTargets(const ReferenceDataset& ref, const std::vector<Row>& rows);

// Sites that only stand somewhere: named by their numbers from "1", with the
// first five value columns, no parameter, altitude and rates 0.
ReferenceDataset StationsAt(const std::vector<std::pair<float, float>>& lonLat);
TargetDataset TargetsAt(const std::vector<std::pair<float, float>>& lonLat);

}  // namespace kes::test
