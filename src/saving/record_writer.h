#pragma once
// The quoted-comma records of every file the program writes: items separated
// by one comma, texts in double quotes (a double quote inside doubled),
// numbers bare in their standard text (15 significant digits for a double,
// 7 for a float), every record ended by CR LF, texts in UTF-8.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QString>

#include "saving/save_error.h"

namespace kes {

using RecordItem = std::variant<std::string, double, float>;
using Record = std::vector<RecordItem>;

std::string QuotedText(std::string_view text);

// The record's bytes, CR LF included.
std::string RecordLine(const Record& record);

// Called before each data row is formed with the row's number (1 .. rowCount)
// and rowCount, also for rows that turn out to write nothing.
using RowProgress = std::function<void(int row, int rowCount)>;

// Makes data row `row` (1 .. rowCount); empty to write nothing for it.
using RowMaker = std::function<std::optional<Record>(int row)>;

// Writes the header, then rows 1 .. rowCount, as the file `path` (see
// SaveFile: the whole content formed first, then a new file that replaces the
// earlier one once complete, or the earlier file written in place where
// replacing it is impossible or would change it). On any failure (the folder
// missing, no right to write the file, a failed write, no memory, a row that
// throws) the outcome says why; the earlier file then holds exactly what it
// held before and no temporary file stays.
SaveOutcome WriteRecordFile(const QString& path, const Record& header, int rowCount,
                            const RowMaker& makeRow, const RowProgress& progress = {});

}  // namespace kes
