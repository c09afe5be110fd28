#pragma once
// Why an import failed, and the result of a step that can fail.

#include <cstdint>
#include <utility>
#include <variant>

namespace kes {

enum class ImportError {
  Cancelled,           // the open dialog was cancelled (set by the window)
  CannotOpen,          // the file cannot be opened or read
  OutOfMemory,         // the tables do not fit in memory
  Truncated,           // the file ends inside a row, or before the second row's name
  NoHeader,            // the very first field is a number: there is no header
  NoHeaderEnd,         // the file ends before its first canonical number
  HeaderTooLong,       // no canonical number up to field position 501
  FirstRowNotNumeric,  // a first-row value is not a number
  TooManyRows,         // more than MaxDataRows data rows
  BlankCell,           // an empty value cell from the third data row on
  TooFewValueColumns,  // a reference with fewer than 5 value columns, or a file with none
  ValueOutOfRange,     // a number beyond the double range, or a coordinate beyond the float range
  DegenerateExtent,    // the stations' map extent has no width or no height
};

// The enumerator's name, for tests and diagnostics.
const char* ImportErrorName(ImportError error);

// Either a value or the error that prevented it.
template <class T>
class ImportResult {
 public:
  ImportResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  ImportResult(ImportError error) : state_(std::in_place_index<1>, error) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }

  // Only when !ok().
  ImportError error() const { return std::get<1>(state_); }

 private:
  std::variant<T, ImportError> state_;
};

}  // namespace kes
