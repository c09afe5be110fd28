#include "saving/file_save.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>

#include "model/file_descriptor.h"

namespace kes {

namespace {

using Clock = std::chrono::steady_clock;

// A content grows by blocks of this size: few enough for tens of megabytes,
// and each written in one call.
constexpr std::size_t BlockBytes = std::size_t{1} << 20;

// The most of a file's earlier content a write in place keeps aside: far
// beyond the largest file this program writes (84 MB for 9,999 targets and
// 494 parameters). A larger file is not written in place, as its content
// could not be put back.
constexpr off_t MaxKeptBytes = off_t{256} << 20;

// Deep enough for any sensible chain of links, short of a loop.
constexpr int MaxLinkDepth = 40;

// How long a save waits for another that holds the file, as another copy of
// the program does while it writes, syncs and closes it: long enough for the
// largest file on a local disk, short enough that the user is soon told.
constexpr std::chrono::milliseconds LockWait{2000};
constexpr std::chrono::milliseconds LockRetry{10};

SaveStepHook& StepHook() {
  static SaveStepHook hook;
  return hook;
}

// The errno the test's hook fails the step with; 0 to run it.
int Planted(SaveStep step) { return StepHook() ? StepHook()(step) : 0; }

// Each of the calls below returns 0, or the errno of its failure.

int Sync(int fd) {
  if (const int planted = Planted(SaveStep::Sync)) return planted;
  for (;;) {
    if (::fsync(fd) == 0) return 0;
    if (errno == EINTR) continue;
    // A file system that offers no sync has nothing to report.
    return errno == EINVAL ? 0 : errno;
  }
}

int Truncate(int fd, off_t length) {
  if (const int planted = Planted(SaveStep::Truncate)) return planted;
  return ::ftruncate(fd, length) == 0 ? 0 : errno;
}

int WriteAllAt(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t done = ::pwrite(fd, data, size, offset);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return errno;
    if (done == 0) return EIO;
    data += done;
    size -= static_cast<std::size_t>(done);
    offset += done;
  }
  return 0;
}

int WriteContent(int fd, const FileSink& content) {
  off_t offset = 0;
  for (const std::string& block : content.Blocks()) {
    if (const int error = WriteAllAt(fd, block.data(), block.size(), offset)) return error;
    offset += static_cast<off_t>(block.size());
  }
  return 0;
}

// The file's first `length` bytes, or fewer where it has become shorter.
int ReadAll(int fd, off_t length, std::string& bytes) {
  try {
    bytes.resize(static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
  for (std::size_t got = 0; got < bytes.size();) {
    const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) bytes.resize(got);
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

// The file a path names, its links followed: saving through a link writes
// the file it points to and leaves the link as it is.
std::string FollowLinks(std::string path) {
  for (int depth = 0; depth < MaxLinkDepth; ++depth) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) return path;
    std::string next(target, static_cast<std::size_t>(length));
    if (next.front() != '/') {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos) next.insert(0, path, 0, slash + 1);
    }
    path = std::move(next);
  }
  return path;  // still a link: refused as no regular file
}

// A name of fixed, short length, so that it fits beside a file whose own name
// is as long as the system allows; another one at every call.
std::string ShortName() {
  static std::uint64_t counter = 0;
  // splitmix64: distinct names from consecutive seeds.
  std::uint64_t z = (static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()) ^
                     (static_cast<std::uint64_t>(::getpid()) << 32)) +
                    ++counter * 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".kestrune-";
  for (int i = 0; i < 6; ++i, z /= 36) name.push_back(digits[z % 36]);
  return name;
}

constexpr int NameAttempts = 100;

// The file a save replaces or writes in place, open, and locked for the
// whole save.
struct Target {
  FileDescriptor fd;
  struct stat info {};
  bool readable = false;
};

// Takes the lock, waiting while another save holds it, up to `deadline`.
// Where the file system offers no locks (a network file system without its
// lock service) the save goes on without one rather than not at all.
int Lock(int fd, Clock::time_point deadline) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return 0;
    if (Clock::now() >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(LockRetry);
  }
}

