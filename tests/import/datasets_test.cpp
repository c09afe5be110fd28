/*
 * Tests the import of reference and target tables from CSV text: the tables and names it fills,
 * which columns are classed as temperature or precipitation and so take which lapse rate, the
 * range check on the first three columns, the map extent that comes with a reference, and that a
 * failed import leaves a session as it was. The tables are indexed from 1, with entry 0 of the
 * name lists empty. A target import is given a loaded reference, and it is the reference's column
 * names that class the target's columns. LoadReference is shared by the tests to get a reference
 * they can build on.
 */
#include <gtest/gtest.h>

#include "import/reader.h"
#include "support_describe.h"

namespace kes {
namespace {

// Two stations and nine value columns. By the expectations below, Tmax is temperature, Prec and
// T(P) are precipitation, and Rain is neither.
const char* const Reference =
    "Site,Lon,Lat,Alt,TLR,PLR,Tmax,Prec,T(P),Rain\n"
    "A,10.1,45,100,-0.5,3,20.5,800,1,2\n"
    "B,13,46.25,200,-0.6,4,19,900,3,4\n";

// A failed import is recorded as a test failure, but an empty dataset is still returned so the
// calling test goes on to its own assertions.
ReferenceDataset LoadReference(const std::string& csv) {
  ReferenceOutcome r = ImportReferenceBytes(csv);
  EXPECT_TRUE(r.ok()) << ImportErrorName(r.error());
  return r ? std::move(r.value().Dataset) : ReferenceDataset{};
}

TEST(Datasets, ReferenceTables) {
  const ReferenceDataset d = LoadReference(Reference);
  ASSERT_EQ(d.RefCount, 2);
  // Site is not a value column, so nine of the ten columns count, and ColName keeps "" in its
  // place at index 0.
  ASSERT_EQ(d.ColCount, 9);
  EXPECT_EQ(d.ColName, (std::vector<std::string>{"", "Lon", "Lat", "Alt", "TLR", "PLR", "Tmax",
                                                 "Prec", "T(P)", "Rain"}));
  EXPECT_EQ(d.RefName, (std::vector<std::string>{"", "A", "B"}));
  // RefLon is the float nearest to 10.1; RefValue keeps the double as read.
  EXPECT_EQ(d.RefLon[1], 10.1f);
  EXPECT_EQ(d.RefValue.at(1, ColLon), 10.1);
  EXPECT_EQ(d.RefLat[2], 46.25f);
  EXPECT_EQ(d.RefAlt[2], 200.0f);
  EXPECT_EQ(d.RefValue.rows(), 2);
  EXPECT_EQ(d.RefValue.cols(), 9);
  // Row 2 and column 9 are station B's Rain, which is 4.
  EXPECT_EQ(d.RefValue.at(2, 9), 4.0);
  EXPECT_EQ(d.ColIsPrecip,
            (std::vector<bool>{false, false, false, false, false, false, false, true, true, false}));
  // Columns 1-3: 0; 4, 5: the rates; Tmax: temperature; Prec and T(P): precipitation; Rain: 0.
  const double lapseB[] = {0, 0, 0, 0, -0.6, 4, -0.6, 4, 4, 0};
  for (int c = 0; c <= 9; ++c) EXPECT_EQ(d.RefLapseRate.at(2, c), lapseB[c]) << c;
  EXPECT_EQ(d.RefLapseRate.at(0, 4), 0.0);  // row 0 is never written
}

TEST(Datasets, ValueColumnCount) {
  // Five value columns (Lon, Lat, Alt and the two rates) are accepted; with four, the import is
  // refused below. Column 5 of row 2 holds B's PLR of 10.
  const ReferenceDataset five = LoadReference("Site,Lon,Lat,Alt,TLR,PLR\nA,1,2,3,4,5\nB,6,7,8,9,10\n");
  EXPECT_EQ(five.ColCount, 5);
  EXPECT_EQ(five.RefLapseRate.at(2, 5), 10.0);
  EXPECT_EQ(ImportReferenceBytes("Site,Lon,Lat,Alt,TLR\nA,1,2,3,4\nB,6,7,8,9\n").error(),
            ImportError::TooFewValueColumns);
}

TEST(Datasets, Targets) {
  const ReferenceDataset ref = LoadReference(Reference);
  struct Case {
    const char* name;
    const char* csv;
    float lon, lat, alt;
    double tempRate, precipRate;
  };
  // A file with fewer than five value columns has its missing coordinates and rates read as 0.
  const Case cases[] = {
      {"eight value columns", "Site,X,Y,Z,T,P,a,b,c\nt1,10.1,45,150,-0.7,5,1,2,3\nt2,1,2,3,4,5,6,7,8\n",
       10.1f, 45, 150, -0.7, 5},
      {"three value columns", "Site,X,Y,Z\nt1,10.1,45,150\nt2,1,2,3\n", 10.1f, 45, 150, 0, 0},
      {"one value column", "Site,X\nt1,10.1\nt2,1\n", 10.1f, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TargetOutcome t = ImportTargetBytes(c.csv, ref);
    ASSERT_TRUE(t.ok()) << ImportErrorName(t.error());
    const TargetDataset& d = t.value();
    EXPECT_EQ(d.TargetCount, 2);
    EXPECT_EQ(d.TargetName, (std::vector<std::string>{"", "t1", "t2"}));
    EXPECT_EQ(d.TargetLon[1], c.lon);
    EXPECT_EQ(d.TargetLat[1], c.lat);
    EXPECT_EQ(d.TargetAlt[1], c.alt);
    // The reference's columns, classed by the reference's names.
    ASSERT_EQ(d.TargetLapseRate.cols(), 9);
    // The expected lapse rates follow the reference's columns. For the first case, -0.7 goes into
    // columns 4 (TLR) and 6 (Tmax), and 5 goes into columns 5, 7 and 8.
    const double expected[] = {0, 0, 0, 0, c.tempRate, c.precipRate, c.tempRate,
                               c.precipRate, c.precipRate, 0};
    for (int col = 0; col <= 9; ++col) EXPECT_EQ(d.TargetLapseRate.at(1, col), expected[col]) << col;
  }
  // A file whose first number is its second field has no value column: refused for targets too.
  EXPECT_EQ(ImportTargetBytes("A,12.5,45\nB,13,46\n", ref).error(), ImportError::TooFewValueColumns);
}

TEST(Datasets, CoordinatesBeyondTheFloatRangeFail) {
  const ReferenceDataset ref = LoadReference(Reference);
  // 1e39 lies above the largest float and -4e38 below the lowest, so both fail for either kind of
  // import.
  const char* const files[] = {
      "Site,Lon,Lat,Alt,TLR,PLR\nA,1,2,3,4,5\nB,1e39,7,8,9,10\n",
      "Site,Lon,Lat,Alt,TLR,PLR\nA,1,2,3,4,5\nB,6,7,-4e38,9,10\n",
  };
  for (const char* csv : files) {
    EXPECT_EQ(ImportReferenceBytes(csv).error(), ImportError::ValueOutOfRange) << csv;
    EXPECT_EQ(ImportTargetBytes(csv, ref).error(), ImportError::ValueOutOfRange) << csv;
  }
  // Beyond the float range but not in columns 1 to 3: a plain value.
  EXPECT_TRUE(ImportReferenceBytes("Site,Lon,Lat,Alt,TLR,PLR\nA,1,2,3,4,5\nB,6,7,8,9,1e300\n").ok());
}

TEST(Datasets, ExtentComesWithTheReference) {
  ReferenceOutcome r = ImportReferenceBytes(Reference);
  ASSERT_TRUE(r.ok());
  // The stations span longitude 10.1 to 13 and latitude 45 to 46.25, and the extent comes out
  // wider than that: 10 to 15 and 40 to 50.
  EXPECT_EQ(r.value().Extent, (MapExtent{10, 15, 40, 50}));
  // Every station on latitude 40: no height.
  EXPECT_EQ(ImportReferenceBytes("Site,Lon,Lat,Alt,TLR,PLR\nA,1,40,3,4,5\nB,6,40,8,9,10\n").error(),
            ImportError::DegenerateExtent);
  // Both stations share longitude 20, so the extent has no width.
  EXPECT_EQ(ImportReferenceBytes("Site,Lon,Lat,Alt,TLR,PLR\nA,20,41,3,4,5\nB,20,42,8,9,10\n").error(),
            ImportError::DegenerateExtent);
  // Unlike the shared latitude 40 above, a shared latitude of 45 still imports, with south and
  // north reading 40 and 50.
  ReferenceOutcome on45 = ImportReferenceBytes("Site,Lon,Lat,Alt,TLR,PLR\nA,1,45,3,4,5\nB,6,45,8,9,10\n");
  ASSERT_TRUE(on45.ok());
  EXPECT_EQ(on45.value().Extent.SouthText(), "40");
  EXPECT_EQ(on45.value().Extent.NorthText(), "50");
}

// A failed import of either kind leaves everything as it was, whatever was
// loaded before.
TEST(Datasets, FailedImportChangesNothing) {
  const std::string failing[] = {
      "",
      "Site,Lon,Lat,Alt,TLR,PLR\nA,1,2,3,4,5\nB,6,7,8,9,10\nC,1,2,,4,5\n",  // blank cell
      "Site,Lon,Lat,Alt,TLR,PLR\nA,1,2,3,4,5\nB,6,7,8,9\n",                 // truncated
      "Site,Lon,Lat,Alt,TLR,PLR\nA,1,n/a,3,4,5\nB,6,7,8,9,10\n",            // first row
      "Site,Lon,Lat,Alt,TLR,PLR\nA,1,40,3,4,5\nB,6,40,8,9,10\n",            // extent (reference)
      "Site,Lon,Lat,Alt,TLR\nA,1,2,3,4\nB,6,7,8,9\n",                       // 4 columns (reference)
      "Site,Lon,Lat,Alt,TLR,PLR\nA,1,2,3,4,5\nB,6,7,8e38,9,10\n",           // altitude range
      MakeCsv(6, MaxDataRows + 1, false),
  };
  Session empty;
  Session loaded;
  // A return of nullopt means the import succeeded.
  ASSERT_EQ(ApplyImport(loaded, DataKind::Reference, Reference), std::nullopt);
  ASSERT_EQ(ApplyImport(loaded, DataKind::Target, "Site,X,Y\nt1,1,2\nt2,3,4\n"), std::nullopt);
  ASSERT_TRUE(loaded.RefLoaded && loaded.TargetLoaded);
  ASSERT_EQ(loaded.Targets.TargetCount, 2);

  // Each file is tried as either kind of import, once onto an empty session and once onto one
  // holding both datasets. The session is copied on each attempt so that `before` stays as it was,
  // for the comparison.
  for (const Session& before : {empty, loaded}) {
    for (const std::string& csv : failing) {
      for (const DataKind kind : {DataKind::Reference, DataKind::Target}) {
        Session data = before;
        const std::optional<ImportError> error = ApplyImport(data, kind, csv);
        if (!error) {
          // Only the reference-only failures may pass as targets.
          EXPECT_EQ(kind, DataKind::Target) << csv;
          continue;
        }
        EXPECT_EQ(data.Reference, before.Reference) << csv;
        EXPECT_EQ(data.Targets, before.Targets) << csv;
        EXPECT_EQ(data.Extent, before.Extent) << csv;
        EXPECT_EQ(data.RefLoaded, before.RefLoaded);
        EXPECT_EQ(data.TargetLoaded, before.TargetLoaded);
      }
    }
  }
}

}  // namespace
}  // namespace kes
