/*
 * Turns an InputTable into the stored reference or target dataset. Each row's coordinates are
 * range-checked and narrowed to float. Its two lapse rates are copied into every parameter column
 * whose name marks it as temperature-type or precipitation-type. The reference takes the table's
 * names and values by move, while the targets copy the names and take their columns from the
 * reference.
 */
#include "import/store_datasets.h"

#include <optional>

#include "model/numbers.h"
#include "model/parameter_kinds.h"

namespace kes {
namespace {

struct Coordinates {
  float lon, lat, alt;
};

// Value columns 1 to 3 of a row, narrowed to 32 bits after a range check.
std::optional<Coordinates> RowCoordinates(const InputTable& t, int row) {
  const int stored = t.StoredColumns;
  // A column the table did not store reads as 0. A value beyond the float range gives nullopt,
  // which the callers report as ValueOutOfRange.
  const std::optional<float> lon = ToFloat(stored >= ColLon ? t.Value(row, ColLon) : 0.0);
  const std::optional<float> lat = ToFloat(stored >= ColLat ? t.Value(row, ColLat) : 0.0);
  const std::optional<float> alt = ToFloat(stored >= ColAlt ? t.Value(row, ColAlt) : 0.0);
  if (!lon || !lat || !alt) return std::nullopt;
  return Coordinates{*lon, *lat, *alt};
}

double StoredValue(const InputTable& t, int row, int col) {
  // A column beyond StoredColumns reads as 0 instead of indexing into the next row's cells.
  return col <= t.StoredColumns ? t.Value(row, col) : 0.0;
}

enum class RateKind { None, Temperature, Precipitation };

// A name of both kinds is precipitation-type.
RateKind ParameterRateKind(const std::string& name) {
  if (IsPrecipitationParameter(name)) return RateKind::Precipitation;
  if (IsTemperatureParameter(name)) return RateKind::Temperature;
  return RateKind::None;
}

// The lapse-rate rule for one row with its own two rates.
void FillLapseRates(Table& rates, int row, const std::vector<RateKind>& kinds, double tempRate,
                    double precipRate) {
  double* out = rates.row(row);
  out[ColTempLapseRate] = tempRate;
  out[ColPrecipLapseRate] = precipRate;
  // Columns before ColFirstParam are not touched here; only the two rate columns set above are
  // written. A column of kind None is not written either.
  for (int c = ColFirstParam; c < static_cast<int>(kinds.size()); ++c) {
    if (kinds[c] == RateKind::Temperature) out[c] = tempRate;
    if (kinds[c] == RateKind::Precipitation) out[c] = precipRate;
  }
}

std::vector<RateKind> ColumnKinds(const std::vector<std::string>& colName) {
  std::vector<RateKind> kinds(colName.size(), RateKind::None);
  // Columns below ColFirstParam stay None, so FillLapseRates never treats them as parameters.
  for (std::size_t c = ColFirstParam; c < colName.size(); ++c) kinds[c] = ParameterRateKind(colName[c]);
  return kinds;
}

}  // namespace

ImportResult<ReferenceDataset> StoreReferenceDataset(InputTable&& t) {
  const int f = t.ValueColumns;
  const int rows = t.RowCount;
  if (f < ColPrecipLapseRate) return ImportError::TooFewValueColumns;
  // RowValue is handed over as it is, laid out (rows + 1) by (StoredColumns + 1), yet described as
  // rows by f. The two counts must therefore agree.
  if (rows < 1 || rows > MaxDataRows || f > MaxFirstCanonicalPosition ||
      t.StoredColumns != f)
    return ImportError::TooFewValueColumns;  // not a table ReadInputTable makes

  ReferenceDataset d;
  d.RefCount = static_cast<std::int16_t>(rows);
  d.ColCount = static_cast<std::int16_t>(f);
  // Moved, so t holds no names after this line. Entry 0 is the empty name that ReadInputTable puts
  // first.
  d.RefName = std::move(t.RowName);
  d.RefLon.assign(rows + 1, 0.0f);
  d.RefLat.assign(rows + 1, 0.0f);
  d.RefAlt.assign(rows + 1, 0.0f);
  d.ColName.assign(f + 1, std::string());
  for (int c = 1; c <= f; ++c) d.ColName[c] = t.Header[c];
  d.ColIsPrecip.assign(f + 1, false);
  const std::vector<RateKind> kinds = ColumnKinds(d.ColName);
  for (int c = ColFirstParam; c <= f; ++c) d.ColIsPrecip[c] = kinds[c] == RateKind::Precipitation;

  d.RefLapseRate = Table(rows, f);
  for (int r = 1; r <= rows; ++r) {
    const std::optional<Coordinates> xyz = RowCoordinates(t, r);
    // Returning here drops the half-filled dataset, so no partial reference reaches the caller.
    if (!xyz) return ImportError::ValueOutOfRange;
    d.RefLon[r] = xyz->lon;
    d.RefLat[r] = xyz->lat;
    d.RefAlt[r] = xyz->alt;
    FillLapseRates(d.RefLapseRate, r, kinds, t.Value(r, ColTempLapseRate),
                   t.Value(r, ColPrecipLapseRate));
  }
  // Done last, because t.Value reads RowValue, which is moved away here.
  d.RefValue = Table::FromCells(rows, f, std::move(t.RowValue));
  return d;
}

ImportResult<TargetDataset> StoreTargetDataset(const InputTable& t,
                                               const ReferenceDataset& reference) {
  const int rows = t.RowCount;
  const int cols = reference.ColCount;
  if (rows < 1 || rows > MaxDataRows) return ImportError::Truncated;  // not a table ReadInputTable makes

  TargetDataset d;
  d.TargetCount = static_cast<std::int16_t>(rows);
  // Copied, not moved, because the table is const and TargetsFrom still holds it.
  d.TargetName = t.RowName;
  d.TargetLon.assign(rows + 1, 0.0f);
  d.TargetLat.assign(rows + 1, 0.0f);
  d.TargetAlt.assign(rows + 1, 0.0f);
  std::vector<std::string> names(cols + 1);
  // Also bounded by ColName.size(), so a reference with fewer names than ColCount leaves the rest
  // of names empty.
  for (int c = 1; c <= cols && c < static_cast<int>(reference.ColName.size()); ++c)
    names[c] = reference.ColName[c];
  const std::vector<RateKind> kinds = ColumnKinds(names);

  d.TargetLapseRate = Table(rows, cols);
  for (int r = 1; r <= rows; ++r) {
    const std::optional<Coordinates> xyz = RowCoordinates(t, r);
    if (!xyz) return ImportError::ValueOutOfRange;
    d.TargetLon[r] = xyz->lon;
    d.TargetLat[r] = xyz->lat;
    d.TargetAlt[r] = xyz->alt;
    // A reference always has columns 4 and 5; without one the rates have nowhere to go.
    if (cols >= ColPrecipLapseRate)
      FillLapseRates(d.TargetLapseRate, r, kinds, StoredValue(t, r, ColTempLapseRate),
                     StoredValue(t, r, ColPrecipLapseRate));
  }
  return d;
}

}  // namespace kes
