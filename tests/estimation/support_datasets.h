#pragma once
// Datasets built in memory the way an import stores them (the shared
// builder), and the golden fixture of the run and file tests.

#include "dataset_builder.h"

namespace kes::test {

// The golden fixture: five stations with Tmean, Prec and Sun, four targets.
ReferenceDataset GoldenReference();
TargetDataset GoldenTargets(const ReferenceDataset& ref);

}  // namespace kes::test
