/*
 * Builds in memory the datasets that the accuracy tests use. MakePlotData lays out a reference
 * table with five leading value columns followed by the named parameters, then fills an estimate
 * table of the same shape. MakePairs builds on it for a single parameter "P". FixtureRun imports
 * the CSV fixtures and runs a real estimation. Each returns a PlotData, which FixtureRun leaves
 * empty when importing or running fails.
 */
#include "support_fixture.h"

#include "dataset_builder.h"
#include "estimation/estimation_run.h"
#include "import/reader.h"

namespace kes::testing {

PlotData MakePlotData(const std::vector<std::string>& params,
                      const std::vector<PlotStation>& stations) {
  std::vector<std::string> names = test::FirstFiveColumns;
  names.insert(names.end(), params.begin(), params.end());
  std::vector<test::Row> rows;
  for (const PlotStation& s : stations) {
    std::vector<double> values = {s.Lon, s.Lat, 0, 0, 0};
    // at() throws if a station has fewer observed values than there are parameters.
    for (std::size_t p = 0; p < params.size(); ++p) values.push_back(s.Observed.at(p));
    rows.push_back({s.Name, values});
  }
  PlotData d;
  d.Ref = test::MakeReference(names, rows);
  // The header's label of the site-name column, which no column search may
  // take for a value column.
  d.Ref.ColName[0] = "Site";
  // The estimate table takes the reference's shape. Rows are 1-based, so station i fills row i
  // from stations[i - 1].
  d.Run.RefEstimate = Table(d.Ref.RefCount, d.Ref.ColCount);
  for (int i = 1; i <= d.Ref.RefCount; ++i) {
    for (std::size_t p = 0; p < params.size(); ++p)
      d.Run.RefEstimate.at(i, ColFirstParam + static_cast<int>(p)) = stations[i - 1].Estimate.at(p);
  }
  return d;
}

PlotData MakePairs(const std::vector<std::pair<double, double>>& pairs) {
  std::vector<PlotStation> stations;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // The station at index i is named S(i+1) and sits at (i+1, i+1).
    const float at = static_cast<float>(i + 1);
    std::string name = "S";
    name += std::to_string(i + 1);
    stations.push_back({name, at, at, {pairs[i].first}, {pairs[i].second}});
  }
  return MakePlotData({"P"}, stations);
}

PlotData FixtureRun() {
  PlotData d;
  Session data;
  // A true result from either import means failure. Because of ||, the targets are not read once
  // the reference fails.
  if (ApplyImportFile(data, DataKind::Reference, KES_ACCURACY_DATA "/ref.csv") ||
      ApplyImportFile(data, DataKind::Target, KES_ACCURACY_DATA "/targets.csv")) {
    return d;  // empty: every test on it fails
  }
  const auto settings = ReadRunSettings(EstimationMethod::Interpolation, "-2", 2.0);
  // If the settings cannot be read, the estimation is not run and run stays empty.
  const auto run = settings ? ComputeRunResult(data.Reference, data.Targets, *settings) : std::nullopt;
  if (!run) {
    return d;
  }
  d.Ref = std::move(data.Reference);
  d.Run = *run;
  return d;
}

}  // namespace kes::testing
