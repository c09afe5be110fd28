#include "estimation/record_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "estimation/estimation_run.h"
#include "estimation/result_file.h"
#include "import/reader.h"
#include "support_datasets.h"
#include "support_save_files.h"

namespace kes {
namespace {

using test::AsUser;
using test::CaseFolder;
using test::Entries;
using test::FileTimes;
using test::Inode;
using test::Mode;
using test::ReadBytes;
using test::RunAsUser;
using test::SameBytes;
using test::SetTimes;
using test::TimesOf;
using test::WriteBytes;

QString Data(const char* name) { return QString(KES_TEST_DATA) + "/" + name; }

struct LineCase {
  const char* name;
  Record record;
  std::string bytes;
};

TEST(RecordLine, QuotesTextsAndWritesNumbersInStandardForm) {
  const LineCase cases[] = {
      {"comma and quote", {std::string("a,b"), std::string("say \"hi\"")},
       "\"a,b\",\"say \"\"hi\"\"\"\r\n"},
      {"numeric name stays a text", {std::string("123"), 123.0}, "\"123\",123\r\n"},
      {"utf-8 passes through", {std::string("Z\xC3\xBCrich")}, "\"Z\xC3\xBCrich\"\r\n"},
      {"double 15 digits", {1.0 / 3.0, -2.0 / 3.0, 0.1}, "0.333333333333333,-0.666666666666667,0.1\r\n"},
      {"float 7 digits", {10.1f, 1.0f / 3.0f}, "10.1,0.3333333\r\n"},
      {"zero, minus zero, missing", {0.0, -0.0, -9999.0}, "0,0,-9999\r\n"},
      {"exponent form", {1e20, 1e-7}, "1E+20,1E-07\r\n"},
      {"empty text", {std::string()}, "\"\"\r\n"},
      {"empty record", {}, "\r\n"},
  };
  for (const LineCase& c : cases) EXPECT_EQ(RecordLine(c.record), c.bytes) << c.name;
}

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

TEST(WriteRecordFile, FailureLeavesEarlierFileAndNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.csv");
  WriteBytes(path, "earlier\r\n");
  const Record header{std::string("h")};

  struct FailCase {
    const char* name;
    QString path;
    RowMaker rows;
    const char* error;
  };
  const RowMaker good = [](int) -> std::optional<Record> { return Record{1.0}; };
  const FailCase cases[] = {
      {"missing folder", dir.filePath("missing/out.csv"), good, "NoFolder"},
      {"path is a folder", dir.path(), good, "NotAFile"},
      {"below a file", path + "/out.csv", good, "NoFolder"},
      {"fails after some rows", path,
       [](int row) -> std::optional<Record> {
         if (row == 3) throw std::bad_alloc();
         return Record{static_cast<double>(row)};
       },
       "NoMemory"},
  };
  for (const FailCase& c : cases) {
    const SaveOutcome outcome = WriteRecordFile(c.path, header, 5, c.rows);
    EXPECT_FALSE(outcome) << c.name;
    EXPECT_STREQ(SaveErrorName(outcome.error()), c.error) << c.name;
    EXPECT_EQ(ReadBytes(path), "earlier\r\n") << c.name;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"out.csv"})
        << c.name;
  }

  // Left-out rows still count for the progress; the file is replaced whole.
  std::vector<int> seen;
  ASSERT_TRUE(WriteRecordFile(
      path, header, 4,
      [](int row) -> std::optional<Record> {
        if (row % 2 == 0) return std::nullopt;
        return Record{static_cast<double>(row)};
      },
      [&](int row, int count) {
        EXPECT_EQ(count, 4);
        seen.push_back(row);
      }));
  EXPECT_EQ(ReadBytes(path), "\"h\"\r\n1\r\n3\r\n");
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

// Row r holds the number r.
const RowMaker Numbered = [](int r) -> std::optional<Record> {
  return Record{static_cast<double>(r)};
};

// Rows of 94 bytes each: a save's size is about 94 times its row count.
const RowMaker Wide = [](int r) -> std::optional<Record> {
  return Record{std::string(90, static_cast<char>('a' + r % 26))};
};

// Where the folder takes new files, the user's own file with no other link is
// replaced by a new one with its mode, never written over. A link is
// followed, and stays a link. A new file gets the mode any new file gets.
TEST(WriteRecordFile, ReplacesWholeFilesWhereTheFolderAllows) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.csv");
  const QString link = dir.filePath("link.csv");
  WriteBytes(path, "earlier, and longer than what replaces it\r\n");
  ASSERT_EQ(::chmod(qPrintable(path), 0640), 0);
  ASSERT_TRUE(QFile::link(path, link));
  const ino_t before = Inode(path);

