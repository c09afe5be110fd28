#pragma once
// The accuracy matrix file ("Save matrix"): the pairs behind the scatter plot
// of one column, the estimated value first.

#include <QString>
#include <optional>

#include "saving/record_writer.h"
#include "model/datasets.h"

namespace kes {

// "<name> (Estimated)", "<name> (Observed)".
Record MatrixHeader(const ReferenceDataset& ref, int col);

// (estimate, observed) of one station; empty when either equals MissingValue.
std::optional<Record> MatrixRow(const ReferenceDataset& ref, const RunResult& run, int col,
                                int station);

// The header, then one record per station whose two values are present, in
// station order. Progress runs over every station, left-out ones included.
// NothingToSave when the column cannot be read (the chosen file is then
// untouched); else as WriteRecordFile.
SaveOutcome SaveMatrixFile(const QString& path, const ReferenceDataset& ref, const RunResult& run, int col,
                           const RowProgress& progress = {});

}  // namespace kes