// Opens and locks the file the name holds; `target` stays empty where there
// is no such file.
SaveOutcome OpenTarget(int folder, const std::string& name, std::optional<Target>& target) {
  const Clock::time_point deadline = Clock::now() + LockWait;
  for (;;) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
      return errno == ENOENT ? SaveOutcome() : SaveOutcome::SystemFailure(errno);
    if (!S_ISREG(named.st_mode)) return SaveError::NotAFile;
    Target opened;
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    opened.fd = FileDescriptor(::openat(folder, name.c_str(), O_RDWR | Flags));
    opened.readable = opened.fd.ok();
    // A file the user may write but not read can still be replaced.
    if (!opened.fd.ok() && errno == EACCES) opened.fd = FileDescriptor(::openat(folder, name.c_str(), O_WRONLY | Flags));
    if (!opened.fd.ok()) {
      if (errno == ENOENT) continue;  // gone meanwhile: a new file after all
      return SaveOutcome::SystemFailure(errno);
    }
    if (const int error = Lock(opened.fd.get(), deadline)) return SaveOutcome::SystemFailure(error);
    if (::fstat(opened.fd.get(), &opened.info) != 0) return SaveOutcome::SystemFailure(errno);
    if (!S_ISREG(opened.info.st_mode)) return SaveError::NotAFile;
    // While this save waited, the other may have replaced the file: the
    // lock then guards a file that no longer has the name.
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.info.st_dev && named.st_ino == opened.info.st_ino) {
      target = std::move(opened);
      return {};
    }
    if (Clock::now() >= deadline) return SaveOutcome::SystemFailure(EWOULDBLOCK);
  }
}

// Puts back the earlier content, its length and its times after a failed
// write in place. It writes no further than the file reached before, so no
// limit that the file already kept to can stop it; should it fail all the
// same, nothing more can be done.
void PutBack(int fd, const std::string& earlier, const struct stat& info) {
  WriteAllAt(fd, earlier.data(), earlier.size(), 0);
  ::ftruncate(fd, static_cast<off_t>(earlier.size()));
  const timespec times[2] = {info.st_atim, info.st_mtim};
  ::futimens(fd, times);
  ::fsync(fd);
}

// Writes over the file's earlier content, so it stays the same file, with its
// owner, mode, attributes and hard links. The earlier content is read whole
// first and put back should anything fail. As the content is formed before,
// the file holds a mix of new and earlier bytes only while the formed bytes
// go to the system and until the cut to the new length: for the largest file
// (84 MB, 9,999 targets by 494 parameters) about 9 ms, where forming it takes
// about 0.8 s (bench_file_save, with the file in the page cache). A kill in
// that window, or a power cut before the sync has ended (about 70 ms in all
// on the disk measured), still leaves such a mix.
SaveOutcome WriteInPlace(const Target& target, const FileSink& content) {
  const int fd = target.fd.get();
  if (!target.readable) return SaveOutcome::SystemFailure(EACCES);
  if (target.info.st_size > MaxKeptBytes) return SaveError::TooLargeToKeep;
  std::string earlier;
  if (const int error = ReadAll(fd, target.info.st_size, earlier)) return SaveOutcome::SystemFailure(error);
  int error = WriteContent(fd, content);
  if (error == 0 && content.Size() < earlier.size()) error = Truncate(fd, static_cast<off_t>(content.Size()));
  if (error == 0) error = Sync(fd);
  if (error == 0) return {};
  PutBack(fd, earlier, target.info);
  return SaveOutcome::SystemFailure(error);
}

// The names of a file's extended attributes; none where its file system
// keeps none.
int AttributeNames(int fd, std::vector<std::string>& names) {
  names.clear();
  for (;;) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP ? 0 : errno;
    std::string list(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::flistxattr(fd, list.data(), list.size());
    if (got < 0 && errno == ERANGE) continue;  // grown meanwhile
    if (got < 0) return errno;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
      const std::size_t end = list.find('\0', at);
      names.push_back(list.substr(at, end - at));
      at = end == std::string::npos ? list.size() : end + 1;
    }
    return 0;
  }
}

