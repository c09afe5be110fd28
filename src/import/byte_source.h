#pragma once
// Where the reader's bytes come from, a chunk at a time, so that no file is
// held whole in memory however large it is or however long it keeps growing.

#include <cstddef>
#include <stdexcept>
#include <string>

#include "import/import_error.h"
#include "model/file_descriptor.h"

namespace kes {

// The file could not be read on (an input/output error, for one).
struct ReadFailure : std::runtime_error {
  ReadFailure() : std::runtime_error("the file cannot be read") {}
};

// Every source answers a request of any size, 0 included, so that no layer
// has to know how little the one below it can hand out: the end is a read
// that asked for at least one byte and got none.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills `buffer` with up to `size` next bytes and returns their count: 0
  // when `size` is 0, otherwise only at the end. Throws ReadFailure.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A regular file opened for reading, and its size when opened; CannotOpen for
// anything else, before a byte is read: a named pipe would wait in the open
// for a writer that never comes, on the window thread, and a device need
// never end.
ImportResult<FileDescriptor> OpenRegularFile(const std::string& path, std::size_t& size);

// An open file read from where it stands; the descriptor stays the caller's.
class FileSource : public ByteSource {
 public:
  explicit FileSource(int fd) : fd_(fd) {}
  std::size_t Read(char* buffer, std::size_t size) override;

 private:
  int fd_;
};

}  // namespace kes
