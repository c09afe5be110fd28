/*
 * Builds the two comma-separated files of a run from the datasets and the run's result. Each
 * function first checks that every table it reads is large enough for the 1-based rows and columns
 * it uses, and returns NothingToSave without writing when one is not. It then hands a header and a
 * row maker to WriteRecordFile, which asks for rows 1 up to the count in turn.
 */
#include "estimation/result_file.h"

namespace kes {

SaveOutcome SaveResultFile(const QString& path, const ReferenceDataset& ref, const TargetDataset& targets,
                           const RunResult& result, const RowProgress& progress) {
  const int cols = ref.ColCount;
  const int count = targets.TargetCount;
  const Table& estimate = result.TargetEstimate;
  // Names are read at indexes 1 to count, and column names at 1 to cols, so each list needs one
  // entry beyond the count: 3 targets need 4 names, with index 0 unused.
  if (count < 0 || cols < 0 || ref.ColName.size() < static_cast<std::size_t>(cols) + 1 ||
      targets.TargetName.size() < static_cast<std::size_t>(count) + 1 || estimate.rows() != count ||
      estimate.cols() != cols)
    return SaveError::NothingToSave;

  Record header{std::string("Site name")};
  // Columns before ColFirstParam get no header entry, just as each row gives them no value.
  for (int k = ColFirstParam; k <= cols; ++k) header.emplace_back(ref.ColName[k]);
  return WriteRecordFile(
      path, header, count,
      [&](int i) -> std::optional<Record> {
        Record record{targets.TargetName[i]};
        for (int k = ColFirstParam; k <= cols; ++k) record.emplace_back(estimate.at(i, k));
        return record;
      },
      progress);
}

SaveOutcome SaveStationEstimateFile(const QString& path, const ReferenceDataset& ref,
                                    const RunResult& result, const RowProgress& progress) {
  const int cols = ref.ColCount;
  const int count = ref.RefCount;
  const Table& estimate = result.RefEstimate;
  const auto fits = [](std::size_t size, int n) { return size >= static_cast<std::size_t>(n) + 1; };
  // cols must reach ColPrecipLapseRate because every row reads that column of the lapse-rate
  // table.
  if (count < 0 || cols < ColPrecipLapseRate || !fits(ref.ColName.size(), cols) ||
      !fits(ref.RefName.size(), count) || !fits(ref.RefLon.size(), count) ||
      !fits(ref.RefLat.size(), count) || !fits(ref.RefAlt.size(), count) ||
      ref.RefLapseRate.rows() < count || ref.RefLapseRate.cols() != cols ||
      estimate.rows() != count || estimate.cols() != cols)
    return SaveError::NothingToSave;

  Record header{std::string("Test")};
  for (int k = 1; k <= cols; ++k) header.emplace_back(ref.ColName[k]);
  return WriteRecordFile(
      path, header, count,
      [&](int i) -> std::optional<Record> {
        // The fixed fields come first, then the estimates from ColFirstParam onward, as in the
        // result file.
        Record record{ref.RefName[i], ref.RefLon[i], ref.RefLat[i], ref.RefAlt[i],
                      ref.RefLapseRate.at(i, ColTempLapseRate),
                      ref.RefLapseRate.at(i, ColPrecipLapseRate)};
        for (int k = ColFirstParam; k <= cols; ++k) record.emplace_back(estimate.at(i, k));
        return record;
      },
      progress);
}

}  // namespace kes