// The attribute's value; ENODATA where the file has no such attribute.
int AttributeValue(int fd, const std::string& name, std::string& value) {
  for (;;) {
    const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return errno;
    value.assign(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return errno;
    value.resize(static_cast<std::size_t>(got));
    return 0;
  }
}

// Gives the new file exactly the extended attributes of the earlier one. Its
// access control list is one of them, and with it the permissions the mode
// cannot tell; those the new file got from its folder's default list go.
int CopyAttributes(int from, int to) {
  std::vector<std::string> names;
  std::vector<std::string> made;
  if (int error = AttributeNames(from, names); error != 0 || (error = AttributeNames(to, made)) != 0)
    return error;
  std::string value;
  std::string present;
  for (const std::string& name : names) {
    if (const int error = AttributeValue(from, name, value)) return error;
    const int has = AttributeValue(to, name, present);
    if (has != 0 && has != ENODATA) return has;
    // One the new file already has (a security label given by its folder)
    // is left as it is, as setting it may need a privilege.
    if (has == 0 && present == value) continue;
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return errno;
  }
  for (const std::string& name : made) {
    if (std::find(names.begin(), names.end(), name) == names.end() && ::fremovexattr(to, name.c_str()) != 0)
      return errno;
  }
  return 0;
}

// Gives the new file what the earlier one has beside its bytes: its group,
// its mode and its extended attributes. Whatever cannot be given keeps the
// file from being replaced.
int TakeOver(const Target& earlier, int to) {
  struct stat made {};
  if (::fstat(to, &made) != 0) return errno;
  // A group the user may not give it would change the file's group.
  if (made.st_gid != earlier.info.st_gid && ::fchown(to, static_cast<uid_t>(-1), earlier.info.st_gid) != 0)
    return errno;
  if (::fchmod(to, earlier.info.st_mode & 07777) != 0) return errno;
  return CopyAttributes(earlier.fd.get(), to);
}

// The new file that replaces the earlier one. Without a name until just
// before the rename where the file system allows, so that a kill leaves
// nothing behind; else under a short hidden name from the start. Its name,
// once it has one, goes on every way out but the rename.
class Temporary {
 public:
  explicit Temporary(int folder) : folder_(folder) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (!name_.empty() && !renamed_) ::unlinkat(folder_, name_.c_str(), 0);
  }

  int fd() const { return file_.get(); }

  // Created as any new file is (0666 less the umask, a folder's default
  // access control list); a file it replaces passes on its own.
  int Create(bool unnamed) {
    unnamed_ = unnamed;
    if (unnamed) {
      if (const int planted = Planted(SaveStep::UnnamedFile)) return planted;
      file_ = FileDescriptor(::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
      return file_.ok() ? 0 : errno;
    }
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
      std::string name = ShortName();
      file_ = FileDescriptor(::openat(folder_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                          0666));
      if (file_.ok()) {
        name_ = std::move(name);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  // A failed close can be the first sign of a failed write (on a network
  // file system, whose close writes back). The unnamed file closes a copy of
  // its descriptor, which runs the same write-back, and stays open to be
  // named.
  int CheckedClose() {
    if (const int planted = Planted(SaveStep::Close)) return planted;
    if (!unnamed_) return file_.Close();
    const int copy = ::fcntl(file_.get(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return errno;
    return ::close(copy) == 0 ? 0 : errno;
  }

  // The unnamed file's short name. Linking a descriptor needs /proc, or a
  // privilege without it.
  int Name() {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
      std::string name = ShortName();
      if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
          (errno != ENOENT || ::linkat(file_.get(), "", folder_, name.c_str(), AT_EMPTY_PATH) != 0)) {
        if (errno == EEXIST) continue;
        return errno;
      }
      name_ = std::move(name);
      return 0;
    }
    return EEXIST;
  }

  int RenameTo(const std::string& name) {
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return errno;
    renamed_ = true;
    return 0;
  }

 private:
  int folder_;
  FileDescriptor file_;
  std::string name_;
  bool unnamed_ = false;
  bool renamed_ = false;
};

enum class Replacement {
  Saved,
  Failed,
  Impossible,     // a file that exists is written in place instead
  NoUnnamedFile,  // the file system keeps no file without a name
};

struct Replaced {
  Replacement how;
  SaveOutcome outcome;
};

// A new file beside the earlier one (if any) that takes its name once it is
// complete.
Replaced Replace(int folder, const std::string& name, const Target* earlier, const FileSink& content,
                 bool unnamed) {
  Temporary temporary(folder);
  if (const int error = temporary.Create(unnamed)) {
    // EOPNOTSUPP: a file system without unnamed files; EISDIR: a kernel
    // older than them.
    if (unnamed && (error == EOPNOTSUPP || error == EISDIR || error == EINVAL))
      return {Replacement::NoUnnamedFile, {}};
    return {Replacement::Impossible, SaveOutcome::SystemFailure(error)};
  }
  if (earlier != nullptr) {
    if (const int error = TakeOver(*earlier, temporary.fd()))
      return {Replacement::Impossible, SaveOutcome::SystemFailure(error)};
  }
  int error = WriteContent(temporary.fd(), content);
  if (error == 0) error = Sync(temporary.fd());
  if (error == 0) error = temporary.CheckedClose();
  if (error != 0) return {Replacement::Failed, SaveOutcome::SystemFailure(error)};
  if (unnamed && temporary.Name() != 0) return {Replacement::NoUnnamedFile, {}};
  if (const int refused = temporary.RenameTo(name))
    return {Replacement::Impossible, SaveOutcome::SystemFailure(refused)};
  return {Replacement::Saved, {}};
}

SaveOutcome Save(const std::string& path, const FileSink& content) {
  if (path.empty()) return SaveError::NotAFile;
  const std::string target = FollowLinks(path);
  const std::size_t slash = target.rfind('/');
  const std::string folderName =
      slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty()) return SaveError::NotAFile;
  // Everything below names the file from its folder, so the temporary name
  // never makes a path longer than the system takes.
  const FileDescriptor folder(::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.ok()) return SaveOutcome::SystemFailure(errno);

  std::optional<Target> earlier;
  if (SaveOutcome opened = OpenTarget(folder.get(), name, earlier); !opened) return opened;
  // Only the user's own file with no other name can be replaced without
  // changing it; any other is written in place.
  if (!earlier || (earlier->info.st_uid == ::geteuid() && earlier->info.st_nlink == 1)) {
    const Target* replaced = earlier ? &*earlier : nullptr;
    Replaced result = Replace(folder.get(), name, replaced, content, true);
    if (result.how == Replacement::NoUnnamedFile) result = Replace(folder.get(), name, replaced, content, false);
    // A refused rename: a folder that lets only a file's owner replace it,
    // a file that is a mount point.
    if (result.how != Replacement::Impossible || !earlier) return result.outcome;
  }
  return WriteInPlace(*earlier, content);
}

}  // namespace

bool FileSink::Write(std::string_view bytes) {
  if (failed_) return false;
  try {
    while (!bytes.empty()) {
      if (blocks_.empty() || blocks_.back().size() == BlockBytes) {
        blocks_.emplace_back();
        blocks_.back().reserve(BlockBytes);
      }
      std::string& block = blocks_.back();
      const std::size_t part = std::min(bytes.size(), BlockBytes - block.size());
      block.append(bytes.data(), part);
      bytes.remove_prefix(part);
      size_ += part;
    }
    return true;
  } catch (const std::bad_alloc&) {
    failed_ = true;
    return false;
  }
}

SaveOutcome SaveFile(const QString& path, const ContentWriter& writeContent) {
  try {
    FileSink content;
    // A content writer that throws abandons the save like one that fails.
    if (!writeContent(content) || content.Failed())
      return content.Failed() ? SaveError::NoMemory : SaveError::Other;
    return Save(QFile::encodeName(path).toStdString(), content);
  } catch (const std::bad_alloc&) {
    return SaveError::NoMemory;
  } catch (...) {
    return SaveError::Other;
  }
}

void SetSaveStepHook(SaveStepHook hook) { StepHook() = std::move(hook); }

}  // namespace kes
