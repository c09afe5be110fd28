#include "estimation/record_writer.h"

#include <exception>

#include <QSaveFile>

#include "model/numbers.h"

namespace kes {

std::string QuotedText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (char c : text) {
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

namespace {

bool WriteLine(QSaveFile& file, const Record& record) {
  const std::string line = RecordLine(record);
  return file.write(line.data(), static_cast<qint64>(line.size())) ==
         static_cast<qint64>(line.size());
}

}  // namespace

bool WriteRecordFile(const QString& path, const Record& header, int rowCount,
                     const RowMaker& makeRow, const RowProgress& progress) {
  try {
    QSaveFile file(path);
    // A folder that takes no new file leaves no temporary file to rename: a
    // file the user may write there is then written in place, as a plain
    // save would. QSaveFile still refuses a file the user may not write,
    // rather than replacing it through its folder.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!WriteLine(file, header)) return false;
    for (int row = 1; row <= rowCount; ++row) {
      if (progress) progress(row, rowCount);
      const std::optional<Record> record = makeRow(row);
      if (record && !WriteLine(file, *record)) return false;
    }
    return file.commit();
  } catch (const std::exception&) {
    // QSaveFile's destructor has thrown the temporary file away, or closed
    // the file written in place with the records written so far.
    return false;
  }
}

}  // namespace kes
