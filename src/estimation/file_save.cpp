#include "estimation/file_save.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace kes {

namespace {

// Large enough that a save of tens of megabytes makes few system calls.
constexpr std::size_t BufferBytes = 64 * 1024;

// The most of a file's earlier content a write in place keeps aside: far
// beyond the largest file this program writes (tens of megabytes). A larger
// file is not written in place, as its content could not be put back.
constexpr off_t MaxKeptBytes = off_t{256} << 20;

// Deep enough for any sensible chain of links, short of a loop.
constexpr int MaxLinkDepth = 40;

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now, for the result: a failed close can be the first sign of a
  // failed write (on a network file system, for one).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool Sync(int fd) {
  for (;;) {
    if (::fsync(fd) == 0) return true;
    if (errno == EINTR) continue;
    // A file system that offers no sync has nothing to report.
    return errno == EINVAL;
  }
}

bool WriteAllAt(int fd, const char* data, std::size_t size, std::int64_t offset) {
  while (size > 0) {
    const ssize_t done = ::pwrite(fd, data, size, offset);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done;
    size -= static_cast<std::size_t>(done);
    offset += done;
  }
  return true;
}

// The content written in full, then flushed. A content writer that throws
// abandons the save like one that fails.
bool WriteContent(FileSink& sink, const ContentWriter& writeContent) {
  try {
    return writeContent(sink) && sink.Flush();
  } catch (...) {
    return false;
  }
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
// is as long as the system allows.
Fd CreateTemporary(int folder, std::string& name) {
  static std::uint64_t counter = 0;
  std::uint64_t seed = static_cast<std::uint64_t>(
                           std::chrono::steady_clock::now().time_since_epoch().count()) ^
                       (static_cast<std::uint64_t>(::getpid()) << 32);
  const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    // splitmix64: distinct names from consecutive seeds.
    std::uint64_t z = (seed += 0x9E3779B97F4A7C15ULL) + ++counter;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    name = ".kestrune-";
    for (int i = 0; i < 6; ++i, z /= 36) name.push_back(digits[z % 36]);
    // Created as any new file is (0666 less the umask); a file it replaces
    // passes on its own mode.
    const int fd = ::openat(folder, name.c_str(),
                            O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return Fd(fd);
  }
  return Fd();
}

// Removes the temporary file on every way out but the rename.
struct TemporaryName {
  int folder;
  const std::string& name;
  bool keep = false;
  ~TemporaryName() {
    if (!keep) ::unlinkat(folder, name.c_str(), 0);
  }
};

// Puts back the bytes a failed write in place covered, and the file's earlier
// length. It writes no further than the file reached before, so no limit that
// the file already kept to can stop it; should it fail all the same, nothing
// more can be done.
void PutBack(int fd, const std::string& earlier, off_t length) {
  WriteAllAt(fd, earlier.data(), earlier.size(), 0);
  ::ftruncate(fd, length);
  Sync(fd);
}

// The rest of the earlier content, from where the new content ends, joins
// what the writes covered, so that the whole of it can be put back.
bool KeepRest(int fd, std::string& earlier, off_t length) {
  try {
    const std::size_t from = earlier.size();
    earlier.resize(static_cast<std::size_t>(length));
    for (std::size_t got = from; got < earlier.size();) {
      const ssize_t n = ::pread(fd, earlier.data() + got, earlier.size() - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Writes over the file's earlier content, so it stays the same file, with its
// owner, mode and hard links. What each write covers is kept aside before it
// is written over, and the rest of the earlier content before the file is
// cut to its new length; should anything fail, all of it is put back and the
// save reports the failure. A kill between the first write and the end
// cannot be undone: the file then holds the new content up to where the
// writing stopped.
bool WriteInPlace(int folder, const std::string& name, const ContentWriter& writeContent) {
  const Fd file(::openat(folder, name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK));
  struct stat info {};
  if (!file.ok() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size > MaxKeptBytes)
    return false;
  std::string earlier;
  FileSink sink(file.get(), &earlier);
  // The new content is on the disk before anything of the earlier one is cut.
  bool saved = WriteContent(sink, writeContent) && Sync(file.get());
  if (saved && sink.Length() < info.st_size) {
    saved = KeepRest(file.get(), earlier, info.st_size) && ::ftruncate(file.get(), sink.Length()) == 0 &&
            Sync(file.get());
  }
  if (saved) return true;
  PutBack(file.get(), earlier, info.st_size);
  return false;
}

bool CopyFile(int from, FileSink& to) {
  std::string chunk(BufferBytes, '\0');
  for (std::int64_t offset = 0;;) {
    const ssize_t got = ::pread(from, chunk.data(), chunk.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!to.Write(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) return false;
    offset += got;
  }
}

enum class Replacement { Saved, Failed, Impossible };

// A new file beside the old one that takes its name once it is complete.
// `existing` describes the file it replaces, if any.
Replacement Replace(int folder, const std::string& name, const struct stat* existing,
                    const ContentWriter& writeContent) {
  std::string temporary;
  Fd file = CreateTemporary(folder, temporary);
  if (!file.ok()) return Replacement::Impossible;
  TemporaryName cleanup{folder, temporary};
  if (existing != nullptr) {
    struct stat made {};
    if (::fstat(file.get(), &made) != 0) return Replacement::Failed;
    // A group the user may not give it would change the file's group.
    if (made.st_gid != existing->st_gid && ::fchown(file.get(), static_cast<uid_t>(-1), existing->st_gid) != 0)
      return Replacement::Impossible;
    if (::fchmod(file.get(), existing->st_mode & 07777) != 0) return Replacement::Impossible;
  }
  FileSink sink(file.get(), nullptr);
  if (!WriteContent(sink, writeContent) || !Sync(file.get()) || !file.Close())
    return Replacement::Failed;
  if (::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0) {
    cleanup.keep = true;
    return Replacement::Saved;
  }
  if (existing == nullptr) return Replacement::Failed;
  // Refused after all (a folder that lets only a file's owner replace it, a
  // file that changed hands meanwhile): the content just written goes into
  // the file in place.
  const Fd copy(::openat(folder, temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!copy.ok()) return Replacement::Failed;
  return WriteInPlace(folder, name, [&](FileSink& to) { return CopyFile(copy.get(), to); })
             ? Replacement::Saved
             : Replacement::Failed;
}

bool Save(const std::string& path, const ContentWriter& writeContent) {
  if (path.empty()) return false;
  const std::string target = FollowLinks(path);
  const std::size_t slash = target.rfind('/');
  const std::string folderName =
      slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty()) return false;
  // Everything below names the file from its folder, so the temporary name
  // never makes a path longer than the system takes.
  const Fd folder(::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.ok()) return false;

  struct stat existing {};
  const bool exists = ::fstatat(folder.get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists) {
    if (!S_ISREG(existing.st_mode)) return false;
    // The right to write the folder is not the right to write the file.
    const Fd probe(
        ::openat(folder.get(), name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK));
    if (!probe.ok()) return false;
  }
  // Only the user's own file with no other name can be replaced without
  // changing it; any other is written in place.
  if (!exists || (existing.st_uid == ::geteuid() && existing.st_nlink == 1)) {
    switch (Replace(folder.get(), name, exists ? &existing : nullptr, writeContent)) {
      case Replacement::Saved: return true;
      case Replacement::Failed: return false;
      case Replacement::Impossible: break;
    }
  }
  return exists && WriteInPlace(folder.get(), name, writeContent);
}

}  // namespace

bool FileSink::Write(std::string_view bytes) {
  if (failed_) return false;
  if (buffer_.size() + bytes.size() > BufferBytes) {
    if (!Flush()) return false;
    if (bytes.size() >= BufferBytes) return WriteOut(bytes.data(), bytes.size());
  }
  buffer_.append(bytes);
  return true;
}

bool FileSink::Flush() {
  if (failed_) return false;
  if (buffer_.empty()) return true;
  if (!WriteOut(buffer_.data(), buffer_.size())) return false;
  buffer_.clear();
  return true;
}

bool FileSink::WriteOut(const char* data, std::size_t size) {
  failed_ = true;  // until it has all gone out
  // The writes run from the start, so while the earlier content reaches this
  // far it is kept up to here.
  if (earlier_ != nullptr && static_cast<std::int64_t>(earlier_->size()) == offset_) {
    const std::size_t kept = earlier_->size();
    earlier_->resize(kept + size);
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::pread(fd_, earlier_->data() + kept + got, size - got,
                                offset_ + static_cast<std::int64_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) break;  // the earlier content ends here
      got += static_cast<std::size_t>(n);
    }
    earlier_->resize(kept + got);
  }
  if (!WriteAllAt(fd_, data, size, offset_)) return false;
  offset_ += static_cast<std::int64_t>(size);
  failed_ = false;
  return true;
}

bool SaveFile(const QString& path, const ContentWriter& writeContent) {
  try {
    return Save(QFile::encodeName(path).toStdString(), writeContent);
  } catch (const std::exception&) {
    // No memory for a path: nothing has been touched yet.
    return false;
  }
}

}  // namespace kes