  ASSERT_TRUE(WriteRecordFile(path, Record{std::string("h")}, 2, Numbered));
  EXPECT_EQ(ReadBytes(path), "\"h\"\r\n1\r\n2\r\n");
  EXPECT_NE(Inode(path), before);
  EXPECT_EQ(Mode(path), 0640);

  ASSERT_TRUE(WriteRecordFile(link, Record{std::string("via link")}, 0, Numbered));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadBytes(path), "\"via link\"\r\n");
  EXPECT_EQ(Entries(dir.path()), (QStringList{"link.csv", "out.csv"}));

  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_TRUE(WriteRecordFile(dir.filePath("new.csv"), Record{std::string("h")}, 0, Numbered));
  EXPECT_EQ(Mode(dir.filePath("new.csv")), 0666 & ~mask);
}

// Where the folder takes no new file, a file the user may write is written in
// place, as a plain save would; what the user may not write stays refused.
TEST(WriteRecordFile, WritesInPlaceWhereTheFolderTakesNoNewFile) {
  QTemporaryDir dir;
  const std::string earlier = "earlier, and longer than what replaces it\r\n";
  const RowMaker failing = [](int r) -> std::optional<Record> {
    if (r == 3) throw std::bad_alloc();
    return Record{static_cast<double>(r)};
  };
  struct Case {
    const char* name;
    int folderMode;
    int fileMode;  // 0: no such file
    int rowCount;
    RowMaker rows;
    rlim_t fileSizeLimit;
    const char* error;  // nullptr: saved
    std::string after;
  };
  const Case cases[] = {
      {"writable file, read-only folder", 0555, 0644, 4, Numbered, RLIM_INFINITY, nullptr,
       "\"h\"\r\n1\r\n2\r\n3\r\n4\r\n"},
      {"new file, read-only folder", 0555, 0, 4, Numbered, RLIM_INFINITY, "NoPermission", "<missing>"},
      {"read-only file, writable folder", 0755, 0444, 4, Numbered, RLIM_INFINITY, "NoPermission", earlier},
      {"read-only file, read-only folder", 0555, 0444, 4, Numbered, RLIM_INFINITY, "NoPermission", earlier},
      {"a row fails in place", 0555, 0644, 4, failing, RLIM_INFINITY, "NoMemory", earlier},
      // 200 KB, of which the first 100 KB are written: the earlier content
      // is put back, and the file cut back to its length.
      {"a write fails in place", 0555, 0644, 2200, Wide, 100 * 1024, "FileTooLarge", earlier},
  };
  // The temporary folder is its owner's alone; the user the test may switch to
  // must pass through it.
  ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = CaseFolder(dir, c.name);
    const QByteArray folderName = folder.toLocal8Bit();
    const QString path = folder + "/out.csv";
    ASSERT_TRUE(QDir().mkdir(folder));
    if (c.fileMode != 0) {
      WriteBytes(path, earlier);
      ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), c.fileMode), 0);
    }
    ASSERT_EQ(::chmod(folderName.constData(), c.folderMode), 0);
    const ino_t before = Inode(path);
    const AsUser outcome = RunAsUser(
        folder,
        [&] {
          const SaveOutcome saved = WriteRecordFile(path, Record{std::string("h")}, c.rowCount, c.rows);
          if (saved) return c.error == nullptr;
          return c.error != nullptr && SaveErrorName(saved.error()) == std::string(c.error);
        },
        c.fileSizeLimit);
    ASSERT_EQ(::chmod(folderName.constData(), 0755), 0);
    if (outcome == AsUser::Unavailable) GTEST_SKIP() << "no unprivileged user to run as";
    EXPECT_EQ(outcome, AsUser::Passed) << "not " << (c.error != nullptr ? c.error : "saved");
    EXPECT_TRUE(SameBytes(ReadBytes(path), c.after));
    EXPECT_EQ(Inode(path), before);
    EXPECT_EQ(Entries(folder), c.fileMode != 0 ? QStringList{"out.csv"} : QStringList{});
  }
}

