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
// - No field may take more than MaxFieldBytes in the file, from its first
//   character that is no blank to the comma or line end after it.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "import/byte_source.h"

namespace kes {

// Far beyond any name or number, and small enough that holding a field is
// never a question of memory; a longer one is refused before the whole of it
// is held, which spares holding a line of any length.
constexpr std::size_t MaxFieldBytes = std::size_t{1} << 20;

struct FieldTooLong : std::runtime_error {
  FieldTooLong() : std::runtime_error("a field longer than MaxFieldBytes") {}
};

class FieldStream {
 public:
  // The whole text, in memory.
  explicit FieldStream(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
  // The text read from `source` as the fields are taken, never more than a
  // field and a chunk of the source at a time; `expectedSize` (which may be
  // wrong) sizes the first chunk.
  FieldStream(ByteSource& source, std::size_t expectedSize);
  FieldStream(const FieldStream&) = delete;
  FieldStream& operator=(const FieldStream&) = delete;

  // The next field, or nothing when the text is exhausted. The view is valid
  // until the next call. Throws FieldTooLong, and what the source throws.
  std::optional<std::string_view> Next();

  // True when no field is left (only blanks and line ends remain).
  bool AtEnd();

 private:
  struct Field {
    std::string_view text;
    std::size_t length;  // in the text, from p_ to its delimiter
    bool comma;          // a comma ended it
    bool complete;       // else it goes on beyond what has been read
  };
  Field Scan();
  [[gnu::always_inline]] std::string_view Take(const Field& field);
  bool Quoted(const char*& p, std::string_view& field);
  bool More();

  const char* p_ = nullptr;
  const char* end_ = nullptr;
  ByteSource* source_ = nullptr;
  bool atEnd_ = true;        // nothing more to read beyond end_
  bool afterComma_ = false;  // a comma ended the last field: another one follows
  std::string scratch_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t chunk_ = 0;  // read at once, at least
};

}  // namespace kes
