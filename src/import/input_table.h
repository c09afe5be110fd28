#pragma once
// An input file as read, before it is stored: the header, the site names and
// the value columns of every data row.

#include <string>
#include <string_view>
#include <vector>

#include "import/byte_source.h"
#include "import/import_error.h"
#include "model/large_block_allocator.h"

namespace kes {

// The field position (from 0) beyond which the first canonical number may
// not lie: at most 500 header fields with text site names, 501 with numbers.
constexpr int MaxFirstCanonicalPosition = 501;

struct InputTable {
  std::vector<std::string> Header;  // 0: the site-name label; 1 .. ValueColumns: column names
  int ValueColumns = 0;             // f
  bool NumericNames = false;        // the site names are numbers
  int RowCount = 0;                 // R
  std::vector<std::string> RowName; // 0 .. R, entry 0 empty
  int StoredColumns = 0;            // the columns kept per row: values are (R + 1) x (StoredColumns + 1)
  TableCells RowValue;              // row-major; columns the file does not have hold 0

  double Value(int row, int col) const {
    return RowValue[static_cast<std::size_t>(row) * (StoredColumns + 1) + col];
  }
};

// The most bytes of text (header fields, first-row fields and site names)
// one import holds: with the value table of the largest file the reader
// takes and the datasets made from it, an import stays well below 200 MB
// whatever the file holds. Beyond it the file fails as one whose buffers
// cannot be had.
constexpr std::size_t MaxTextBytes = std::size_t{16} << 20;

// Keep every value column of the file.
constexpr int AllColumns = -1;

// Reads the text of an input file (bytes as they are on disk). Keeps value
// columns 1 .. `storedColumns` of each row (all of them for AllColumns);
// every other column is still read and checked. The reading stops at the
// first failure: nothing after it is read.
ImportResult<InputTable> ReadInputTable(std::string_view bytes, int storedColumns = AllColumns);

// The same, read from `source` a chunk at a time; `sizeHint` is the size
// the file is expected to have (it may differ). CannotOpen when the source
// cannot be read on.
ImportResult<InputTable> ReadInputTable(ByteSource& source, std::size_t sizeHint,
                                        int storedColumns = AllColumns);

}  // namespace kes
