/*
 * Checks SaveMatrixFile, which writes one column's estimate and observed pairs as CSV. The file
 * starts with a quoted header of the column name with " (Estimated)" and " (Observed)", uses CRLF
 * line ends, and has one row for each station whose pair has no missing side. The tests compare
 * whole files byte for byte and trace the progress callback. They also check that a failed save
 * leaves an existing file as it was and creates no new one.
 */
#include "accuracy/matrix_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support_fixture.h"

namespace kes {
namespace {

// Returns a marker rather than empty text when opening fails, so a missing file cannot pass for an
// empty one.
std::string ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll().toStdString();
}

// Each test gets a fresh temporary folder, which is removed along with the fixture.
class MatrixFile : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Path(const char* name) const { return dir.filePath(name); }
};

// The callback is called once for each of the 5 stations, with rows 1 to 5 in order and the count
// always 5.
TEST_F(MatrixFile, FixtureTmeanByteForByte) {
  const auto d = testing::FixtureRun();
  std::vector<int> rows;
  ASSERT_TRUE(SaveMatrixFile(Path("m.csv"), d.Ref, d.Run, 6,
                             [&](int row, int count) {
                               EXPECT_EQ(count, 5);
                               rows.push_back(row);
                             }));
  EXPECT_EQ(ReadAll(Path("m.csv")),
            "\"Tmean (Estimated)\",\"Tmean (Observed)\"\r\n"
            "-50.5,10\r\n-54.5,7\r\n-50,12\r\n10.9166666666667,-50\r\n");
  // Every station counts, station D left out of the file included.
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(MatrixFile, LeavesOutExactlyTheMissingPairs) {
  const auto d = testing::MakePlotData(
      {"Say \"P\", x"}, {{"A", 0, 0, {MissingValue}, {1}},
                         {"B", 0, 0, {2}, {MissingValue}},
                         {"C", 0, 0, {-9999.000000001}, {0.25}},
                         {"D", 0, 0, {-0.0}, {-9998.999999999}}});
  ASSERT_TRUE(SaveMatrixFile(Path("m.csv"), d.Ref, d.Run, 6));
  EXPECT_EQ(ReadAll(Path("m.csv")),
            "\"Say \"\"P\"\", x (Estimated)\",\"Say \"\"P\"\", x (Observed)\"\r\n"
            "-9999.000000001,0.25\r\n0,-9998.999999999\r\n");

  const auto none = testing::MakePairs({{MissingValue, 1}, {3, MissingValue}});
  ASSERT_TRUE(SaveMatrixFile(Path("none.csv"), none.Ref, none.Run, 6));
  EXPECT_EQ(ReadAll(Path("none.csv")), "\"P (Estimated)\",\"P (Observed)\"\r\n");
}

TEST_F(MatrixFile, FailureLeavesTheEarlierFile) {
  const auto d = testing::FixtureRun();
  QFile earlier(Path("keep.csv"));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier");
  earlier.close();
  // A column the dataset does not have, a folder that does not exist, no run.
  const struct {
    const char* name;
    SaveOutcome outcome;
    const char* error;
  } cases[] = {
      {"column 9", SaveMatrixFile(Path("keep.csv"), d.Ref, d.Run, 9), "NothingToSave"},
      {"missing folder", SaveMatrixFile(Path("missing/m.csv"), d.Ref, d.Run, 6), "NoFolder"},
      {"no run", SaveMatrixFile(Path("keep.csv"), d.Ref, RunResult{}, 6), "NothingToSave"},
  };
  // Column 9 and an empty run both give NothingToSave. The missing folder, reported as ENOENT,
  // gives NoFolder.
  for (const auto& c : cases) {
    ASSERT_FALSE(c.outcome) << c.name;
    EXPECT_STREQ(SaveErrorName(c.outcome.error()), c.error) << c.name;
  }
  EXPECT_EQ(ReadAll(Path("keep.csv")), "earlier");
  EXPECT_FALSE(QFile::exists(Path("missing/m.csv")));
}

}  // namespace
}  // namespace kes
