// Saving files: a failure of any step leaves the earlier file as it was and
// no temporary file; a file is replaced where its folder allows and written
// in place where it must be; and beyond a plain failure, the program killed
// in the middle of a save, two copies of it saving one file at once, and a
// file whose extended attributes and access control list must survive.

#include "saving/file_save.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "saving/record_writer.h"
#include "save_files.h"

namespace kes {
namespace {

using test::AsUser;
using test::CaseFolder;
using test::Entries;
using test::FileHolds;
using test::FileTimes;
using test::Inode;
using test::Mode;
using test::ReadBytes;
using test::RunAsUser;
using test::SameBytes;
using test::SetTimes;
using test::TimesOf;
using test::WriteBytes;

// About `size` bytes of numbered lines of 1,000 bytes, each filled out with
// `fill`.
std::string Lines(std::size_t size, const char* label, char fill) {
  std::string bytes;
  bytes.reserve(size + 1000);
  for (int line = 1; bytes.size() < size; ++line) {
    const std::size_t start = bytes.size();
    bytes.append(label).append(" ").append(std::to_string(line)).append(" ");
    bytes.append(998 - (bytes.size() - start), fill).append("\r\n");
  }
  return bytes;
}

std::string EarlierContent(std::size_t size) { return Lines(size, "earlier line", '.'); }

// A content writer that writes the bytes a piece of 8 KB at a time, as rows
// are formed, calling `beforePiece` with each piece's number from 1.
constexpr std::size_t PieceBytes = 8192;
ContentWriter InPieces(const std::string& bytes, std::function<void(int piece)> beforePiece = {}) {
  return [&bytes, beforePiece](FileSink& sink) {
    int piece = 0;
    for (std::size_t at = 0; at < bytes.size(); at += PieceBytes) {
      if (beforePiece) beforePiece(++piece);
      if (!sink.Write(std::string_view(bytes).substr(at, PieceBytes))) return false;
    }
    return true;
  };
}

int PieceCount(const std::string& bytes) {
  return static_cast<int>((bytes.size() + PieceBytes - 1) / PieceBytes);
}

// A save's outcome as a child process's exit code, and back: 0 saved, else
// 1 + the error.
int ExitCode(const SaveOutcome& outcome) { return outcome ? 0 : 1 + static_cast<int>(outcome.error()); }

SaveOutcome OutcomeOf(int status) {
  if (!WIFEXITED(status)) return SaveOutcome(SaveError::Other, -1);
  return WEXITSTATUS(status) == 0 ? SaveOutcome() : SaveOutcome(static_cast<SaveError>(WEXITSTATUS(status) - 1));
}

// The status of a child process that ran `body` and exited with its code.
int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = -1;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return status;
}

SaveOutcome SavedInChild(const std::function<SaveOutcome()>& save) {
  return OutcomeOf(InChild([&] { return ExitCode(save()); }));
}

// The case's own folder, holding out.csv with the earlier content; with a
// second name (a hard link) where `secondName`, so that a save writes it in
// place. Empty when the folder cannot be set up.
QString EarlierFile(const QTemporaryDir& dir, const char* name, const std::string& earlier, bool secondName) {
  const QString folder = CaseFolder(dir, name);
  const QString path = folder + "/out.csv";
  if (!QDir().mkdir(folder)) return {};
  WriteBytes(path, earlier);
  if (secondName && ::link(qPrintable(path), qPrintable(folder + "/second.csv")) != 0) return {};
  return path;
}

const char* ErrorName(const SaveOutcome& outcome) { return outcome ? "saved" : SaveErrorName(outcome.error()); }

// The test's hook for the steps of a save, for as long as it lives.
struct PlantedSteps {
  explicit PlantedSteps(SaveStepHook hook) { SetSaveStepHook(std::move(hook)); }
  ~PlantedSteps() { SetSaveStepHook({}); }
  PlantedSteps(const PlantedSteps&) = delete;
  PlantedSteps& operator=(const PlantedSteps&) = delete;
};

// A kill, a crash or a power cut can end the program at any moment of a
// save. Here a child process saves 16 MB and is killed as it reaches one
// piece or another of its content, or one step or another of the writing
// (the sync of the written file, the close of a new one): whether the save
// replaces the file or writes it in place (a file with a second name), the
// file holds either its earlier content or the whole new one, never a mix,
// and nothing else is left in the folder. Only the raw write in place and
// the cut after it, a few milliseconds, remain a window (see bench_file_save).
TEST(SaveFile, AKillLeavesTheEarlierFileOrTheNewOne) {
  const std::string earlier = EarlierContent(std::size_t{16} << 20);
  // A little shorter, so that a file written in place is cut.
  const std::string saved = Lines((std::size_t{16} << 20) - 65536, "new line", 'n');
  const int pieces = PieceCount(saved);
  // Eight moments from the first piece to the last, the steps of the
  // writing, then a save left alone.
  struct Moment {
    int piece;  // 0: none
    std::optional<SaveStep> step;
    bool replacedOnly;
  };
  std::vector<Moment> moments;
  constexpr int PieceMoments = 8;
  for (int m = 0; m < PieceMoments; ++m) moments.push_back({1 + m * (pieces - 1) / (PieceMoments - 1), {}, false});
  moments.push_back({0, SaveStep::Sync, false});
  moments.push_back({0, SaveStep::Close, true});
  moments.push_back({0, {}, false});
  const auto describe = [pieces](const Moment& m) {
    if (m.piece != 0) return "killed at piece " + std::to_string(m.piece) + " of " + std::to_string(pieces);
    if (m.step == SaveStep::Sync) return std::string("killed at the sync");
    if (m.step == SaveStep::Close) return std::string("killed at the close");
    return std::string("not killed");
  };
  QTemporaryDir dir;
  struct Way {
    const char* name;
    bool secondName;
  };
  const Way ways[] = {{"replaced", false}, {"in place", true}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const QString folder = CaseFolder(dir, way.name);
    const QString path = EarlierFile(dir, way.name, earlier, way.secondName);
    ASSERT_FALSE(path.isEmpty());
    const QStringList entries = Entries(folder);
    for (const Moment& moment : moments) {
      if (moment.replacedOnly && way.secondName) continue;
      SCOPED_TRACE(describe(moment));
      const bool killed = moment.piece != 0 || moment.step;
      const int status = InChild([&] {
        SetSaveStepHook([&moment](SaveStep step) {
          if (step == moment.step) ::raise(SIGKILL);
          return 0;
        });
        return ExitCode(SaveFile(path, InPieces(saved, [&moment](int piece) {
          if (piece == moment.piece) ::raise(SIGKILL);
        })));
      });
      if (killed) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
      } else {
        EXPECT_STREQ(ErrorName(OutcomeOf(status)), "saved");
      }
      const bool holdsEarlier = FileHolds(path, earlier);
      if (!killed) {
        EXPECT_TRUE(FileHolds(path, saved));
      } else if (!holdsEarlier && !FileHolds(path, saved)) {
        ADD_FAILURE() << "neither the earlier file nor the new one: " << FileHolds(path, earlier).message();
      }
      if (way.secondName) {
        EXPECT_EQ(Inode(folder + "/second.csv"), Inode(path));
      }
      EXPECT_EQ(Entries(folder), entries);
      // The next moment starts from the earlier file alone.
      for (const QString& name : Entries(folder))
        if (!entries.contains(name)) QFile::remove(folder + "/" + name);
      if (!holdsEarlier) WriteBytes(path, earlier);
    }
  }
}

