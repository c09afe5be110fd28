/*
 * Reads a file's whole content through the same open and FileSource read path the imports use. Any
 * ReadFailure thrown during reading becomes CannotOpen.
 */
#include "support_whole_file.h"

#include "import/byte_source.h"
#include "model/file_descriptor.h"

namespace kes {

ImportResult<std::string> ReadWholeFile(const std::string& path) {
  std::size_t size = 0;
  const ImportResult<FileDescriptor> file = OpenRegularFile(path, size);
  if (!file) return file.error();
  FileSource source(file.value().get());
  std::string content;
  char buffer[1 << 16];
  try {
    while (const std::size_t got = source.Read(buffer, sizeof buffer)) content.append(buffer, got);
  } catch (const ReadFailure&) {
    return ImportError::CannotOpen;
  }
  return content;
}

}  // namespace kes
