/*
 * Finds a value column by its name and checks that a column can be read in both the observed and
 * the estimated table before any accuracy routine reads it.
 */
#include "accuracy/column_search.h"

#include <algorithm>

namespace kes {

std::int16_t SearchColumn(const ReferenceDataset& ref, std::string_view text,
                          std::int16_t selected) {
  // Capping at the last index of ColName keeps the loop inside the name list even when ColCount is
  // larger.
  const int last = std::min<int>(ref.ColCount, static_cast<int>(ref.ColName.size()) - 1);
  for (int i = ColTempLapseRate; i <= last; ++i) {
    if (ref.ColName[static_cast<std::size_t>(i)] == text) selected = static_cast<std::int16_t>(i);
  }
  return selected;
}

bool IsReadableColumn(const ReferenceDataset& ref, const RunResult& run, int col) {
  return col >= 1 && col <= ref.ColCount && col <= ref.RefValue.cols() &&
         col <= run.RefEstimate.cols() && ref.RefCount <= ref.RefValue.rows() &&
         ref.RefCount <= run.RefEstimate.rows();
}

}  // namespace kes
