#pragma once
// The input files read as one flat sequence of fields: commas and line ends
// both end a field, so rows are not told apart.
//
// - A field may be enclosed in double quotes; inside, commas and line ends
//   are kept and "" stands for one quote. Text after the closing quote, up
//   to the next comma or line end, is appended as it stands.
// - Blanks (spaces, tabs) around a field are dropped.
// - CR, LF and CR LF each end a line; empty lines (blanks only) are skipped.
// - Line ends and blanks at the end of the text end it, so a last row reads
//   the same with or without its final line end; a comma at the very end
//   ends one more, empty field.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kes {

class FieldStream {
 public:
  explicit FieldStream(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // The next field, or nothing when the text is exhausted. The view is valid
  // until the next call.
  std::optional<std::string_view> Next();

  // True when no field is left (only blanks and line ends remain).
  bool AtEnd();

 private:
  void SkipBlanks();
  std::string_view Quoted();

  const char* p_;
  const char* end_;
  bool after_comma_ = false;  // a comma ended the last field: another one follows
  std::string scratch_;
};

}  // namespace kes
