#pragma once
// Builds the datasets from a table as read: the lapse-rate rule and the
// classing of parameter columns by name.

#include "import/import_error.h"
#include "import/input_table.h"
#include "model/datasets.h"

namespace kes {

// Fails with TooFewValueColumns below 5 value columns and with
// ValueOutOfRange when a longitude, latitude or altitude leaves the float range.
ImportResult<ReferenceDataset> StoreReferenceDataset(InputTable&& table);

// Uses value columns 1 to 5 of the table and the reference's column names.
// Fails with ValueOutOfRange when a coordinate leaves the float range.
ImportResult<TargetDataset> StoreTargetDataset(const InputTable& table,
                                               const ReferenceDataset& reference);

}  // namespace kes
