// Inputs of any size, or without end, are judged as they are read: the
// import stops at the first failure and holds no more than a field at a
// time, so it stays within a small, fixed amount of memory. Each import runs
// in a child process under a limit on its address space, as a machine short
// of memory would impose it; the files are sparse and cost no disk.
#include "import/reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "model/session.h"

namespace kes {
namespace {

constexpr std::int64_t MB = std::int64_t{1} << 20;
constexpr std::int64_t GB = std::int64_t{1} << 30;

// Under AddressSanitizer the test below is skipped, and so are its helpers.
#if !defined(__SANITIZE_ADDRESS__)

// A number from /proc/self/<file>, on the line that starts with `key`; -1 when
// there is none.
std::int64_t ProcValue(const char* file, const std::string& key) {
  std::ifstream in(std::string("/proc/self/") + file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stoll(line.substr(key.size()));
  return -1;
}

struct Outcome {
  int error = -1;              // the ImportError, or -1: imported
  std::int64_t peakKB = -1;    // resident memory the import added at its peak
  std::int64_t readBytes = -1; // read from files during the import
};

// Imports `path` into a fresh session in a child process whose address space
// may grow by `headroom` at most. Empty when the child did not come back with
// a result (killed, or it could not be set up).
std::optional<Outcome> ImportInChild(const std::string& path, DataKind kind, std::int64_t headroom) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(channel[0]);
    const rlim_t size = static_cast<rlim_t>(ProcValue("status", "VmSize:") * 1024 + headroom);
    const struct rlimit limit {size, size};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
    // The peak resident size counts from here (where the system offers it).
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const std::int64_t rssBefore = ProcValue("status", "VmRSS:");
    const std::int64_t readBefore = ProcValue("io", "rchar: ");
    Session session;
    const std::optional<ImportError> error = ApplyImportFile(session, kind, path);
    Outcome outcome;
    outcome.error = error ? static_cast<int>(*error) : -1;
    outcome.peakKB = ProcValue("status", "VmHWM:") - rssBefore;
    if (readBefore >= 0) outcome.readBytes = ProcValue("io", "rchar: ") - readBefore;
    const bool sent = ::write(channel[1], &outcome, sizeof outcome) == sizeof outcome;
    ::_exit(sent ? 0 : 3);
  }
  ::close(channel[1]);
  Outcome outcome;
  const bool got = ::read(channel[0], &outcome, sizeof outcome) == sizeof outcome;
  ::close(channel[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !got)
    return std::nullopt;
  return outcome;
}

// `content` at the start of a file of `size` bytes: the rest a hole that
// reads as zeros and takes no disk.
void MakeSparseFile(const std::string& path, const std::string& content, std::int64_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

std::string Rows(int count) {
  std::string rows = "Site,Lon,Lat,Alt,TLR,PLR,Tmean\n";
  for (int r = 1; r <= count; ++r) rows.append("S").append(std::to_string(r)).append(",1,2,3,4,5,6\n");
  return rows;
}

std::string HeaderFields(int count) {
  std::string header = "Site";
  for (int c = 1; c < count; ++c) header.append(",C").append(std::to_string(c));
  return header + "\n";
}

// A writer that keeps the file growing while it is imported, a hole at a
// time, until it is stopped.
pid_t KeepGrowing(const std::string& path, std::int64_t from) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  for (std::int64_t size = from; fd >= 0 && size < 256 * GB; size += 64 * MB) {
    if (::ftruncate(fd, size) != 0) break;
    ::usleep(1000);
  }
  ::_exit(0);
}

#endif

TEST(BoundedMemory, EndlessAndHugeInputsFailWithoutBeingHeld) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no limit on it can be set";
#else
  char folder[] = "/tmp/kes_bounded_XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  struct Case {
    const char* name;
    std::string content;  // at the start of the file
    std::int64_t size;    // the file's size, the rest a hole
    bool growing;         // a writer keeps making it longer
    DataKind kind;
    ImportError expected;
  };
  const Case cases[] = {
      {"2 GB of zeros: a line without end", "", 2 * GB, false, DataKind::Reference,
       ImportError::OutOfMemory},
      {"targets: 4 GB of zeros", "", 4 * GB, false, DataKind::Target, ImportError::OutOfMemory},
      {"a header, then a 1 GB line", "Site,Lon,Lat,Alt,TLR,PLR,T\nA,", 1 * GB, false,
       DataKind::Reference, ImportError::OutOfMemory},
      {"a 10000th row, then 2 GB more", Rows(MaxDataRows + 1), 2 * GB, false, DataKind::Reference,
       ImportError::TooManyRows},
      {"502 header fields, then 2 GB more", HeaderFields(502), 2 * GB, false, DataKind::Reference,
       ImportError::HeaderTooLong},
      {"an empty cell in row 3, then 2 GB more", Rows(2) + "S3,1,2,3,4,5,\n", 2 * GB, false,
       DataKind::Reference, ImportError::BlankCell},
      {"a file that keeps growing", "Site,", 64 * MB, true, DataKind::Reference,
       ImportError::OutOfMemory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string(folder) + "/input.csv";
    MakeSparseFile(path, c.content, c.size);
    const pid_t writer = c.growing ? KeepGrowing(path, c.size) : 0;
    const std::optional<Outcome> outcome = ImportInChild(path, c.kind, 3 * GB / 2);
    if (writer > 0) {
      ::kill(writer, SIGKILL);
      ::waitpid(writer, nullptr, 0);
    }
    ::unlink(path.c_str());
    ASSERT_TRUE(outcome) << "the import did not come back: killed, or no child could be made";
    std::printf("[          ] %s: %s, peak %lld KB, %lld bytes read\n", c.name,
                outcome->error < 0 ? "imported" : ImportErrorName(static_cast<ImportError>(outcome->error)),
                static_cast<long long>(outcome->peakKB), static_cast<long long>(outcome->readBytes));
    EXPECT_EQ(outcome->error, static_cast<int>(c.expected));
    EXPECT_LT(outcome->peakKB, 200 * 1024);
    if (outcome->readBytes >= 0) {
      EXPECT_LT(outcome->readBytes, 16 * MB) << "read on after the failure";
    }
  }
  ::rmdir(folder);
#endif
}

}  // namespace
}  // namespace kes
