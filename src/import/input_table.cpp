#include "import/input_table.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "import/field_stream.h"
#include "import/import_failures.h"
#include "import/text_encoding.h"
#include "model/datasets.h"
#include "model/numbers.h"

namespace kes {
namespace {

// Adds a row of zeros and returns its first cell (column 0).
double* AddRow(InputTable& t) {
  const std::size_t stride = static_cast<std::size_t>(t.StoredColumns) + 1;
  t.RowValue.resize(t.RowValue.size() + stride, 0.0);
  return t.RowValue.data() + t.RowValue.size() - stride;
}

// A numeric site name from the second row on: its standard text.
std::optional<std::string> NumericName(std::string_view field) {
  const std::optional<double> value = LeadingNumber(field);
  if (!value) return std::nullopt;
  return NumberText(*value);
}

// Counts the text an import holds against MaxTextBytes.
class TextBudget {
 public:
  bool Take(std::size_t bytes) {
    used_ += bytes;
    return used_ <= MaxTextBytes;
  }

 private:
  std::size_t used_ = 0;
};

// The texts kept, read as they stand in the file, made UTF-8 once the file
// has turned out to be Latin-1.
void ConvertFromLatin1(InputTable& t) {
  for (std::string& text : t.Header) text = Latin1ToUtf8(text);
  for (std::string& text : t.RowName) text = Latin1ToUtf8(text);
}

ImportResult<InputTable> Read(FieldStream& in, std::size_t sizeHint, int storedColumns,
                              const std::function<bool()>& isUtf8) {
  InputTable t;
  TextBudget text;

  // Header detection: the first canonical number marks the first data row.
  std::vector<std::string>& fb = t.Header;  // the first fields of the stream, by position
  int p = -1;
  for (int pos = 0;; ++pos) {
    const std::optional<std::string_view> field = in.Next();
    if (!field) return ImportError::NoHeaderEnd;
    if (!text.Take(field->size())) return ImportError::OutOfMemory;
    fb.emplace_back(*field);
    if (IsCanonicalNumber(*field)) {
      p = pos;
      break;
    }
    if (pos == MaxFirstCanonicalPosition) return ImportError::HeaderTooLong;
  }
  if (p == 0) return ImportError::NoHeader;
  // A first number in the second field leaves no value column.
  if (p == 1) return ImportError::TooFewValueColumns;
  for (int pos = p + 1; pos <= 2 * p - 2; ++pos) {
    const std::optional<std::string_view> field = in.Next();
    if (!field) return ImportError::Truncated;
    if (!text.Take(field->size())) return ImportError::OutOfMemory;
    fb.emplace_back(*field);
  }
  // The second row's name (text names) or the first row's second-to-last value (numeric names).
  const std::string q = fb[2 * p - 2];
  t.NumericNames = IsCanonicalNumber(q);
  const int f = t.NumericNames ? p - 1 : p - 2;
  t.ValueColumns = f;
  t.StoredColumns = storedColumns == AllColumns ? f : storedColumns;
  const int kept = std::min(f, t.StoredColumns);

  // Every row holds f + 1 fields of at least one character each, which
  // bounds the rows still to come; reserving spares the copies of growth.
  const std::size_t rowBound =
      std::min<std::size_t>(MaxDataRows, sizeHint / (static_cast<std::size_t>(f) + 1) + 2) + 1;
  t.RowValue.reserve(rowBound * (static_cast<std::size_t>(t.StoredColumns) + 1));
  t.RowName.reserve(rowBound);
  t.RowName.emplace_back();
  AddRow(t);  // row 0 is never written

  // Row 1, from the fields already read.
  {
    double* row = AddRow(t);
    const int namePos = t.NumericNames ? p : p - 1;
    t.RowName.push_back(fb[namePos]);
    const int strictColumns = t.NumericNames ? f - 1 : f;
    for (int c = 1; c <= strictColumns; ++c) {
      const std::optional<double> value = StrictNumber(fb[namePos + c]);
      if (!value) return ImportError::FirstRowNotNumeric;
      if (c <= kept) row[c] = *value;
    }
    if (t.NumericNames) {
      const std::optional<std::string_view> field = in.Next();
      if (!field) return ImportError::Truncated;
      const std::optional<double> value = LeadingNumber(*field);
      if (!value) return ImportError::ValueOutOfRange;
      if (f <= kept) row[f] = *value;
    }
  }
  fb.resize(static_cast<std::size_t>(f) + 1);  // the header stays; the row fields go
  fb.shrink_to_fit();

  // Rows 2 and later. Text names: the second row's name has been read (q).
  for (int i = 2;; ++i) {
    if (!(i == 2 && !t.NumericNames) && in.AtEnd()) break;
    if (i > MaxDataRows) return ImportError::TooManyRows;
    if (i == 2 && !t.NumericNames) {
      t.RowName.push_back(q);
    } else {
      const std::optional<std::string_view> field = in.Next();
      if (!field) return ImportError::Truncated;
      if (t.NumericNames) {
        std::optional<std::string> name = NumericName(*field);
        if (!name) return ImportError::ValueOutOfRange;
        t.RowName.push_back(std::move(*name));
      } else {
        if (!text.Take(field->size())) return ImportError::OutOfMemory;
        t.RowName.emplace_back(*field);
      }
    }
    double* row = AddRow(t);
    for (int c = 1; c <= f; ++c) {
      const std::optional<std::string_view> field = in.Next();
      if (!field) return ImportError::Truncated;
      const std::optional<double> value = LeadingNumber(*field);
      if (!value) return ImportError::ValueOutOfRange;
      // The second row reads an empty cell as 0; later rows refuse it.
      if (i >= 3 && field->empty()) return ImportError::BlankCell;
      if (c <= kept) row[c] = *value;
    }
  }
  t.RowCount = static_cast<int>(t.RowName.size()) - 1;
  if (!isUtf8()) ConvertFromLatin1(t);
  return t;
}

}  // namespace

ImportResult<InputTable> ReadInputTable(std::string_view bytes, int storedColumns) {
  const std::string_view text = WithoutByteOrderMark(bytes);
  return CatchImportFailures<InputTable>([&] {
    const bool utf8 = IsValidUtf8(text);
    FieldStream in(text);
    return Read(in, text.size(), storedColumns, [&] { return utf8; });
  });
}

ImportResult<InputTable> ReadInputTable(ByteSource& source, std::size_t sizeHint, int storedColumns) {
  return CatchImportFailures<InputTable>([&] {
    InputTextSource text(source);
    FieldStream in(text, sizeHint);
    return Read(in, sizeHint, storedColumns, [&] { return text.IsUtf8(); });
  });
}

}  // namespace kes
