#include "support_fixture.h"

#include "estimation/estimation_run.h"
#include "import/reader.h"

namespace kes::testing {

PlotData MakePlotData(const std::vector<std::string>& params,
                      const std::vector<PlotStation>& stations) {
  PlotData d;
  const int cols = ColFirstParam - 1 + static_cast<int>(params.size());
  const int rows = static_cast<int>(stations.size());
  d.Ref.RefCount = static_cast<std::int16_t>(rows);
  d.Ref.ColCount = static_cast<std::int16_t>(cols);
  d.Ref.ColName = {"Site", "Lon", "Lat", "Alt", "TLR", "PLR"};
  d.Ref.ColName.insert(d.Ref.ColName.end(), params.begin(), params.end());
  d.Ref.ColIsPrecip.assign(static_cast<std::size_t>(cols + 1), false);
  d.Ref.RefName.assign(1, "");
  d.Ref.RefLon.assign(1, 0.0f);
  d.Ref.RefLat.assign(1, 0.0f);
  d.Ref.RefAlt.assign(1, 0.0f);
  d.Ref.RefValue = Table(rows, cols);
  d.Ref.RefLapseRate = Table(rows, cols);
  d.Run.RefEstimate = Table(rows, cols);
  for (int i = 1; i <= rows; ++i) {
    const PlotStation& s = stations[static_cast<std::size_t>(i - 1)];
    d.Ref.RefName.push_back(s.Name);
    d.Ref.RefLon.push_back(s.Lon);
    d.Ref.RefLat.push_back(s.Lat);
    d.Ref.RefAlt.push_back(0.0f);
    d.Ref.RefValue.at(i, ColLon) = s.Lon;
    d.Ref.RefValue.at(i, ColLat) = s.Lat;
    for (std::size_t p = 0; p < params.size(); ++p) {
      const int c = ColFirstParam + static_cast<int>(p);
      d.Ref.RefValue.at(i, c) = s.Observed.at(p);
      d.Run.RefEstimate.at(i, c) = s.Estimate.at(p);
    }
  }
  return d;
}

PlotData MakePairs(const std::vector<std::pair<double, double>>& pairs) {
  std::vector<PlotStation> stations;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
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
  if (ApplyImportFile(data, DataKind::Reference, KES_ACCURACY_DATA "/ref.csv") ||
      ApplyImportFile(data, DataKind::Target, KES_ACCURACY_DATA "/targets.csv")) {
    return d;  // empty: every test on it fails
  }
  const auto settings = ReadRunSettings(EstimationMethod::Interpolation, "-2", 2.0);
  const auto run = settings ? ComputeRunResult(data.Reference, data.Targets, *settings) : std::nullopt;
  if (!run) {
    return d;
  }
  d.Ref = std::move(data.Reference);
  d.Run = *run;
  return d;
}

}  // namespace kes::testing
