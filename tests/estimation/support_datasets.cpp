#include "support_datasets.h"

namespace kes::test {

ReferenceDataset GoldenReference() {
  return MakeReference({"Lon", "Lat", "Alt", "TLR", "PLR", "Tmean", "Prec", "Sun"},
                       {{"A", {1, 0, 100, -0.5, 1, 10, 4, 50}},
                        {"B", {0, 2, 600, -0.75, 3, 7, 10, 70}},
                        {"C", {-2, 0, 0, -0.25, 2, 12, 1, 30}},
                        {"D", {0, -2.5, 0, 0, 0, 100, 100, 100}},
                        {"E", {0, 0, 200, 0, 0, -50, 50, 999}}});
}

TargetDataset GoldenTargets(const ReferenceDataset& ref) {
  return MakeTargets(ref, {{"T1", {0, 0, 200, -0.6, 2}},
                           {"T2", {10, 10, 0, -0.5, 2}},
                           {"T3", {0, 2.5, 0, -0.5, 2}},
                           {"T4", {-1, 1, 100, -0.5, 3}}});
}

}  // namespace kes::test
