/*
 * Opens a path as a regular file without letting the open wait, then reads the descriptor in
 * pieces. A read interrupted by a signal is retried, and any other read error throws ReadFailure.
 */
#include "import/byte_source.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kes {

// The open does not block, in case the path has become something else since
// it was looked at.
ImportResult<FileDescriptor> OpenRegularFile(const std::string& path, std::size_t& size) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return ImportError::CannotOpen;
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.ok()) return ImportError::CannotOpen;
  const int flags = ::fcntl(file.get(), F_GETFL);
  // The opened descriptor is checked again because the path may have changed after stat. Only then
  // is non-blocking mode cleared, so later reads wait for data as usual.
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    return ImportError::CannotOpen;
  size = static_cast<std::size_t>(info.st_size);
  return file;
}

std::size_t FileSource::Read(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw ReadFailure();
  }
}

}  // namespace kes
