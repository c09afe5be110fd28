#pragma once
// Short texts of what the reader made, so that test tables can state the
// expected result in one line.

#include <string>
#include <string_view>

#include "import/input_table.h"
#include "import/reader.h"

namespace kes {

// "Site|Lon|Lat / A: 12.5 45 / B: 13 46" (the header, then each row's name and values),
// or the error's name.
std::string Describe(const ImportResult<InputTable>& table);

// A file of `rows` rows of the given width (numbers only, names text or numeric).
std::string MakeCsv(int headerFields, int rows, bool numericNames);

}  // namespace kes
