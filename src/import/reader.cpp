#include "import/reader.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "import/byte_source.h"
#include "import/import_failures.h"
#include "import/input_table.h"
#include "import/store_datasets.h"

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

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// A regular file opened for reading, and its size when opened; anything else
// fails before it is read: a named pipe would wait in the open for a writer
// that never comes, on the window thread, and a device need never end. The
// open does not block, in case the path has become something else since it
// was looked at.
ImportResult<int> OpenRegularFile(const std::string& path, std::size_t& size) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return ImportError::CannotOpen;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ImportError::CannotOpen;
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return ImportError::CannotOpen;
  }
  size = static_cast<std::size_t>(info.st_size);
  return fd;
}

// The file read as the fields are taken, never whole: the first failure
// ends the reading, and the largest file takes no more memory than the
// tables the reader makes of it.
ImportResult<InputTable> ReadFileTable(const std::string& path, int storedColumns) {
  std::size_t size = 0;
  const ImportResult<int> fd = OpenRegularFile(path, size);
  if (!fd) return fd.error();
  const OpenFile file(fd.value());
  FileSource source(file.fd());
  return ReadInputTable(source, size, storedColumns);
}

ReferenceOutcome ReferenceFrom(ImportResult<InputTable>&& table) {
  if (!table) return table.error();
  return CatchImportFailures<ReferenceImport>([&]() -> ReferenceOutcome {
    ImportResult<ReferenceDataset> dataset = StoreReferenceDataset(std::move(table).value());
    if (!dataset) return dataset.error();
    ReferenceImport result{std::move(dataset).value(), {}};
    result.Extent = SetMapExtent(result.Dataset);
    if (result.Extent.IsDegenerate()) return ImportError::DegenerateExtent;
    return result;
  });
}

// Only the site name and value columns 1 to 5 reach the targets.
TargetOutcome TargetsFrom(const ImportResult<InputTable>& table, const ReferenceDataset& reference) {
  if (!table) return table.error();
  return CatchImportFailures<TargetDataset>(
      [&]() -> TargetOutcome { return StoreTargetDataset(table.value(), reference); });
}

std::optional<ImportError> Apply(Session& session, ReferenceOutcome&& outcome) {
  if (!outcome) return outcome.error();
  session.Reference = std::move(outcome.value().Dataset);
  session.Extent = outcome.value().Extent;
  session.RefLoaded = true;
  return std::nullopt;
}

std::optional<ImportError> Apply(Session& session, TargetOutcome&& outcome) {
  if (!outcome) return outcome.error();
  session.Targets = std::move(outcome).value();
  session.TargetLoaded = true;
  return std::nullopt;
}

}  // namespace

ImportResult<std::string> ReadWholeFile(const std::string& path) {
  return CatchImportFailures<std::string>([&]() -> ImportResult<std::string> {
    std::size_t size = 0;
    const ImportResult<int> fd = OpenRegularFile(path, size);
    if (!fd) return fd.error();
    const OpenFile file(fd.value());
    std::string content(size > 0 ? size + 1 : std::size_t{1} << 16, '\0');
    std::size_t length = 0;
    for (;;) {
      const ssize_t got = ::read(file.fd(), content.data() + length, content.size() - length);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return ImportError::CannotOpen;
      if (got == 0) break;
      length += static_cast<std::size_t>(got);
      if (length == content.size()) content.resize(content.size() * 2);  // grown since measured
    }
    content.resize(length);
    return content;
  });
}

ReferenceOutcome ImportReferenceBytes(std::string_view bytes) {
  return ReferenceFrom(ReadInputTable(bytes, AllColumns));
}

TargetOutcome ImportTargetBytes(std::string_view bytes, const ReferenceDataset& reference) {
  return TargetsFrom(ReadInputTable(bytes, ColPrecipLapseRate), reference);
}

ReferenceOutcome ImportReferenceFile(const std::string& path) {
  return ReferenceFrom(ReadFileTable(path, AllColumns));
}

TargetOutcome ImportTargetFile(const std::string& path, const ReferenceDataset& reference) {
  return TargetsFrom(ReadFileTable(path, ColPrecipLapseRate), reference);
}

std::optional<ImportError> ApplyImport(Session& session, DataKind kind, std::string_view bytes) {
  if (kind == DataKind::Reference) return Apply(session, ImportReferenceBytes(bytes));
  return Apply(session, ImportTargetBytes(bytes, session.Reference));
}

std::optional<ImportError> ApplyImportFile(Session& session, DataKind kind, const std::string& path) {
  if (kind == DataKind::Reference) return Apply(session, ImportReferenceFile(path));
  return Apply(session, ImportTargetFile(path, session.Reference));
}

}  // namespace kes
