#include "import/reader.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "import/input_table.h"
#include "import/store_datasets.h"
#include "model/large_block_allocator.h"

namespace kes {

const char* ImportErrorName(ImportError error) {
  switch (error) {
    case ImportError::Cancelled: return "Cancelled";
    case ImportError::CannotOpen: return "CannotOpen";
    case ImportError::OutOfMemory: return "OutOfMemory";
    case ImportError::Truncated: return "Truncated";
    case ImportError::NoHeader: return "NoHeader";
    case ImportError::NoHeaderEnd: return "NoHeaderEnd";
    case ImportError::HeaderTooLong: return "HeaderTooLong";
    case ImportError::FirstRowNotNumeric: return "FirstRowNotNumeric";
    case ImportError::TooManyRows: return "TooManyRows";
    case ImportError::BlankCell: return "BlankCell";
    case ImportError::TooFewValueColumns: return "TooFewValueColumns";
    case ImportError::ValueOutOfRange: return "ValueOutOfRange";
    case ImportError::DegenerateExtent: return "DegenerateExtent";
  }
  return "?";
}

namespace {

struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

// The bytes are read over at once: growing the buffer need not clear it.
struct UninitializedBytes : LargeBlockAllocator<char> {
  template <class U>
  struct rebind {
    using other = UninitializedBytes;
  };
  void construct(char* p) noexcept { ::new (static_cast<void*>(p)) char; }
  void construct(char* p, char c) noexcept { ::new (static_cast<void*>(p)) char(c); }
};
using FileBytes = std::vector<char, UninitializedBytes>;

// The whole of a regular file. Anything else fails before it is read: a
// named pipe would wait in the open for a writer that never comes, on the
// window thread, and a device need never end. The open does not block, in
// case the path has become something else since it was looked at.
template <class Buffer>
ImportResult<Buffer> ReadAll(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return ImportError::CannotOpen;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ImportError::CannotOpen;
  const FdCloser closer{fd};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return ImportError::CannotOpen;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return ImportError::CannotOpen;
  Buffer content;
  std::size_t size = 0;
  content.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 1 << 16);
  for (;;) {
    const ssize_t got = ::read(fd, content.data() + size, content.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      return ImportError::CannotOpen;
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
    if (size == content.size()) content.resize(content.size() * 2);  // grown since measured
  }
  content.resize(size);
  return content;
}

template <class T, class F>
ImportResult<T> Guarded(F&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return ImportError::OutOfMemory;
  } catch (const std::length_error&) {
    return ImportError::OutOfMemory;
  }
}

}  // namespace

ImportResult<std::string> ReadWholeFile(const std::string& path) {
  return Guarded<std::string>([&] { return ReadAll<std::string>(path); });
}

namespace {

ImportResult<FileBytes> ReadFileBytes(const std::string& path) {
  return Guarded<FileBytes>([&] { return ReadAll<FileBytes>(path); });
}

std::string_view View(const FileBytes& bytes) { return {bytes.data(), bytes.size()}; }

}  // namespace

ReferenceOutcome ImportReferenceBytes(std::string_view bytes) {
  return Guarded<ReferenceImport>([&]() -> ReferenceOutcome {
    ImportResult<InputTable> table = ReadInputTable(bytes, AllColumns);
    if (!table) return table.error();
    ImportResult<ReferenceDataset> dataset = StoreReferenceDataset(std::move(table).value());
    if (!dataset) return dataset.error();
    ReferenceImport result{std::move(dataset).value(), {}};
    result.Extent = SetMapExtent(result.Dataset);
    if (result.Extent.IsDegenerate()) return ImportError::DegenerateExtent;
    return result;
  });
}

TargetOutcome ImportTargetBytes(std::string_view bytes, const ReferenceDataset& reference) {
  return Guarded<TargetDataset>([&]() -> TargetOutcome {
    // Only the site name and value columns 1 to 5 reach the targets.
    ImportResult<InputTable> table = ReadInputTable(bytes, ColPrecipLapseRate);
    if (!table) return table.error();
    return StoreTargetDataset(table.value(), reference);
  });
}

ReferenceOutcome ImportReferenceFile(const std::string& path) {
  ImportResult<FileBytes> bytes = ReadFileBytes(path);
  if (!bytes) return bytes.error();
  return ImportReferenceBytes(View(bytes.value()));
}

TargetOutcome ImportTargetFile(const std::string& path, const ReferenceDataset& reference) {
  ImportResult<FileBytes> bytes = ReadFileBytes(path);
  if (!bytes) return bytes.error();
  return ImportTargetBytes(View(bytes.value()), reference);
}

std::optional<ImportError> ApplyImport(Session& session, DataKind kind, std::string_view bytes) {
  if (kind == DataKind::Reference) {
    ReferenceOutcome outcome = ImportReferenceBytes(bytes);
    if (!outcome) return outcome.error();
    session.Reference = std::move(outcome.value().Dataset);
    session.Extent = outcome.value().Extent;
    session.RefLoaded = true;
  } else {
    TargetOutcome outcome = ImportTargetBytes(bytes, session.Reference);
    if (!outcome) return outcome.error();
    session.Targets = std::move(outcome).value();
    session.TargetLoaded = true;
  }
  return std::nullopt;
}

std::optional<ImportError> ApplyImportFile(Session& session, DataKind kind, const std::string& path) {
  ImportResult<FileBytes> bytes = ReadFileBytes(path);
  if (!bytes) return bytes.error();
  return ApplyImport(session, kind, View(bytes.value()));
}

}  // namespace kes
