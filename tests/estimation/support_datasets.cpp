#include "support_datasets.h"

namespace kes::test {
namespace {

double Column(const Row& row, int c) {
  return c <= static_cast<int>(row.values.size()) ? row.values[c - 1] : 0.0;
}

void FillRates(Table& rates, int r, const std::vector<std::string>& colName, const Row& row) {
  const double t = Column(row, ColTempLapseRate);
  const double p = Column(row, ColPrecipLapseRate);
  rates.at(r, ColTempLapseRate) = t;
  rates.at(r, ColPrecipLapseRate) = p;
  for (int c = ColFirstParam; c < static_cast<int>(colName.size()); ++c) {
    if (colName[c].starts_with("T")) rates.at(r, c) = t;
    if (colName[c].starts_with("P")) rates.at(r, c) = p;
  }
}

}  // namespace

ReferenceDataset MakeReference(const std::vector<std::string>& names, const std::vector<Row>& rows) {
  ReferenceDataset d;
  const int f = static_cast<int>(names.size());
  const int count = static_cast<int>(rows.size());
  d.RefCount = static_cast<std::int16_t>(count);
  d.ColCount = static_cast<std::int16_t>(f);
  d.RefName.assign(count + 1, "");
  d.RefLon.assign(count + 1, 0.0f);
  d.RefLat.assign(count + 1, 0.0f);
  d.RefAlt.assign(count + 1, 0.0f);
  d.RefValue = Table(count, f);
  d.RefLapseRate = Table(count, f);
  d.ColName.assign(f + 1, "");
  d.ColIsPrecip.assign(f + 1, false);
  for (int c = 1; c <= f; ++c) {
    d.ColName[c] = names[c - 1];
    d.ColIsPrecip[c] = c >= ColFirstParam && names[c - 1].starts_with("P");
  }
  for (int r = 1; r <= count; ++r) {
    const Row& row = rows[r - 1];
    d.RefName[r] = row.name;
    for (int c = 1; c <= f; ++c) d.RefValue.at(r, c) = Column(row, c);
    d.RefLon[r] = static_cast<float>(Column(row, ColLon));
    d.RefLat[r] = static_cast<float>(Column(row, ColLat));
    d.RefAlt[r] = static_cast<float>(Column(row, ColAlt));
    FillRates(d.RefLapseRate, r, d.ColName, row);
  }
  return d;
}

TargetDataset MakeTargets(const ReferenceDataset& ref, const std::vector<Row>& rows) {
  TargetDataset d;
  const int count = static_cast<int>(rows.size());
  d.TargetCount = static_cast<std::int16_t>(count);
  d.TargetName.assign(count + 1, "");
  d.TargetLon.assign(count + 1, 0.0f);
  d.TargetLat.assign(count + 1, 0.0f);
  d.TargetAlt.assign(count + 1, 0.0f);
  d.TargetLapseRate = Table(count, ref.ColCount);
  for (int r = 1; r <= count; ++r) {
    const Row& row = rows[r - 1];
    d.TargetName[r] = row.name;
    d.TargetLon[r] = static_cast<float>(Column(row, ColLon));
    d.TargetLat[r] = static_cast<float>(Column(row, ColLat));
    d.TargetAlt[r] = static_cast<float>(Column(row, ColAlt));
    FillRates(d.TargetLapseRate, r, ref.ColName, row);
  }
  return d;
}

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