// Two copies of the program save one file at once. The saves end as if one
// had followed the other: the file holds the whole content of the save that
// ended last among those that report success, and a save that reports a
// failure has left the file as it was.
TEST(SaveFile, TwoSavesOfOneFileAtOnce) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.csv");
  // A second name: both copies write the file in place.
  const std::string earlier = EarlierContent(std::size_t{6} << 20);
  WriteBytes(path, earlier);
  ASSERT_EQ(::link(qPrintable(path), qPrintable(dir.filePath("second.csv"))), 0);
  const std::string firstContent = Lines(std::size_t{8} << 20, "first", 'A');
  const std::string secondContent = Lines(std::size_t{4} << 20, "second", 'B');

  // The second save runs whole while the first is half way through forming
  // its content.
  int half[2];
  int go[2];
  ASSERT_EQ(::pipe(half), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    ::close(half[0]);
    ::close(go[1]);
    const int middle = PieceCount(firstContent) / 2;
    ::_exit(ExitCode(SaveFile(path, InPieces(firstContent, [&](int piece) {
      if (piece != middle) return;
      char c = 'h';
      if (::write(half[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(100);
    }))));
  }
  ::close(half[1]);
  ::close(go[0]);
  char c = 0;
  const bool halfWay = ::read(half[0], &c, 1) == 1;
  const SaveOutcome second =
      halfWay ? SavedInChild([&] { return SaveFile(path, InPieces(secondContent)); }) : SaveError::Other;
  // The first goes on; had it ended already, no one reads this.
  [[maybe_unused]] const ssize_t sent = ::write(go[1], &c, 1);
  ::close(go[1]);
  ::close(half[0]);
  int firstStatus = -1;
  ASSERT_EQ(::waitpid(first, &firstStatus, 0), first);
  ASSERT_TRUE(halfWay) << "the first save ended before its middle row";

  if (OutcomeOf(firstStatus)) {
    EXPECT_TRUE(FileHolds(path, firstContent)) << "the first save ended last";
  } else if (second) {
    EXPECT_TRUE(FileHolds(path, secondContent)) << "only the second save succeeded";
  } else {
    ADD_FAILURE() << "neither save succeeded";
  }
}

// A save of a file that another save holds waits for it: when the other
// lets go within 2 s the save goes on after it; else it fails, saying the
// file is in use, and leaves the other's file. The first save holds the file
// at the moment a second writer would spoil most: written in place, between
// its write and the cut to its length; replacing the file, before the
// rename, after which the file the second waits for has no name.
TEST(SaveFile, ASaveWaitsForAnotherOfTheSameFile) {
  struct Case {
    const char* name;
    bool secondName;  // written in place
    SaveStep held;
    int holdMilliseconds;
    bool secondSaves;
  };
  const Case cases[] = {
      {"held in place for 0.3 s", true, SaveStep::Truncate, 300, true},
      {"held in place for 2.5 s", true, SaveStep::Truncate, 2500, false},
      {"replaced while the second waits", false, SaveStep::Sync, 300, true},
  };
  // Both contents shorter than the earlier one, so both saves in place cut
  // the file.
  const std::string earlier = EarlierContent(64 * 1024);
  const std::string firstContent = Lines(16 * 1024, "first", 'A');
  const std::string secondContent = Lines(32 * 1024, "second", 'B');
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = CaseFolder(dir, c.name);
    const QString path = EarlierFile(dir, c.name, earlier, c.secondName);
    ASSERT_FALSE(path.isEmpty());
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
      ::close(held[0]);
      SetSaveStepHook([&](SaveStep step) {
        if (step != c.held) return 0;
        const char h = 'h';
        if (::write(held[1], &h, 1) != 1) ::_exit(2);
        ::usleep(static_cast<useconds_t>(c.holdMilliseconds) * 1000);
        return 0;
      });
      ::_exit(ExitCode(SaveFile(path, InPieces(firstContent))));
    }
    ::close(held[1]);
    char h = 0;
    const bool holding = ::read(held[0], &h, 1) == 1;
    ::close(held[0]);
    const SaveOutcome second =
        holding ? SavedInChild([&] { return SaveFile(path, InPieces(secondContent)); }) : SaveError::Other;
    int firstStatus = -1;
    ASSERT_EQ(::waitpid(first, &firstStatus, 0), first);
    ASSERT_TRUE(holding) << "the first save never reached the step it holds the file at";
    EXPECT_STREQ(ErrorName(OutcomeOf(firstStatus)), "saved");
    if (c.secondSaves) {
      EXPECT_STREQ(ErrorName(second), "saved");
      EXPECT_TRUE(FileHolds(path, secondContent));
    } else {
      EXPECT_STREQ(ErrorName(second), "InUse");
      EXPECT_TRUE(FileHolds(path, firstContent));
    }
    EXPECT_EQ(Entries(folder).size(), c.secondName ? 2 : 1);
  }
}