// Written in place, a file's earlier content is kept aside; a file too large
// for that (over 256 MB, a sparse one here) is left as it is and the save
// refused.
TEST(WriteRecordFile, InPlaceOnlyWhatCanBeKeptAside) {
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  const QString folder = dir.filePath("folder");
  const QString path = folder + "/out.csv";
  const off_t size = (off_t{256} << 20) + 1;
  ASSERT_TRUE(QDir().mkdir(folder));
  WriteBytes(path, "earlier\r\n");
  ASSERT_EQ(::truncate(qPrintable(path), size), 0);
  ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0555), 0);
  const AsUser outcome = RunAsUser(
      folder, [&] { return !WriteRecordFile(path, Record{std::string("h")}, 2, Numbered); });
  ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0755), 0);
  if (outcome == AsUser::Unavailable) GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(outcome, AsUser::Passed) << "saved";
  EXPECT_EQ(QFileInfo(path).size(), size);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(16), QByteArray("earlier\r\n", 9) + QByteArray(7, '\0'));
}

// A limit on the size of a file fails the writes beyond it as a full disk or
// a quota does. Whether the file is replaced or written in place, and however
// far the writing got, the earlier file stays as it was, its times included.
TEST(WriteRecordFile, FailedWritesKeepTheEarlierFile) {
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  std::string earlier;
  for (int line = 0; earlier.size() < 9000; ++line)
    earlier += "earlier line " + std::to_string(line) + "\r\n";
  const rlim_t limit = 4096;
  struct Case {
    const char* name;
    int folderMode;
    int rows;
    bool saved;
  };
  const Case cases[] = {
      {"9 KB, replaced", 0755, 100, false},
      {"200 KB, replaced", 0755, 2200, false},
      {"9 KB, in place", 0555, 100, false},
      {"200 KB, in place", 0555, 2200, false},
      {"3 KB, replaced", 0755, 30, true},
      {"3 KB over the longer file, in place", 0555, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = CaseFolder(dir, c.name);
    const QByteArray folderName = folder.toLocal8Bit();
    const QString path = folder + "/out.csv";
    ASSERT_TRUE(QDir().mkdir(folder));
    WriteBytes(path, earlier);
    // Times long past, so that any change to them shows.
    SetTimes(path, 1000000000);
    ASSERT_EQ(::chmod(folderName.constData(), c.folderMode), 0);
    const ino_t before = Inode(path);
    const FileTimes timesBefore = TimesOf(path);
    const AsUser outcome = RunAsUser(
        folder,
        [&] {
          const SaveOutcome saved = WriteRecordFile(path, Record{std::string("h")}, c.rows, Wide);
          return saved ? c.saved : !c.saved && saved.error() == SaveError::FileTooLarge;
        },
        limit);
    ASSERT_EQ(::chmod(folderName.constData(), 0755), 0);
    if (outcome == AsUser::Unavailable) GTEST_SKIP() << "no unprivileged user to run as";
    EXPECT_EQ(outcome, AsUser::Passed) << (c.saved ? "not saved" : "not refused as too large a file");
    if (c.saved) {
      std::string expected = "\"h\"\r\n";
      for (int r = 1; r <= c.rows; ++r) expected += RecordLine(*Wide(r));
      EXPECT_TRUE(SameBytes(ReadBytes(path), expected));
    } else {
      // Before the bytes are read, which may set the access time.
      EXPECT_EQ(TimesOf(path), timesBefore);
      EXPECT_TRUE(SameBytes(ReadBytes(path), earlier));
      EXPECT_EQ(Inode(path), before);
    }
    EXPECT_EQ(Entries(folder), QStringList{"out.csv"});
  }
}

// Names as long as the system allows: a temporary file beside such a file
// must still have a name the system takes, so that the file is still
// replaced whole rather than written in place.
TEST(WriteRecordFile, SavesOverFilesWithTheLongestNames) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    int nameBytes;  // of the file's own name
    int pathBytes;  // of the whole path; 0: as it comes
  };
  const Case cases[] = {
      {"255-byte name", 255, 0},
      {"250-byte name", 250, 0},
      {"4,090-byte path", 8, 4090},
      {"4,095-byte path", 1, 4095},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString folder = dir.filePath(QString::fromUtf8(c.name).replace(' ', '_'));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Folders of 200 bytes, then one that brings the path to its length.
    while (c.pathBytes != 0) {
      const int left = c.pathBytes - static_cast<int>(folder.toLocal8Bit().size()) - 1 - c.nameBytes - 1;
      if (left <= 0) break;
      folder += "/" + QString(std::min(left, 200), 'd');
      ASSERT_TRUE(QDir().mkdir(folder));
    }
    const QString path = folder + "/" + QString(c.nameBytes, 'n');
    if (c.pathBytes != 0) {
      ASSERT_EQ(path.toLocal8Bit().size(), c.pathBytes);
    }
    WriteBytes(path, "earlier\r\n");
    const ino_t before = Inode(path);
    EXPECT_TRUE(WriteRecordFile(path, Record{std::string("h")}, 2, Numbered));
    EXPECT_EQ(ReadBytes(path), "\"h\"\r\n1\r\n2\r\n");
    EXPECT_NE(Inode(path), before);
    EXPECT_EQ(Entries(folder).size(), 1);
  }
}

