#include "estimation/result_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <optional>
#include <utility>
#include <vector>

#include "estimation/estimation_run.h"
#include "import/reader.h"
#include "save_files.h"
#include "support_datasets.h"

namespace kes {
namespace {

using test::ReadBytes;

QString Data(const char* name) { return QString(KES_TEST_DATA) + "/" + name; }

// The golden fixture read through the importer, run, and written.
TEST(ResultFiles, GoldenFixtureByteForByte) {
  ReferenceOutcome ref = ImportReferenceFile(Data("ref.csv").toStdString());
  ASSERT_TRUE(ref) << ImportErrorName(ref.error());
  const ReferenceDataset& reference = ref.value().Dataset;
  TargetOutcome targets = ImportTargetFile(Data("targets.csv").toStdString(), reference);
  ASSERT_TRUE(targets) << ImportErrorName(targets.error());
  // The hand-built fixture of the run tests is the same data.
  EXPECT_EQ(reference, test::GoldenReference());
  EXPECT_EQ(targets.value(), test::GoldenTargets(reference));

  const std::optional<RunSettings> s = ReadRunSettings(EstimationMethod::Interpolation, "-2", 2.0);
  ASSERT_TRUE(s);
  const std::optional<RunResult> result = ComputeRunResult(reference, targets.value(), *s);
  ASSERT_TRUE(result);

  QTemporaryDir dir;
  const QString resultPath = dir.filePath("result");  // no extension added
  std::vector<std::pair<int, int>> progress;
  ASSERT_TRUE(SaveResultFile(resultPath, reference, targets.value(), *result,
                             [&](int row, int count) { progress.emplace_back(row, count); }));
  EXPECT_EQ(ReadBytes(resultPath), ReadBytes(Data("result_interpolation.csv")));
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));

  const QString stationPath = dir.filePath("stations.csv");
  ASSERT_TRUE(SaveStationEstimateFile(stationPath, reference, *result));
  EXPECT_EQ(ReadBytes(stationPath), ReadBytes(Data("station_estimates_interpolation.csv")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"result", "stations.csv"}));
}

TEST(ResultFiles, StationPositionsIn32BitAndRatesIn64Bit) {
  const ReferenceDataset ref = test::MakeReference(
      {"Lon", "Lat", "Alt", "TLR", "PLR", "Tmax"},
      {{"7", {10.123456789, -0.1, 1234.56789, -0.123456789012, 0.5, 1}},
       {"x", {11, 0, 0, 0, 0, 2}}});
  RunResult result;
  result.TargetEstimate = Table(0, 6);
  result.RefEstimate = Table(2, 6);
  result.RefEstimate.at(1, 6) = 2.0 / 3.0;
  result.RefEstimate.at(2, 6) = MissingValue;
  QTemporaryDir dir;
  ASSERT_TRUE(SaveStationEstimateFile(dir.filePath("s.csv"), ref, result));
  EXPECT_EQ(ReadBytes(dir.filePath("s.csv")),
            "\"Test\",\"Lon\",\"Lat\",\"Alt\",\"TLR\",\"PLR\",\"Tmax\"\r\n"
            "\"7\",10.12346,-0.1,1234.568,-0.123456789012,0.5,0.666666666666667\r\n"
            "\"x\",11,0,0,0,0,-9999\r\n");
}

TEST(ResultFiles, RefuseTablesThatDoNotFit) {
  const ReferenceDataset ref = test::GoldenReference();
  const TargetDataset targets = test::GoldenTargets(ref);
  RunResult empty;  // no run yet
  QTemporaryDir dir;
  const SaveOutcome result = SaveResultFile(dir.filePath("r.csv"), ref, targets, empty);
  const SaveOutcome stations = SaveStationEstimateFile(dir.filePath("s.csv"), ref, empty);
  ASSERT_FALSE(result);
  ASSERT_FALSE(stations);
  EXPECT_STREQ(SaveErrorName(result.error()), "NothingToSave");
  EXPECT_STREQ(SaveErrorName(stations.error()), "NothingToSave");
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
}  // namespace kes