// A disk or a network file system can fail a save late: at its sync, at the
// close of the new file, at the cut of a file written in place to its new
// length. The earlier file then stays as it was, its times included, nothing
// else is left, and the save says the disk failed. The new file that
// replaces the earlier one is made without a name, or named from the start
// where the file system has no unnamed files.
TEST(SaveFile, LateFailuresKeepTheEarlierFile) {
  struct Case {
    const char* name;
    std::optional<SaveStep> failing;
    bool unnamed;
    bool inPlace;  // a file with a second name
  };
  const Case cases[] = {
      {"sync, replaced", SaveStep::Sync, true, false},
      {"sync, replaced by a named file", SaveStep::Sync, false, false},
      {"close, replaced", SaveStep::Close, true, false},
      {"close, replaced by a named file", SaveStep::Close, false, false},
      {"sync, in place", SaveStep::Sync, true, true},
      {"cut to length, in place", SaveStep::Truncate, true, true},
      {"nothing, replaced by a named file", std::nullopt, false, false},
  };
  // 200 KB, cut to the new content's 100 KB where written in place.
  const std::string earlier = EarlierContent(200 * 1024);
  const std::string content = Lines(100 * 1024, "new line", 'n');
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = CaseFolder(dir, c.name);
    const QString path = EarlierFile(dir, c.name, earlier, c.inPlace);
    ASSERT_FALSE(path.isEmpty());
    test::SetTimes(path, 1000000000);
    const test::FileTimes times = test::TimesOf(path);
    const ino_t inode = Inode(path);
    const QStringList entries = Entries(folder);
    SaveOutcome outcome;
    {
      const PlantedSteps planted([&c](SaveStep step) {
        if (step == SaveStep::UnnamedFile && !c.unnamed) return EOPNOTSUPP;
        return step == c.failing ? EIO : 0;
      });
      outcome = SaveFile(path, InPieces(content));
    }
    EXPECT_EQ(Entries(folder), entries);
    if (!c.failing) {
      EXPECT_STREQ(ErrorName(outcome), "saved");
      EXPECT_TRUE(FileHolds(path, content));
      continue;
    }
    EXPECT_STREQ(ErrorName(outcome), "DiskError");
    EXPECT_EQ(outcome.systemError(), EIO);
    EXPECT_EQ(test::TimesOf(path), times);
    EXPECT_TRUE(FileHolds(path, earlier));
    EXPECT_EQ(Inode(path), inode);
  }
}

