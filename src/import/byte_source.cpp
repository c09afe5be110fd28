#include "import/byte_source.h"

#include <cerrno>

#include <unistd.h>

namespace kes {

std::size_t FileSource::Read(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw ReadFailure();
  }
}

}  // namespace kes
