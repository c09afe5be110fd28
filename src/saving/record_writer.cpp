/*
 * Turns records into comma-separated lines and feeds a header plus numbered rows into SaveFile's
 * in-memory sink. That content is fully formed before the file is touched.
 */
#include "saving/record_writer.h"

#include "saving/file_save.h"
#include "model/numbers.h"

namespace kes {

std::string QuotedText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (char c : text) {
    // Each double quote is doubled, so a"b becomes "a""b".
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

std::string RecordLine(const Record& record) {
  std::string line;
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (i > 0) line.push_back(',');
    std::visit(
        [&line](const auto& item) {
          if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::string>)
            line += QuotedText(item);
          else
            line += NumberText(item);
        },
        record[i]);
  }
  line += "\r\n";
  return line;
}

SaveOutcome WriteRecordFile(const QString& path, const Record& header, int rowCount,
                            const RowMaker& makeRow, const RowProgress& progress) {
  return SaveFile(path, [&](FileSink& file) {
    if (!file.Write(RecordLine(header))) return false;
    for (int row = 1; row <= rowCount; ++row) {
      if (progress) progress(row, rowCount);
      const std::optional<Record> record = makeRow(row);
      // An empty row writes nothing. A failed write returns false, so SaveFile abandons the save
      // before touching the file.
      if (record && !file.Write(RecordLine(*record))) return false;
    }
    return true;
  });
}

}  // namespace kes
