#pragma once
// What the tests of saving need around a file: its bytes, its identity and
// times, a folder's entries, and a save run as an unprivileged user or under
// a limit on the size of the files it writes.

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace kes::test {

// The file's bytes, or "<missing>".
std::string ReadBytes(const QString& path);
// Writes the bytes over the file (the same file where it exists).
void WriteBytes(const QString& path, const std::string& bytes);

// Equal bytes; else their sizes and where they part, not a screenful of them.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected);

// Whether the file holds exactly these bytes, read a piece at a time rather
// than whole, as large files are compared many times; else where they part.
::testing::AssertionResult FileHolds(const QString& path, const std::string& expected);

// A case's own folder in the test's temporary folder, named after the case.
QString CaseFolder(const QTemporaryDir& dir, const char* name);

// Every entry of the folder, hidden ones included, by name.
QStringList Entries(const QString& folder);

ino_t Inode(const QString& path);
int Mode(const QString& path);

// The access and modification times to the nanosecond; zero where the file
// is missing.
struct FileTimes {
  timespec access{};
  timespec modification{};
  bool operator==(const FileTimes& other) const;
};
FileTimes TimesOf(const QString& path);
// Sets both times to `seconds` after the epoch.
void SetTimes(const QString& path, time_t seconds);
void PrintTo(const FileTimes& times, std::ostream* out);

// Runs `body` in a child process, never in the test process, whose limits
// must not change: under a limit on the size of the files it writes when one
// is given (their writes then fail with EFBIG, as on a full disk), and as an
// unprivileged user where the test runs as root, whose rights would let it
// create files in any folder; the folder and what it holds are handed to that
// user first. Its result, or why there is none.
enum class AsUser { Passed, Failed, Unavailable };
AsUser RunAsUser(const QString& folder, const std::function<bool()>& body,
                 rlim_t fileSizeLimit = RLIM_INFINITY);

}  // namespace kes::test

// Names in failure messages as text, not as arrays of 16-bit units; beside
// QString, where the printer looks for it.
void PrintTo(const QString& text, std::ostream* out);
