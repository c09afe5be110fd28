// A file imported from disk gives exactly what its bytes give in memory,
// however the file's reads fall: regular files fill every read to the last
// byte asked for, so a buffer's end falls anywhere, inside a character too,
// and a field may be longer than any buffer.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "import/byte_source.h"
#include "import/field_stream.h"
#include "import/input_table.h"
#include "import/reader.h"
#include "model/numbers.h"
#include "save_files.h"
#include "support_chunk_source.h"

namespace kes {
namespace {

// Where two tables first differ, or empty when they are the same.
std::string TableDifference(const InputTable& a, const InputTable& b) {
  if (a.Header != b.Header) return "header";
  if (a.ValueColumns != b.ValueColumns || a.StoredColumns != b.StoredColumns) return "columns";
  if (a.NumericNames != b.NumericNames) return "kind of names";
  if (a.RowCount != b.RowCount)
    return "rows: " + std::to_string(a.RowCount) + " and " + std::to_string(b.RowCount);
  for (int r = 1; r <= a.RowCount; ++r)
    if (a.RowName[r] != b.RowName[r]) return "name of row " + std::to_string(r);
  if (a.RowValue != b.RowValue) return "values";
  return {};
}

std::string ReferenceDifference(const ReferenceOutcome& disk, const ReferenceOutcome& memory) {
  if (!disk || !memory)
    return std::string(disk ? "imported" : ImportErrorName(disk.error())) + " from disk, " +
           (memory ? "imported" : ImportErrorName(memory.error())) + " in memory";
  const ReferenceDataset& a = disk.value().Dataset;
  const ReferenceDataset& b = memory.value().Dataset;
  if (a.RefCount != b.RefCount)
    return "stations: " + std::to_string(a.RefCount) + " from disk, " + std::to_string(b.RefCount) + " in memory";
  for (int r = 1; r <= a.RefCount; ++r)
    if (a.RefName[r] != b.RefName[r]) return "name of station " + std::to_string(r);
  if (!(a == b)) return "datasets";
  if (!(disk.value().Extent == memory.value().Extent)) return "extents";
  return {};
}

std::string TargetDifference(const TargetOutcome& disk, const TargetOutcome& memory) {
  if (!disk || !memory)
    return std::string(disk ? "imported" : ImportErrorName(disk.error())) + " from disk, " +
           (memory ? "imported" : ImportErrorName(memory.error())) + " in memory";
  const TargetDataset& a = disk.value();
  const TargetDataset& b = memory.value();
  if (a.TargetCount != b.TargetCount)
    return "targets: " + std::to_string(a.TargetCount) + " from disk, " + std::to_string(b.TargetCount) + " in memory";
  for (int r = 1; r <= a.TargetCount; ++r)
    if (a.TargetName[r] != b.TargetName[r]) return "name of target " + std::to_string(r);
  if (!(a == b)) return "datasets";
  return {};
}

// Files a user could not import from disk: long runs of multi-byte
// characters, under the field limit, in files of thousands of rows. The
// first was taken with 7,888 rows and its names as Latin-1, the second
// refused as cut short.
TEST(StreamedImport, LongMultiByteFieldsFromDisk) {
  const std::string degree = "\xC2\xB0";
  const std::string euro = "\xE2\x82\xAC";
  const std::string zurich = "Z\xC3\xBCrich";
  std::string first = "Site,Lon,Lat,Alt,TLR,PLR,T\n" + zurich + ",8.55,47.38,408,-0.65,0,9.3\nBern,7.44,46.95,542,-0.6,0,8.8\n";
  first += "Basel,7.59,47.56,260,-0.6,0,9.3";
  for (int n = 0; n < 300000; ++n) first += degree;
  first += "\n";
  std::string sixDegrees;
  for (int n = 0; n < 6; ++n) sixDegrees += degree;
  for (int r = 1; r <= 9000; ++r)
    first.append("Station ").append(std::to_string(r)).append(degree).append(",7.12,46.23,500,-0.65,0.02,9.4").append(sixDegrees).append("\n");

  std::string second = "Site,Lon,Lat,Alt,TLR,PLR,T\n";
  for (int r = 1; r <= 9991; ++r) {
    if (r == 7000) {
      second += "a";
      for (int n = 0; n < 233333; ++n) second += euro;
    } else {
      second.append("Site ").append(std::to_string(r));
    }
    second += ",1.5,2.5,3,4,5,6\n";
  }

  struct Case {
    const char* name;
    const std::string& bytes;
    int rows;
    std::string name1;
  };
  const Case cases[] = {
      {"300,000 degree signs behind a value", first, 9003, zurich},
      {"a name of 233,333 euro signs", second, 9991, "Site 1"},
  };
  QTemporaryDir folder;
  const std::string path = folder.filePath("input.csv").toStdString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(test::WriteBytes(QString::fromStdString(path), c.bytes));
    const ReferenceOutcome disk = ImportReferenceFile(path);
    const ReferenceOutcome memory = ImportReferenceBytes(c.bytes);
    ASSERT_TRUE(disk.ok()) << ImportErrorName(disk.error());
    EXPECT_EQ(disk.value().Dataset.RefCount, c.rows);
    EXPECT_EQ(disk.value().Dataset.RefName[1], c.name1);
    EXPECT_EQ(ReferenceDifference(disk, memory), "");
    const ReferenceDataset& reference = memory.value().Dataset;
    const TargetOutcome targets = ImportTargetFile(path, reference);
    ASSERT_TRUE(targets.ok()) << ImportErrorName(targets.error());
    EXPECT_EQ(targets.value().TargetCount, c.rows);
    EXPECT_EQ(TargetDifference(targets, ImportTargetBytes(c.bytes, reference)), "");
  }
}

// A field longer than the buffer, made of characters of two, three or four
// bytes, then rows of such characters, the whole shifted by one byte at a
// time: a regular file fills every read, so the reads end where the buffer
// does, and the shifts put that end at every offset inside a character. The
// file's size as expected, unknown (0), too small (it grew since it was
// measured) and too large (it shrank).
TEST(StreamedImport, ReadsEndingInsideCharactersAfterALongField) {
  const std::string characters[] = {"\xC2\xB0", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  for (const std::string& character : characters) {
    for (const std::size_t length : {std::size_t{5000}, std::size_t{70000}, std::size_t{600000}}) {
      for (std::size_t shift = 0; shift < 2 * character.size(); ++shift) {
        std::string text = "Site" + std::string(shift, 's') + ",Lon,Lat,Alt,TLR,PLR,T\r\nA,1.5,2.5,3,4,5,6\r\na";
        while (text.size() < length) text += character;
        text += ",1,2,3,4,5,6\r\n";
        std::string name;
        for (std::size_t n = 0; n < 10 + length / 3000; ++n) name += character;
        for (int r = 0; text.size() < 3 * length; ++r)
          text.append(name).append(std::to_string(r)).append(",1,2,3,4,5,6\r\n");
        const ImportResult<InputTable> memory = ReadInputTable(text);
        ASSERT_TRUE(memory.ok()) << ImportErrorName(memory.error());
        for (const std::size_t hint : {text.size(), std::size_t{0}, text.size() / 3, 3 * text.size()}) {
          FillingSource source(text);
          const ImportResult<InputTable> streamed = ReadInputTable(source, hint);
          const std::string difference =
              streamed.ok() ? TableDifference(streamed.value(), memory.value()) : ImportErrorName(streamed.error());
          ASSERT_EQ(difference, "") << "a character of " << character.size() << " bytes, a field of " << length
                                    << ", shifted by " << shift << ", size hint " << hint << " of " << text.size();
        }
      }
    }
  }
}

// Random files of the shapes real ones have, within the limits.
enum class Script { Ascii, Utf8, Latin1 };

class FileMaker {
 public:
  explicit FileMaker(std::uint64_t seed) : random_(seed) {}

  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  std::size_t Between(std::size_t low, std::size_t high) { return low + Below(high - low + 1); }

  struct File {
    std::string bytes;
    Script script = Script::Ascii;
    int rows = 0;
    int longFields = 0;
  };

  File Make() {
    File file;
    file.script = static_cast<Script>(Below(3));
    script_ = file.script;
    const std::size_t band = Below(3);
    const bool numericNames = OneIn(6);
    file.rows = static_cast<int>(band == 0 ? Between(numericNames ? 1 : 2, 40)
                                 : band == 1 ? Between(41, 2000)
                                             : Between(2001, MaxDataRows));
    std::size_t parameters = OneIn(20) ? Between(60, 494) : OneIn(4) ? Between(10, 60) : Below(10);
    if (parameters > 40 && file.rows > 300) file.rows = 300;  // wide files stay small ones
    const std::string lineEnds[] = {"\n", "\r\n", "\r"};
    lineEnd_ = lineEnds[Below(3)];

    std::string& out = file.bytes;
    if (OneIn(4)) out += "\xEF\xBB\xBF";
    const char* const labels[] = {"Lon", "Lat", "Alt", "TLR", "PLR"};
    const char* const parameterNames[] = {"Tmean", "Tmax", "Precip", "Prec", "Sun", "Wind"};
    out += Field("Site" + Word(Below(3)));
    for (const char* label : labels) out.append(",").append(Field(label));
    for (std::size_t c = 0; c < parameters; ++c)
      out.append(",").append(Field(parameterNames[Below(6)] + Word(Below(4))));
    out += lineEnd_;

    // Several fields of 64 KB to 1 MB at random rows, names or text behind
    // a value; the names among them stay within the text the import holds.
    const int longCount = static_cast<int>(OneIn(3) ? 0 : Between(1, 6));
    std::vector<int> longRows;
    for (int n = 0; n < longCount; ++n) longRows.push_back(static_cast<int>(Between(2, std::max(2, file.rows))));
    std::size_t longNameBytes = 0;
    for (int r = 1; r <= file.rows; ++r) {
      const int longHere = static_cast<int>(std::count(longRows.begin(), longRows.end(), r));
      if (r >= 2 && OneIn(50)) out += OneIn(2) ? lineEnd_ : " \t" + lineEnd_;  // empty lines
      std::string name;
      if (numericNames) {
        name = r == 1 ? std::to_string(100 + Below(900)) : Number(4);
      } else {
        name = Letter() + Word(Below(12));
        if (longHere > 0 && r >= 2 && longNameBytes < (std::size_t{6} << 20) && OneIn(2)) {
          const std::size_t length = Between(64 << 10, MaxFieldBytes - 16);
          name = Letter() + Run(length);
          longNameBytes += name.size();
          ++file.longFields;
        }
      }
      // The first row's numeric name must stand as its standard text.
      out += numericNames && r == 1 ? name : Field(name);
      const std::size_t values = 5 + parameters;
      const std::size_t junkColumn = longHere > 0 && name.size() < (64 << 10) ? Between(1, values) : 0;
      for (std::size_t c = 1; c <= values; ++c) {
        std::string value = r == 1 ? NumberText(Value(c)) : Number(c);
        if (c == junkColumn) {
          value += Junk(Between(64 << 10, MaxFieldBytes - 64));
          ++file.longFields;
        } else if (r >= 2 && OneIn(200)) {
          value += Junk(Below(6));
        }
        out += ',';
        if (r >= 2 && OneIn(100)) {
          out.append(1, '"').append(value).append(1, '"');
        } else {
          out += value;
        }
      }
      if (r < file.rows || OneIn(2)) out += lineEnd_;
    }
    return file;
  }

 private:
  std::string Letter() { return std::string(1, static_cast<char>((OneIn(2) ? 'a' : 'A') + Below(26))); }

  // One character of the file's script.
  std::string Character() {
    static const char* const utf8[] = {"\xC3\xBC", "\xC2\xB0", "\xC3\xA9", "\xC5\x81", "\xD0\x96", "\xE2\x82\xAC",
                                       "\xE6\x9D\xB1", "\xE0\xA4\x95", "\xF0\x9F\x98\x80", "\xF0\x90\x8D\x88"};
    static const char latin1[] = "\xFC\xB0\xE9\xC4\xF8\xDF\xA0\xFF\xD1\xE7";
    static const char ascii[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_.()/'";
    if (script_ == Script::Utf8 && !OneIn(3)) return utf8[Below(10)];
    if (script_ == Script::Latin1 && !OneIn(3)) return std::string(1, latin1[Below(10)]);
    return std::string(1, ascii[Below(sizeof ascii - 1)]);
  }

  std::string Word(std::size_t characters) {
    std::string word;
    while (characters-- > 0) word += Character();
    return word;
  }

  // About `bytes` bytes: one character over and over, or a mixture.
  std::string Run(std::size_t bytes) {
    std::string run;
    run.reserve(bytes + 4);
    if (OneIn(2)) {
      const std::string unit = Character();
      while (run.size() + unit.size() <= bytes) run += unit;
    } else {
      while (run.size() + 4 <= bytes) run += Character();
    }
    return run;
  }

  // Text behind a number that cannot be taken as part of it.
  std::string Junk(std::size_t bytes) {
    const std::string lead = script_ == Script::Utf8 ? "\xC2\xB0" : script_ == Script::Latin1 ? "\xB0" : "C";
    return lead + Run(bytes);
  }

  double Value(std::size_t column) {
    const double unit = std::uniform_real_distribution<double>(0, 1)(random_);
    switch (column) {
      case 1: return RoundToDecimals(-180 + 360 * unit, 3);
      case 2: return RoundToDecimals(-90 + 180 * unit, 3);
      case 3: return RoundToDecimals(4000 * unit, 1);
      default: return RoundToDecimals(-50 + 1000 * unit, static_cast<int>(Below(4)));
    }
  }

  // A value as files write them: mostly its standard text, at times with
  // trailing zeros, a sign, an exponent or blanks.
  std::string Number(std::size_t column) {
    const double value = Value(column);
    switch (Below(12)) {
      case 0: {
        char text[40];
        std::snprintf(text, sizeof text, "%.4f", value);
        return text;
      }
      case 1: return value >= 0 ? "+" + NumberText(value) : NumberText(value);
      case 2: {
        char text[40];
        std::snprintf(text, sizeof text, "%.6e", value);
        return text;
      }
      case 3: return " " + NumberText(value) + "\t";
      default: return NumberText(value);
    }
  }

  // Quoted now and then: always where the text holds what would end it.
  std::string Field(const std::string& text) {
    const bool needs = text.find_first_of(",\"\r\n") != std::string::npos;
    if (!needs && !OneIn(10)) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    if (OneIn(5)) quoted += OneIn(2) ? "\"\"" : ", \"\"" + lineEnd_;  // a quote, a comma, a line end inside
    return quoted + "\"";
  }

  std::mt19937_64 random_;
  Script script_ = Script::Ascii;
  std::string lineEnd_ = "\n";
};

// The differential test: each case is a random file written to disk and
// imported from there, as reference and as targets, and read as a stream
// with a size hint that is wrong, against the in-memory import of the same
// bytes. Cases run from a fixed seed until the budget of seconds is spent;
// a failure names its case's seed.
TEST(StreamedImport, RandomFilesFromDiskAsInMemory) {
  // KES_IMPORT_DIFF_SECONDS runs it longer by hand.
  const char* const asked = std::getenv("KES_IMPORT_DIFF_SECONDS");
  const double budgetSeconds = asked != nullptr ? std::atof(asked) : 6;
  const int leastCases = 6;
  QTemporaryDir folder;
  const std::string path = folder.filePath("input.csv").toStdString();
  const auto start = std::chrono::steady_clock::now();
  int cases = 0;
  int scripts[3] = {};
  long long rows = 0;
  int longFields = 0;
  std::size_t largest = 0;
  for (;; ++cases) {
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (cases >= leastCases && spent >= budgetSeconds) break;
    const std::uint64_t seed = 20261215 + static_cast<std::uint64_t>(cases);
    SCOPED_TRACE(::testing::Message() << "case seed " << seed);
    FileMaker maker(seed);
    const FileMaker::File made = maker.Make();
    ++scripts[static_cast<int>(made.script)];
    rows += made.rows;
    longFields += made.longFields;
    largest = std::max(largest, made.bytes.size());

    const ReferenceOutcome memory = ImportReferenceBytes(made.bytes);
    ASSERT_TRUE(memory.ok()) << "the file made is not valid: " << ImportErrorName(memory.error());
    ASSERT_EQ(memory.value().Dataset.RefCount, made.rows);
    ASSERT_NO_FATAL_FAILURE(test::WriteBytes(QString::fromStdString(path), made.bytes));
    ASSERT_EQ(ReferenceDifference(ImportReferenceFile(path), memory), "");
    const ReferenceDataset& reference = memory.value().Dataset;
    ASSERT_EQ(TargetDifference(ImportTargetFile(path, reference), ImportTargetBytes(made.bytes, reference)), "");

    const std::size_t hints[] = {0, 1, made.bytes.size() / 2, made.bytes.size() * 2 + 4096};
    const std::size_t hint = hints[maker.Below(4)];
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FileSource source(fd);
    const ImportResult<InputTable> streamed = ReadInputTable(source, hint);
    ::close(fd);
    ASSERT_TRUE(streamed.ok()) << "size hint " << hint << ": " << ImportErrorName(streamed.error());
    ASSERT_EQ(TableDifference(streamed.value(), ReadInputTable(made.bytes).value()), "") << "size hint " << hint;
  }
  std::printf("[          ] %d files (ASCII %d, UTF-8 %d, Latin-1 %d), %lld rows, %d long fields, largest %zu bytes\n",
              cases, scripts[0], scripts[1], scripts[2], rows, longFields, largest);
}

}  // namespace
}  // namespace kes