// Extended attributes as the kernel holds them. The access control list is
// one: system.posix_acl_access, a version word and one entry of tag,
// permissions and id per line of the list.
std::string Attribute(const QString& path, const char* name) {
  const QByteArray file = path.toLocal8Bit();
  const ssize_t size = ::getxattr(file.constData(), name, nullptr, 0);
  if (size < 0) return std::string("<") + std::strerror(errno) + ">";
  std::string value(static_cast<std::size_t>(size), '\0');
  const ssize_t got = ::getxattr(file.constData(), name, value.data(), value.size());
  return got < 0 ? std::string("<") + std::strerror(errno) + ">" : value.substr(0, static_cast<std::size_t>(got));
}

std::string AccessControlList(std::uint16_t userBits, std::uint32_t namedUser, std::uint16_t namedBits,
                              std::uint16_t groupBits, std::uint16_t maskBits, std::uint16_t otherBits) {
  std::string acl;
  const auto put = [&acl](std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const auto entry = [&put](std::uint16_t tag, std::uint16_t bits, std::uint32_t id) {
    put(tag, 2);
    put(bits, 2);
    put(id, 4);
  };
  constexpr std::uint32_t NoId = 0xffffffffu;
  put(2, 4);  // the list's version
  entry(0x01, userBits, NoId);     // the owner
  entry(0x02, namedBits, namedUser);
  entry(0x04, groupBits, NoId);    // the owning group
  entry(0x10, maskBits, NoId);     // the most any group or named user gets
  entry(0x20, otherBits, NoId);
  return acl;
}

// What the owning group may do (4 read, 2 write, 1 run): its entry of the
// access control list where the file has one, else the mode's group bits.
int OwningGroupBits(const QString& path) {
  const std::string acl = Attribute(path, "system.posix_acl_access");
  if (acl.size() >= 4 && acl[0] == 2) {
    for (std::size_t at = 4; at + 8 <= acl.size(); at += 8) {
      if (static_cast<unsigned char>(acl[at]) == 0x04) return static_cast<unsigned char>(acl[at + 2]);
    }
  }
  return (Mode(path) >> 3) & 7;
}

// A file replaced by a new one keeps every extended attribute and no other,
// and no permission widens. With its own access control list, the mode's
// group bits are the list's mask (rw-, for a named user), while the owning
// group may only read; without one, the new file must not keep the list it
// took from its folder's default, which would let a named user read.
TEST(SaveFile, AReplacedFileKeepsItsAccessControlListAndAttributes) {
  struct Case {
    const char* name;
    std::string fileList;       // empty: none
    std::string folderDefault;  // empty: none
    int mode;
  };
  const Case cases[] = {
      {"a list of its own", AccessControlList(6, 4242, 6, 4, 6, 4), "", 0664},
      {"no list, in a folder with a default list", "", AccessControlList(7, 4242, 6, 5, 7, 5), 0640},
  };
  const std::string origin = "field survey 2024";
  const std::string content = "new\r\n";
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = CaseFolder(dir, c.name);
    const QString path = folder + "/out.csv";
    const QByteArray file = path.toLocal8Bit();
    ASSERT_TRUE(QDir().mkdir(folder));
    WriteBytes(path, "earlier\r\n");
    ASSERT_EQ(::chmod(file.constData(), c.mode), 0);
    if (!c.fileList.empty() &&
        ::setxattr(file.constData(), "system.posix_acl_access", c.fileList.data(), c.fileList.size(), 0) != 0)
      GTEST_SKIP() << "the test's file system takes no access control list: " << std::strerror(errno);
    if (::setxattr(file.constData(), "user.kestrune.origin", origin.data(), origin.size(), 0) != 0)
      GTEST_SKIP() << "the test's file system takes no user attributes: " << std::strerror(errno);
    if (!c.folderDefault.empty() && ::setxattr(qPrintable(folder), "system.posix_acl_default",
                                               c.folderDefault.data(), c.folderDefault.size(), 0) != 0)
      GTEST_SKIP() << "the test's file system takes no default access control list: " << std::strerror(errno);
    ASSERT_EQ(Mode(path), c.mode);
    ASSERT_EQ(OwningGroupBits(path), 4);

    ASSERT_TRUE(SaveFile(path, InPieces(content)));
    EXPECT_EQ(ReadBytes(path), content);
    EXPECT_EQ(Mode(path), c.mode);
    EXPECT_EQ(OwningGroupBits(path), 4) << "the owning group may only read";
    EXPECT_EQ(Attribute(path, "system.posix_acl_access"), c.fileList.empty() ? "<No data available>" : c.fileList);
    EXPECT_EQ(Attribute(path, "user.kestrune.origin"), origin);
    EXPECT_EQ(Entries(folder), QStringList{"out.csv"});
  }
}

