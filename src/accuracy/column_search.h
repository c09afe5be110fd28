#pragma once
// Which value column the accuracy window shows, found by the text of its
// parameter list.

#include <cstdint>
#include <string_view>

#include "model/datasets.h"

namespace kes {

// Every column from ColTempLapseRate to ColCount whose name equals `text`
// exactly (case-sensitive) is taken in turn, so the last match wins and the
// two lapse-rate columns can be reached by typing their names. Without a
// match, `selected` is returned unchanged. No column beyond ColCount is read.
std::int16_t SearchColumn(const ReferenceDataset& ref, std::string_view text,
                          std::int16_t selected);

// True when `col` can be read in both the observed and the estimated table.
bool IsReadableColumn(const ReferenceDataset& ref, const RunResult& run, int col);

}  // namespace kes
