/*
 * Builds reference and target datasets in memory with 1-based site and column indices, leaving
 * slot 0 of every per-site and per-column vector unused. MakeReference and MakeTargets start from
 * the empty datasets and copy each Row into slot r. They take position and altitude from the fixed
 * columns, then spread the two lapse rates over same-kind parameter columns through SetLapseRates.
 * Targets are classed by a reference's column names, so TargetsAt builds an empty reference with
 * the first five columns to supply them.
 */
#include "dataset_builder.h"

namespace kes::test {
namespace {

double Column(const Row& row, int c) {
  // c is 1-based, hence c - 1. Columns past the row's values read 0, so a row holding only lon and
  // lat gets altitude and both rates 0.
  return c <= static_cast<int>(row.values.size()) ? row.values[c - 1] : 0.0;
}

std::vector<Row> NumberedSites(const std::vector<std::pair<float, float>>& lonLat) {
  std::vector<Row> rows;
  rows.reserve(lonLat.size());
  // The name is taken from the size before the push, so sites are named "1", "2", ... in input
  // order.
  for (const auto& [lon, lat] : lonLat) rows.push_back({std::to_string(rows.size() + 1), {lon, lat}});
  return rows;
}

}  // namespace

ReferenceDataset EmptyReference(const std::vector<std::string>& names, int count) {
  ReferenceDataset d;
  const int f = static_cast<int>(names.size());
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
    // Columns before ColFirstParam are never classed as precipitation, whatever letter their name
    // starts with.
    d.ColIsPrecip[c] = c >= ColFirstParam && names[c - 1].starts_with("P");
  }
  return d;
}

TargetDataset EmptyTargets(const ReferenceDataset& ref, int count) {
  TargetDataset d;
  d.TargetCount = static_cast<std::int16_t>(count);
  d.TargetName.assign(count + 1, "");
  d.TargetLon.assign(count + 1, 0.0f);
  d.TargetLat.assign(count + 1, 0.0f);
  d.TargetAlt.assign(count + 1, 0.0f);
  // The lapse-rate table is as wide as the reference's columns, because SetLapseRates fills it by
  // the reference's column names.
  d.TargetLapseRate = Table(count, ref.ColCount);
  return d;
}

void SetLapseRates(Table& rates, int r, const std::vector<std::string>& colName, double temp,
                   double precip) {
  rates.at(r, ColTempLapseRate) = temp;
  rates.at(r, ColPrecipLapseRate) = precip;
  // colName carries the unused slot 0, so its size is f + 1 and the loop ends at column f. A name
  // starting with neither T nor P keeps its rate unchanged.
  for (int c = ColFirstParam; c < static_cast<int>(colName.size()); ++c) {
    if (colName[c].starts_with("T")) rates.at(r, c) = temp;
    if (colName[c].starts_with("P")) rates.at(r, c) = precip;
  }
}

ReferenceDataset MakeReference(const std::vector<std::string>& names, const std::vector<Row>& rows) {
  const int count = static_cast<int>(rows.size());
  ReferenceDataset d = EmptyReference(names, count);
  for (int r = 1; r <= count; ++r) {
    const Row& row = rows[r - 1];
    d.RefName[r] = row.name;
    // RefValue keeps every column, position and rates included, alongside the separate position
    // vectors.
    for (int c = 1; c <= d.ColCount; ++c) d.RefValue.at(r, c) = Column(row, c);
    d.RefLon[r] = static_cast<float>(Column(row, ColLon));
    d.RefLat[r] = static_cast<float>(Column(row, ColLat));
    d.RefAlt[r] = static_cast<float>(Column(row, ColAlt));
    SetLapseRates(d.RefLapseRate, r, d.ColName, Column(row, ColTempLapseRate),
                  Column(row, ColPrecipLapseRate));
  }
  return d;
}

TargetDataset MakeTargets(const ReferenceDataset& ref, const std::vector<Row>& rows) {
  const int count = static_cast<int>(rows.size());
  TargetDataset d = EmptyTargets(ref, count);
  for (int r = 1; r <= count; ++r) {
    const Row& row = rows[r - 1];
    d.TargetName[r] = row.name;
    d.TargetLon[r] = static_cast<float>(Column(row, ColLon));
    d.TargetLat[r] = static_cast<float>(Column(row, ColLat));
    d.TargetAlt[r] = static_cast<float>(Column(row, ColAlt));
    SetLapseRates(d.TargetLapseRate, r, ref.ColName, Column(row, ColTempLapseRate),
                  Column(row, ColPrecipLapseRate));
  }
  return d;
}

ReferenceDataset StationsAt(const std::vector<std::pair<float, float>>& lonLat) {
  return MakeReference(FirstFiveColumns, NumberedSites(lonLat));
}

TargetDataset TargetsAt(const std::vector<std::pair<float, float>>& lonLat) {
  return MakeTargets(EmptyReference(FirstFiveColumns, 0), NumberedSites(lonLat));
}

}  // namespace kes::test
