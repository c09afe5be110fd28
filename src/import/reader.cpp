#include "import/reader.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include <sys/stat.h>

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

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

ImportResult<std::string> ReadAll(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return ImportError::CannotOpen;
  struct stat info {};
  if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) return ImportError::CannotOpen;
  std::string content;
  if (info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
    content.append(chunk, n);
    if (n < sizeof chunk) break;
  }
  if (std::ferror(file.get())) return ImportError::CannotOpen;  // a folder, an I/O error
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
  return Guarded<std::string>([&] { return ReadAll(path); });
}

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
  ImportResult<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  return ImportReferenceBytes(bytes.value());
}

TargetOutcome ImportTargetFile(const std::string& path, const ReferenceDataset& reference) {
  ImportResult<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  return ImportTargetBytes(bytes.value(), reference);
}

std::optional<ImportError> ApplyImport(ImportedData& data, DataKind kind, std::string_view bytes) {
  if (kind == DataKind::Reference) {
    ReferenceOutcome outcome = ImportReferenceBytes(bytes);
    if (!outcome) return outcome.error();
    data.Reference = std::move(outcome.value().Dataset);
    data.Extent = outcome.value().Extent;
    data.RefLoaded = true;
  } else {
    TargetOutcome outcome = ImportTargetBytes(bytes, data.Reference);
    if (!outcome) return outcome.error();
    data.Targets = std::move(outcome).value();
    data.TargetLoaded = true;
  }
  return std::nullopt;
}

std::optional<ImportError> ApplyImportFile(ImportedData& data, DataKind kind,
                                           const std::string& path) {
  ImportResult<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  return ApplyImport(data, kind, bytes.value());
}

}  // namespace kes