struct FileIdentity {
  ino_t inode;
  uid_t owner;
  gid_t group;
  nlink_t links;
  int mode;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity Identity(const QString& path) {
  struct stat info {};
  if (::lstat(path.toLocal8Bit().constData(), &info) != 0) return {};
  return {info.st_ino, info.st_uid, info.st_gid, info.st_nlink, static_cast<int>(info.st_mode & 07777)};
}

void PrintTo(const FileIdentity& f, std::ostream* out) {
  *out << "inode " << f.inode << ", owner " << f.owner << ":" << f.group << ", " << f.links
       << " links, mode " << std::oct << f.mode << std::dec;
}

// A file that replacing would take from its owner, split from its other
// names, or that its folder lets only its owner replace (a shared folder
// such as /tmp) is saved in place: it stays the same file, with its owner,
// its mode and its links, and every name of it shows what was saved.
TEST(WriteRecordFile, KeepsTheFileItsOwnerAndItsLinks) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  const struct passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || nobody->pw_uid == 0) GTEST_SKIP() << "no unprivileged user to run as";
  const uid_t user = nobody->pw_uid;
  const gid_t group = nobody->pw_gid;
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  struct Case {
    const char* name;
    int folderMode;
    bool folderIsTheUsers;
    bool fileIsTheUsers;
    bool hardLink;
    bool saveAsUser;  // else as root
  };
  const Case cases[] = {
      {"another's file in a shared sticky folder", 01777, false, false, false, true},
      {"another's file in the user's folder", 0755, true, false, false, true},
      {"root saves another's file", 0755, true, true, false, false},
      {"a file with a second name", 0755, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = CaseFolder(dir, c.name);
    const QByteArray folderName = folder.toLocal8Bit();
    const QString path = folder + "/out.csv";
    const QString second = folder + "/second.csv";
    ASSERT_TRUE(QDir().mkdir(folder));
    WriteBytes(path, "earlier, and longer than what replaces it\r\n");
    ASSERT_EQ(::chmod(qPrintable(path), 0666), 0);
    if (c.hardLink) {
      ASSERT_EQ(::link(qPrintable(path), qPrintable(second)), 0);
    }
    if (c.fileIsTheUsers) {
      ASSERT_EQ(::chown(qPrintable(path), user, group), 0);
    }
    if (c.folderIsTheUsers) {
      ASSERT_EQ(::chown(folderName.constData(), user, group), 0);
    }
    ASSERT_EQ(::chmod(folderName.constData(), c.folderMode), 0);
    const FileIdentity before = Identity(path);

    const auto save = [&] { return WriteRecordFile(path, Record{std::string("h")}, 2, Numbered); };
    if (c.saveAsUser) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) ::_exit(3);
        ::_exit(save() ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not saved";
    } else {
      EXPECT_TRUE(save());
    }
    EXPECT_EQ(ReadBytes(path), "\"h\"\r\n1\r\n2\r\n");
    EXPECT_EQ(Identity(path), before);
    if (c.hardLink) {
      EXPECT_EQ(ReadBytes(second), "\"h\"\r\n1\r\n2\r\n");
    }
    EXPECT_EQ(Entries(folder).size(), c.hardLink ? 2 : 1);
  }
}

// A rename can be refused even where the file is the user's own and its folder
// takes new files: here the file is a mount point, in a mount namespace of
// the child's own. The content then goes into the file in place.
TEST(WriteRecordFile, RefusedReplacementWritesInPlace) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.csv");
  const QString mounted = dir.filePath("mounted.csv");
  WriteBytes(path, "hidden by the mount\r\n");
  WriteBytes(mounted, "earlier, and longer than what replaces it\r\n");
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(qPrintable(mounted), qPrintable(path), nullptr, MS_BIND, nullptr) != 0)
      ::_exit(3);
    ::_exit(WriteRecordFile(path, Record{std::string("h")}, 2, Numbered) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "no right to make a mount namespace";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "not saved";
  EXPECT_EQ(ReadBytes(mounted), "\"h\"\r\n1\r\n2\r\n");
  EXPECT_EQ(ReadBytes(path), "hidden by the mount\r\n");
  EXPECT_EQ(Entries(dir.path()), (QStringList{"mounted.csv", "out.csv"}));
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
