/*
 * Carries an import from bytes or a path to a finished dataset. ReadInputTable parses the text,
 * ReferenceFrom or TargetsFrom store it, and Apply moves a successful outcome into the Session.
 * Each step returns an ImportResult, so the first ImportError passes through every later step
 * unchanged. The session is written only after that error check.
 */
#include "import/reader.h"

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
  // Reached only for a value outside the listed enumerators, such as one made by casting an
  // integer.
  return "?";
}

namespace {

// The file read as the fields are taken, never whole: the first failure
// ends the reading, and the largest file takes no more memory than the
// tables the reader makes of it.
ImportResult<InputTable> ReadFileTable(const std::string& path, int storedColumns) {
  std::size_t size = 0;
  const ImportResult<FileDescriptor> file = OpenRegularFile(path, size);
  if (!file) return file.error();
  // FileSource only borrows the descriptor, so file must stay in scope until ReadInputTable has
  // finished reading.
  FileSource source(file.value().get());
  return ReadInputTable(source, size, storedColumns);
}

ReferenceOutcome ReferenceFrom(ImportResult<InputTable>&& table) {
  if (!table) return table.error();
  // Storing allocates the dataset's tables, so it runs under CatchImportFailures as the reading
  // did. An allocation failure therefore becomes OutOfMemory instead of escaping.
  return CatchImportFailures<ReferenceImport>([&]() -> ReferenceOutcome {
    ImportResult<ReferenceDataset> dataset = StoreReferenceDataset(std::move(table).value());
    if (!dataset) return dataset.error();
    ReferenceImport result{std::move(dataset).value(), {}};
    result.Extent = SetMapExtent(result.Dataset);
    // A reference whose stations span no width or no height is refused as a whole, which is why
    // ReferenceImport's Extent is never degenerate.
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
  // Reached only after the error check, so on failure the session's reference, extent and flag
  // keep their old values.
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

ReferenceOutcome ImportReferenceBytes(std::string_view bytes) {
  return ReferenceFrom(ReadInputTable(bytes, AllColumns));
}

TargetOutcome ImportTargetBytes(std::string_view bytes, const ReferenceDataset& reference) {
  // The targets keep value columns only up to ColPrecipLapseRate. The later columns are still read
  // and checked, so a bad cell there still fails the import.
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
  // Any kind other than Reference imports targets, read against whatever reference the session
  // holds at this moment.
  return Apply(session, ImportTargetBytes(bytes, session.Reference));
}

std::optional<ImportError> ApplyImportFile(Session& session, DataKind kind, const std::string& path) {
  if (kind == DataKind::Reference) return Apply(session, ImportReferenceFile(path));
  return Apply(session, ImportTargetFile(path, session.Reference));
}

}  // namespace kes
