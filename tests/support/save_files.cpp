/*
 * Test helpers for saving: reading and writing a file's bytes, comparing byte strings with a short
 * report of where they part, and reading a file's inode, permission bits and times. FileHolds
 * checks a file in 1 MiB pieces and hands a mismatching piece to SameBytes for the report.
 * RunAsUser runs a body in a forked child. When the test runs as root, it first gives the folder
 * and its direct entries to "nobody". The child drops privileges and applies the size limit, and
 * its exit status becomes the result, with code 3 kept for setup failures.
 */
#include "save_files.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string_view>

namespace kes::test {

std::string ReadBytes(const QString& path) {
  QFile f(path);
  // An unopenable file yields the marker instead of failing, so a missing file can be compared
  // like any other.
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  // ASSERT_ in a void helper returns only from this function; the calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // With both ranges given, mismatch stops at the shorter end. For "ab" against "abc" they part at
  // byte 2, and the shown tail of actual is empty.
  const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return ::testing::AssertionFailure()
         << "holds " << actual.size() << " bytes where " << expected.size()
         << " were expected, parting at byte " << (a - actual.begin()) << ": "
         << ::testing::PrintToString(actual.substr(static_cast<std::size_t>(a - actual.begin()), 24));
}

::testing::AssertionResult FileHolds(const QString& path, const std::string& expected) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "no file";
  // Sizes are checked first because the loop stops at expected.size(), so a longer file would
  // otherwise pass.
  if (f.size() != static_cast<qint64>(expected.size()))
    return ::testing::AssertionFailure() << "holds " << f.size() << " bytes where " << expected.size()
                                         << " were expected";
  // One buffer serves every read. A 2.5 MiB file takes three reads, the last returning 0.5 MiB.
  std::string piece(std::size_t{1} << 20, '\0');
  for (std::size_t at = 0; at < expected.size();) {
    const qint64 got = f.read(piece.data(), static_cast<qint64>(piece.size()));
    if (got <= 0) return ::testing::AssertionFailure() << "cannot be read past byte " << at;
    const std::string_view part(piece.data(), static_cast<std::size_t>(got));
    // SameBytes sees only this piece, so its byte position counts from `at`, which the suffix
    // reports.
    if (part != std::string_view(expected).substr(at, part.size()))
      return SameBytes(std::string(part), expected.substr(at, part.size()))
             << " (in the piece from byte " << at << ")";
    at += part.size();
  }
  return ::testing::AssertionSuccess();
}

QString CaseFolder(const QTemporaryDir& dir, const char* name) {
  // A case named "keeps old file" gets the folder "keeps_old_file".
  return dir.filePath(QString::fromUtf8(name).replace(' ', '_'));
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

ino_t Inode(const QString& path) {
  struct stat info {};
  // lstat reports a symlink's own inode. 0 means the path could not be examined.
  return ::lstat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

int Mode(const QString& path) {
  struct stat info {};
  // The mask keeps the permission, setuid, setgid and sticky bits. -1 means failure.
  return ::lstat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_mode & 07777 : -1;
}

bool FileTimes::operator==(const FileTimes& other) const {
  return access.tv_sec == other.access.tv_sec && access.tv_nsec == other.access.tv_nsec &&
         modification.tv_sec == other.modification.tv_sec &&
         modification.tv_nsec == other.modification.tv_nsec;
}

FileTimes TimesOf(const QString& path) {
  struct stat info {};
  // Unlike Inode and Mode, stat follows symlinks.
  if (::stat(path.toLocal8Bit().constData(), &info) != 0) return {};
  return {info.st_atim, info.st_mtim};
}

void SetTimes(const QString& path, time_t seconds) {
  // Access comes first, then modification, both with zero nanoseconds.
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0), 0);
}

void PrintTo(const FileTimes& times, std::ostream* out) {
  *out << "accessed " << times.access.tv_sec << "." << times.access.tv_nsec << ", modified "
       << times.modification.tv_sec << "." << times.modification.tv_nsec;
}

AsUser RunAsUser(const QString& folder, const std::function<bool()>& body, rlim_t fileSizeLimit) {
  const bool root = ::geteuid() == 0;
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (root) {
    const struct passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) return AsUser::Unavailable;
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
    QStringList owned{folder};
    // Only direct entries are handed over, not the contents of subfolders.
    for (const QString& name : Entries(folder)) owned.append(folder + "/" + name);
    for (const QString& path : owned)
      if (::lchown(path.toLocal8Bit().constData(), uid, gid) != 0) return AsUser::Unavailable;
  }
  const std::string rootFolder = folder.toStdString();
  const pid_t pid = ::fork();
  if (pid < 0) return AsUser::Unavailable;
  // In the child, setgroups and setgid must come before setuid, as an unprivileged process can no
  // longer change its groups.
  if (pid == 0) {
    // The folder itself may be read-only: all the user needs is to reach it.
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
      ::_exit(3);
    // This check runs as the new user, so an unreachable folder gives Unavailable and not a
    // failing body.
    if (::access(rootFolder.c_str(), X_OK) != 0) ::_exit(3);
    if (fileSizeLimit != RLIM_INFINITY) {
      // A write beyond the limit then fails instead of ending the process.
      const struct rlimit limit {fileSizeLimit, fileSizeLimit};
      if (::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ::_exit(3);
    }
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return AsUser::Unavailable;
  // A child killed by a signal is not WIFEXITED and so counts as Failed.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return AsUser::Unavailable;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? AsUser::Passed : AsUser::Failed;
}

}  // namespace kes::test

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