// An attribute the user may not give a new file (one in the security space,
// which only a privileged user sets, as a security module's label) keeps the
// file from being replaced: it is written in place, and keeps the attribute.
TEST(SaveFile, AFileWithAnAttributeNoNewFileCanTakeIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file a security attribute";
  const struct passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || nobody->pw_uid == 0) GTEST_SKIP() << "no unprivileged user to run as";
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  const QString folder = dir.filePath("users");
  const QString path = folder + "/out.csv";
  ASSERT_TRUE(QDir().mkdir(folder));
  WriteBytes(path, "earlier\r\n");
  ASSERT_EQ(::chown(qPrintable(folder), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(::chown(qPrintable(path), nobody->pw_uid, nobody->pw_gid), 0);
  const std::string label = "kept:by:a:privileged:user";
  if (::setxattr(qPrintable(path), "security.kestrune", label.data(), label.size(), 0) != 0)
    GTEST_SKIP() << "the test's file system takes no security attribute: " << std::strerror(errno);
  const ino_t before = Inode(path);
  const std::string content = "new\r\n";

  const int status = InChild([&] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
      return 100;  // not the user: no outcome of a save
    return ExitCode(SaveFile(path, InPieces(content)));
  });
  EXPECT_STREQ(ErrorName(OutcomeOf(status)), "saved");
  EXPECT_EQ(ReadBytes(path), content);
  EXPECT_EQ(Inode(path), before);
  EXPECT_EQ(Attribute(path, "security.kestrune"), label);
  EXPECT_EQ(Entries(folder), QStringList{"out.csv"});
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

}  // namespace
}  // namespace kes
