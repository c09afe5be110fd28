/*
 * Writes the accuracy matrix file. SaveMatrixFile checks the column and then lets WriteRecordFile
 * ask MatrixRow for one optional row per station, so a station with a missing value is left out
 * when MatrixRow returns nothing.
 */
#include "accuracy/matrix_file.h"

#include "accuracy/column_search.h"

namespace kes {

Record MatrixHeader(const ReferenceDataset& ref, int col) {
  // at() throws when col lies outside the name list; SaveMatrixFile checks this bound before it
  // calls here.
  const std::string& name = ref.ColName.at(static_cast<std::size_t>(col));
  return {name + " (Estimated)", name + " (Observed)"};
}

std::optional<Record> MatrixRow(const ReferenceDataset& ref, const RunResult& run, int col,
                                int station) {
  const double estimated = run.RefEstimate.at(station, col);
  const double observed = ref.RefValue.at(station, col);
  if (estimated == MissingValue || observed == MissingValue) return std::nullopt;
  return Record{estimated, observed};
}

SaveOutcome SaveMatrixFile(const QString& path, const ReferenceDataset& ref, const RunResult& run, int col,
                           const RowProgress& progress) {
  // The name check is needed beyond IsReadableColumn, which bounds col by ColCount and both tables
  // but not by ColName.
  if (!IsReadableColumn(ref, run, col) || static_cast<std::size_t>(col) >= ref.ColName.size()) {
    return SaveError::NothingToSave;
  }
  return WriteRecordFile(
      path, MatrixHeader(ref, col), ref.RefCount,
      [&](int station) { return MatrixRow(ref, run, col, station); }, progress);
}

}  // namespace kes
