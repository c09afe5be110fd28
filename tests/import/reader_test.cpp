/*
 * Tests of reading a CSV table of stations: how the header and its end are found, what each cell
 * may hold, how fields are split, which sizes are allowed, how much text may be held, how many
 * columns target imports keep, and which paths fail to open. Each table case goes through Check,
 * which reads the text in memory, in chunks and as a regular file with wrong size hints, and
 * compares the Describe text or error name each time. The named-pipe test runs every import under
 * a watchdog thread, so an open that blocks fails the test instead of hanging it.
 */
#include "import/reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "import/field_stream.h"
#include "import/input_table.h"
#include "support_describe.h"
#include "support_chunk_source.h"
#include "support_whole_file.h"

namespace kes {
namespace {

// One table case, shared by the header, cell, field and target tests.
struct Case {
  const char* name;
  std::string csv;
  std::string expected;  // Describe() of the table read, or the error's name
};

// Every way of reading must give the same Describe text; storedColumns stays AllColumns except in
// the target test, which passes ColPrecipLapseRate.
void Check(const Case& c, int storedColumns = AllColumns) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(Describe(ReadInputTable(c.csv, storedColumns)), c.expected);
  // Read as a stream, with every field and character cut somewhere: the same.
  for (const std::size_t chunk : ChunkSizes) {
    // Each chunk size from ChunkSizes cuts fields and multibyte characters at different places,
    // and the stream is told the exact size.
    ChunkSource source(c.csv, chunk);
    EXPECT_EQ(Describe(ReadInputTable(source, c.csv.size(), storedColumns)), c.expected)
        << "in chunks of " << chunk;
  }
  // And as a regular file reads, whatever size it was thought to have.
  for (const std::size_t hint : {std::size_t{0}, c.csv.size() / 2, 2 * c.csv.size()}) {
    // The hints 0, half and double the true size cover a file that grew or shrank after it was
    // measured; for the empty text all three are 0.
    FillingSource source(c.csv);
    EXPECT_EQ(Describe(ReadInputTable(source, hint, storedColumns)), c.expected) << "size hint " << hint;
  }
}

// Describe joins the header names with '|' and writes each row as " / name: values", as HeaderOut
// and the expected strings show.
const char* const Header = "Site,Lon,Lat,Alt,TLR,PLR,Tmean,Prec\n";
const char* const HeaderOut = "Site|Lon|Lat|Alt|TLR|PLR|Tmean|Prec";

std::string WithHeader(const std::string& rows) { return Header + rows; }

// Whether the first column holds numbers decides where the header ends, so an odd number such as
// 12.50, +12.5 or a column named 2000 can move the boundary and give FirstRowNotNumeric, Truncated
// or a misread table.
TEST(Reader, HeaderDetection) {
  const Case cases[] = {
      {"text names", WithHeader("A,12.5,45,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900\n"),
       std::string(HeaderOut) + " / A: 12.5 45 100 -0.5 3 10.1 800 / B: 13 46 200 -0.6 4 9 900"},
      {"numeric names, 0102 becomes 102",
       WithHeader("101,12.5,45,100,-0.5,3,10.1,800\n0102,13,46,200,-0.6,4,9,900\n"),
       std::string(HeaderOut) +
           " / 101: 12.5 45 100 -0.5 3 10.1 800 / 102: 13 46 200 -0.6 4 9 900"},
      {"numeric names, one row", WithHeader("101,12.5,45,100,-0.5,3,10.1,800\n"),
       std::string(HeaderOut) + " / 101: 12.5 45 100 -0.5 3 10.1 800"},
      {"text names, one row", WithHeader("A,12.5,45,100,-0.5,3,10.1,800\n"), "Truncated"},
      // The first canonical field comes later (45.5), B's latitude 46 makes the
      // names look numeric, and "B" falls into the first row's values.
      {"first longitude 12.50",
       WithHeader("A,12.50,45.5,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900\n"),
       "FirstRowNotNumeric"},
      {"first longitude +12.5",
       WithHeader("A,+12.5,45.5,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900\n"),
       "FirstRowNotNumeric"},
      {"first longitude 12.50, rows misread",
       WithHeader("A,12.50,45.5,100,-0.5,3,10.1,800,9\n1,2,3,4,5,6,7,8,9,10,11,12,13\n"),
       "Site|Lon|Lat|Alt|TLR|PLR|Tmean|Prec|A|12.50 / 45.5: 100 -0.5 3 10.1 800 9 1 2 3"
       " / 4: 5 6 7 8 9 10 11 12 13"},
      {"a column named 2000",
       "Site,Lon,Lat,Alt,TLR,PLR,2000,Prec\nA,12.5,45,100,-0.5,3,10.1,800\n"
       "B,13,46,200,-0.6,4,9,900\n",
       "FirstRowNotNumeric"},
      // Taken for numeric names with one more column: the rows come up short.
      {"second station named 2", WithHeader("A,12.5,45,100,-0.5,3,10.1,800\n2,13,46,200,-0.6,4,9,900\n"),
       "Truncated"},
      // Taken for text names with one column fewer.
      {"numeric names, second-to-last value 12.50",
       WithHeader("101,12.5,45,100,-0.5,3,12.50,800\n102,13,46,200,-0.6,4,9,900\n"),
       "Truncated"},
      {"no header: first field a number", "12.5,45\n13,46\n", "NoHeader"},
      {"first number in the second field", "A,12.5,45\nB,13,46\n", "TooFewValueColumns"},
      {"smallest numeric file", "Site,V\n1,2\n3,4\n", "Site|V / 1: 2 / 3: 4"},
      {"no number at all", "Site,Lon\nA,B\n", "NoHeaderEnd"},
      {"empty file", "", "NoHeaderEnd"},
      {"header only then nothing", "Site,Lon,Lat\nA,1", "Truncated"},
  };
  // Each case runs through all three ways of reading in Check.
  for (const Case& c : cases) Check(c);
}

TEST(Reader, CellsAndRows) {
  const std::string r1 = "A,12.5,45,100,-0.5,3,10.1,800\n";
  const std::string r2 = "B,13,46,200,-0.6,4,9,900\n";
  // The first data row must be all numbers, while later rows are lenient: "n/a" reads 0, "1 000"
  // reads 1000, "-3abc" reads -3 and ".5" reads 0.5. A blank cell reads 0 in row 2 but fails the
  // file as BlankCell in row 3, and a blank site name passes.
  const Case cases[] = {
      {"blank cell in row 2 reads 0", WithHeader(r1 + "B,13,46,,-0.6,4,9,900\n" + r2),
       std::string(HeaderOut) +
           " / A: 12.5 45 100 -0.5 3 10.1 800 / B: 13 46 0 -0.6 4 9 900 / B: 13 46 200 -0.6 4 9 900"},
      {"blank cell in row 3", WithHeader(r1 + r2 + "C,13,46,200,-0.6,4,9,\n"), "BlankCell"},
      {"blank quoted cell in row 3", WithHeader(r1 + r2 + "C,13,46,200,\"\",4,9,1\n"), "BlankCell"},
      {"blank site name in row 3 passes", WithHeader(r1 + r2 + ",13,46,200,-0.6,4,9,1\n"),
       std::string(HeaderOut) + " / A: 12.5 45 100 -0.5 3 10.1 800 / B: 13 46 200 -0.6 4 9 900"
                                " / : 13 46 200 -0.6 4 9 1"},
      {"n/a in row 1", WithHeader("A,12.5,45,n/a,-0.5,3,10.1,800\n" + r2), "FirstRowNotNumeric"},
      {"blank in row 1", WithHeader("A,12.5,45,,-0.5,3,10.1,800\n" + r2), "FirstRowNotNumeric"},
      {"n/a in row 1, last column, numeric names",
       WithHeader("101,12.5,45,100,-0.5,3,10.1,n/a\n"),
       std::string(HeaderOut) + " / 101: 12.5 45 100 -0.5 3 10.1 0"},
      {"n/a and lenient values in rows 2 and 3",
       WithHeader(r1 + "B,n/a,46,200,-0.6,4,9,900\nC,1 000,-3abc,.5,7e1,4,9,1\n"),
       std::string(HeaderOut) + " / A: 12.5 45 100 -0.5 3 10.1 800 / B: 0 46 200 -0.6 4 9 900"
                                " / C: 1000 -3 0.5 70 4 9 1"},
      {"numeric names from row 2 pass through the number text",
       WithHeader("101,12.5,45,100,-0.5,3,10.1,800\n 7.50 ,1,2,3,4,5,6,7\nx,1,2,3,4,5,6,7\n"),
       std::string(HeaderOut) + " / 101: 12.5 45 100 -0.5 3 10.1 800 / 7.5: 1 2 3 4 5 6 7"
                                " / 0: 1 2 3 4 5 6 7"},
      {"a row split over two lines", WithHeader(r1 + "B,13,46,200\n-0.6,4,9,900\n"),
       std::string(HeaderOut) + " / A: 12.5 45 100 -0.5 3 10.1 800 / B: 13 46 200 -0.6 4 9 900"},
      {"a row one field short", WithHeader(r1 + "B,13,46,200,-0.6,4,9\n"), "Truncated"},
      {"a value beyond the double range", WithHeader(r1 + "B,13,46,200,-0.6,4,9,1e400\n"),
       "ValueOutOfRange"},
      {"a first-row value beyond the double range", WithHeader("A,12.5,45,1e400,-0.5,3,10.1,800\n" + r2),
       "FirstRowNotNumeric"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(Reader, FieldStream) {
  const std::string expected =
      std::string(HeaderOut) + " / A: 12.5 45 100 -0.5 3 10.1 800 / B: 13 46 200 -0.6 4 9 900";
  // Line ends, empty lines, a byte-order mark, blanks, quotes and Latin-1 or UTF-8 names must all
  // give the same table as plain LF text; a trailing comma or an unclosed quote leaves the last
  // row short.
  const Case cases[] = {
      {"LF", WithHeader("A,12.5,45,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900\n"), expected},
      {"no final line end", WithHeader("A,12.5,45,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900"),
       expected},
      {"CR LF, empty lines and trailing blanks",
       "\r\nSite,Lon,Lat,Alt,TLR,PLR,Tmean,Prec\r\n\r\n  \r\nA,12.5,45,100,-0.5,3,10.1,800\r\n"
       "B,13,46,200,-0.6,4,9,900\r\n\r\n \t\r\n",
       expected},
      {"CR only", "Site,Lon,Lat,Alt,TLR,PLR,Tmean,Prec\rA,12.5,45,100,-0.5,3,10.1,800\r"
                  "B,13,46,200,-0.6,4,9,900\r",
       expected},
      {"byte-order mark, blanks and quotes",
       "\xEF\xBB\xBF\"Site\", Lon ,Lat,Alt,TLR,PLR,\"Tmean\",Prec\n"
       "\"A\" ,\t12.5, 45 ,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,\"900\"\n",
       expected},
      {"quoted name with a comma and a quote",
       WithHeader("\"Mont, \"\"Blanc\"\"\",12.5,45,100,-0.5,3,10.1,800\n\"Col\n Ferret\",13,46,200,-0.6,4,9,900\n"),
       std::string(HeaderOut) + " / Mont, \"Blanc\": 12.5 45 100 -0.5 3 10.1 800 / Col\n Ferret: 13 46 200 -0.6 4 9 900"},
      {"Latin-1 names", WithHeader("Z\xFCrich,12.5,45,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900\n"),
       std::string(HeaderOut) + " / Z\xC3\xBCrich: 12.5 45 100 -0.5 3 10.1 800 / B: 13 46 200 -0.6 4 9 900"},
      {"UTF-8 names kept", WithHeader("Z\xC3\xBCrich,12.5,45,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900\n"),
       std::string(HeaderOut) + " / Z\xC3\xBCrich: 12.5 45 100 -0.5 3 10.1 800 / B: 13 46 200 -0.6 4 9 900"},
      {"a comma at the end adds an empty field",
       WithHeader("A,12.5,45,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900,"), "Truncated"},
      {"an unclosed quote runs to the end", WithHeader("A,12.5,45,100,-0.5,3,10.1,800\n\"B,13,46\n"),
       "Truncated"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(Reader, Limits) {
  // 9999 data rows are read whole; a 10000th fails the file.
  ImportResult<InputTable> most = ReadInputTable(MakeCsv(8, MaxDataRows, false));
  // MakeCsv(8, MaxDataRows, false) builds a file with exactly MaxDataRows data rows, which must
  // read whole.
  ASSERT_TRUE(most.ok()) << ImportErrorName(most.error());
  EXPECT_EQ(most.value().RowCount, MaxDataRows);
  EXPECT_EQ(Describe(ReadInputTable(MakeCsv(8, MaxDataRows + 1, false))), "TooManyRows");
  // The row limit also holds for a two-column file with numeric names.
  EXPECT_EQ(Describe(ReadInputTable(MakeCsv(2, MaxDataRows + 1, true))), "TooManyRows");

  struct Width {
    int headerFields;
    bool numericNames;
    int valueColumns;  // 0: HeaderTooLong
  };
  // With text names 500 header fields give 499 value columns and 501 fail; with numeric names one
  // more header field is allowed, so 501 give 500 value columns and 502 fail.
  const Width widths[] = {{500, false, 499}, {501, false, 0}, {502, false, 0},
                          {500, true, 499},  {501, true, 500}, {502, true, 0}};
  for (const Width& w : widths) {
    SCOPED_TRACE(w.headerFields);
    SCOPED_TRACE(w.numericNames);
    const ImportResult<InputTable> t = ReadInputTable(MakeCsv(w.headerFields, 3, w.numericNames));
    if (w.valueColumns == 0) {
      ASSERT_FALSE(t.ok());
      EXPECT_EQ(t.error(), ImportError::HeaderTooLong);
    } else {
      ASSERT_TRUE(t.ok()) << ImportErrorName(t.error());
      EXPECT_EQ(t.value().ValueColumns, w.valueColumns);
      EXPECT_EQ(t.value().RowCount, 3);
      // The last cell of row 3 must be ((3 + columns) % 50) + 0.5; for example, 499 columns give
      // 502 % 50 = 2, so 2.5.
      EXPECT_EQ(t.value().Value(3, w.valueColumns), ((3 + w.valueColumns) % 50) + 0.5);
    }
  }
}

// Every field may be as long as allowed, but not every name: the text the
// import holds is bounded as a whole, so that rows of the longest names fail
// as memory that cannot be had long before 9999 of them are held.
TEST(Reader, HeldTextIsBounded) {
  // Each row's name fills a whole field of one letter, 'a' for the first row, and its value is the
  // row index counted from 0.
  const auto withNames = [](int rows) {
    std::string csv = "Site,V\n";
    for (int r = 0; r < rows; ++r)
      csv.append(MaxFieldBytes, static_cast<char>('a' + r)).append(",").append(std::to_string(r)).append("\n");
    return csv;
  };
  // One row fewer than MaxTextBytes / MaxFieldBytes must fit, and one row more must fail as
  // OutOfMemory.
  const int fit = static_cast<int>(MaxTextBytes / MaxFieldBytes) - 1;
  struct Bound {
    int rows;
    bool fits;
  };
  for (const Bound b : {Bound{fit, true}, Bound{fit + 1, false}}) {
    SCOPED_TRACE(b.rows);
    const std::string csv = withNames(b.rows);
    // Chunk 0 stands for reading in memory; 4096 reads the same text as a stream.
    for (const std::size_t chunk : {std::size_t{0}, std::size_t{4096}}) {
      ChunkSource source(csv, chunk);
      const ImportResult<InputTable> t =
          chunk == 0 ? ReadInputTable(csv) : ReadInputTable(source, csv.size());
      if (b.fits) {
        ASSERT_TRUE(t.ok()) << ImportErrorName(t.error());
        EXPECT_EQ(t.value().RowCount, b.rows);
        // RowName counts from 1, so row b.rows holds the letter 'a' + b.rows - 1.
        EXPECT_EQ(t.value().RowName[b.rows], std::string(MaxFieldBytes, static_cast<char>('a' + b.rows - 1)));
      } else {
        EXPECT_EQ(Describe(t), "OutOfMemory") << "in chunks of " << chunk;
      }
    }
  }
}

TEST(Reader, TargetsKeepFiveColumns) {
  // Columns beyond the fifth are still read and checked, but not kept.
  const Case cases[] = {
      {"eight columns", WithHeader("A,12.5,45,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900\n"),
       std::string(HeaderOut) + " / A: 12.5 45 100 -0.5 3 / B: 13 46 200 -0.6 4"},
      {"three columns", "Site,Lon,Lat,Alt\nA,12.5,45,100\nB,13,46,200\n",
       "Site|Lon|Lat|Alt / A: 12.5 45 100 0 0 / B: 13 46 200 0 0"},
      {"a blank sixth column in row 3",
       WithHeader("A,12.5,45,100,-0.5,3,10.1,800\nB,13,46,200,-0.6,4,9,900\nC,1,2,3,4,5,,7\n"),
       "BlankCell"},
  };
  // Only the first five value columns are kept, though later ones are still checked, as the blank
  // sixth cell in row 3 shows; a three-column file is padded with zeros.
  for (const Case& c : cases) Check(c, ColPrecipLapseRate);
}

TEST(Reader, FileErrors) {
  EXPECT_EQ(ImportReferenceFile("/nonexistent/ref.csv").error(), ImportError::CannotOpen);
  // A directory and the null device are refused just like a missing file.
  EXPECT_EQ(ImportReferenceFile("/").error(), ImportError::CannotOpen);
  EXPECT_EQ(ImportReferenceFile("/dev/null").error(), ImportError::CannotOpen);
  // A default reference dataset is enough to try a target import that must fail at the open.
  const ReferenceDataset none;
  EXPECT_EQ(ImportTargetFile("/nonexistent/t.csv", none).error(), ImportError::CannotOpen);
}

// Runs `body`; should it still be busy after a few seconds, a writer opens and
// closes `fifo` until it returns, so that a reader stuck in the open is
// released and the test fails instead of hanging. True when it never had to.
bool ReturnsUnaided(const std::string& fifo, const std::function<void()>& body) {
  std::atomic<bool> done{false};
  std::atomic<bool> rescued{false};
  // The watchdog checks every 20 ms whether body has finished, and after 3 seconds it tries once
  // per turn to open the pipe for writing.
  std::thread watchdog([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done) {
      if (std::chrono::steady_clock::now() >= deadline) {
        // Never blocks: without a reader it fails at once.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // The open succeeds only while a reader holds the pipe open, which also lets that reader's
        // blocked open return; rescued records that this was needed.
        if (fd >= 0) {
          rescued = true;
          ::close(fd);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  // The body runs on the calling thread, so results it writes are visible after join.
  body();
  done = true;
  watchdog.join();
  return !rescued;
}

template <class T>
std::optional<ImportError> ErrorOf(const ImportResult<T>& result) {
  // A successful result maps to nullopt, so every case can be compared as an optional error.
  if (result) return std::nullopt;
  return result.error();
}

TEST(Reader, NamedPipeFailsLikeAFileThatCannotBeOpened) {
  char dir[] = "/tmp/kes_fifo_XXXXXX";
  // mkdtemp replaces the XXXXXX with a fresh name, so parallel runs do not clash.
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string fifo = std::string(dir) + "/ref.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A link to the pipe: what the path names decides, not how it is spelt.
  const std::string link = std::string(dir) + "/link.csv";
  ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);

  const ReferenceDataset none;
  // The session receives the ApplyImportFile case and is checked afterwards, to show a failed
  // import leaves no targets.
  Session data;
  const struct {
    const char* name;
    std::function<std::optional<ImportError>()> import;
  } cases[] = {
      {"reference", [&] { return ErrorOf(ImportReferenceFile(fifo)); }},
      {"targets", [&] { return ErrorOf(ImportTargetFile(fifo, none)); }},
      {"link to a pipe", [&] { return ErrorOf(ImportReferenceFile(link)); }},
      {"into the datasets", [&] { return ApplyImportFile(data, DataKind::Target, fifo); }},
      {"whole file", [&] { return ErrorOf(ReadWholeFile(fifo)); }},
  };
  for (const auto& c : cases) {
    std::optional<ImportError> error;
    // Each import must return on its own and report CannotOpen, rather than wait for a writer on
    // the pipe.
    EXPECT_TRUE(ReturnsUnaided(fifo, [&] { error = c.import(); })) << c.name << ": blocked";
    EXPECT_EQ(error, ImportError::CannotOpen) << c.name;
  }
  // The failed import must leave the target flag unset and the targets equal to a default dataset.
  EXPECT_FALSE(data.TargetLoaded);
  EXPECT_EQ(data.Targets, TargetDataset{});

  ::unlink(link.c_str());
  ::unlink(fifo.c_str());
  ::rmdir(dir);
}

}  // namespace
}  // namespace kes
