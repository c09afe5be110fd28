#pragma once
// Datasets built in memory the way an import stores them: 32-bit positions,
// the lapse-rate rule, and parameter columns classed by the first letter of
// their name ("T..." temperature, "P..." precipitation, anything else
// neither), which is all the fixtures here need of the naming rules.

#include <string>
#include <vector>

#include "model/datasets.h"

namespace kes::test {

struct Row {
  std::string name;
  std::vector<double> values;  // value columns 1 .. f
};

// names: the value columns' names, columns 1 .. f.
ReferenceDataset MakeReference(const std::vector<std::string>& names, const std::vector<Row>& rows);

// Only value columns 1 to 5 of the rows are used; missing ones read 0.
TargetDataset MakeTargets(const ReferenceDataset& ref, const std::vector<Row>& rows);

// The golden fixture: five stations with Tmean, Prec and Sun, four targets.
ReferenceDataset GoldenReference();
TargetDataset GoldenTargets(const ReferenceDataset& ref);

}  // namespace kes::test
