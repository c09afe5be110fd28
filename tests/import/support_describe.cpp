/*
 * Turns reader results into one-line texts that test tables compare against, and builds simple CSV
 * files of a chosen width and row count. A failed result describes itself by its error's name
 * alone.
 */
#include "support_describe.h"

#include "model/numbers.h"

namespace kes {

std::string Describe(const ImportResult<InputTable>& result) {
  if (!result) return ImportErrorName(result.error());
  const InputTable& t = result.value();
  std::string text;
  for (std::size_t c = 0; c < t.Header.size(); ++c) text.append(c ? "|" : "").append(t.Header[c]);
  for (int r = 1; r <= t.RowCount; ++r) {
    text.append(" / ").append(t.RowName[r]).append(":");
    // Columns are counted from 1 to StoredColumns, and each value is written through NumberText.
    for (int c = 1; c <= t.StoredColumns; ++c) text.append(" ").append(NumberText(t.Value(r, c)));
  }
  return text;
}

std::string MakeCsv(int headerFields, int rows, bool numericNames) {
  std::string csv = "Site";
  for (int c = 1; c < headerFields; ++c) csv.append(",C").append(std::to_string(c));
  csv.append("\n");
  for (int r = 1; r <= rows; ++r) {
    // Row 1 is named "101" with numeric names and "S1" without.
    csv.append(numericNames ? "" : "S").append(std::to_string(numericNames ? 100 + r : r));
    for (int c = 1; c < headerFields; ++c)
      csv.append(",").append(std::to_string((r + c) % 50)).append(".5");
    csv.append("\n");
  }
  return csv;
}

}  // namespace kes
