#pragma once
// Importing the two input files: bytes or a file in, a complete dataset or
// the reason for the failure out. Nothing is changed by a failed import.
//
//   ReferenceOutcome r = ImportReferenceFile(path);
//   if (!r) { if (r.error() == ImportError::BlankCell) { /* "Blanc cell detected." */ } return; }
//   reference = std::move(r.value().Dataset);   // r.value().Extent: the new MapExtent
//
//   TargetOutcome t = ImportTargetFile(path, reference);
//   if (t) targets = std::move(t.value());
//
// or, with the flags and the extent kept together, ApplyImportFile(session, kind, path).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "import/import_error.h"
#include "model/datasets.h"
#include "model/map_extent.h"
#include "model/session.h"

namespace kes {

// Which file ImportData reads.
enum class DataKind : std::int16_t { Reference = 0, Target = 2 };

struct ReferenceImport {
  ReferenceDataset Dataset;
  MapExtent Extent;  // SetMapExtent of the dataset, never degenerate
};

using ReferenceOutcome = ImportResult<ReferenceImport>;
using TargetOutcome = ImportResult<TargetDataset>;

ReferenceOutcome ImportReferenceBytes(std::string_view bytes);
ReferenceOutcome ImportReferenceFile(const std::string& path);

// The targets take the reference's columns and column names.
TargetOutcome ImportTargetBytes(std::string_view bytes, const ReferenceDataset& reference);
TargetOutcome ImportTargetFile(const std::string& path, const ReferenceDataset& reference);

// One import of the given kind into the session, the way the main window and
// the tests import: on success it replaces the reference (with its extent) or
// the targets and sets the kind's flag; on failure it returns the error and
// leaves the session exactly as it was. The run's result is never touched.
std::optional<ImportError> ApplyImport(Session& session, DataKind kind, std::string_view bytes);
std::optional<ImportError> ApplyImportFile(Session& session, DataKind kind, const std::string& path);

}  // namespace kes
