#include "import/field_stream.h"

#include <algorithm>
#include <cstring>

namespace kes {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Read from the source at once, at most: few calls, and a buffer that stays
// in the processor's cache while its fields are taken. A small file is read
// into a buffer its own size.
constexpr std::size_t LargestChunk = std::size_t{256} << 10;
constexpr std::size_t SmallestChunk = std::size_t{4} << 10;

}  // namespace

FieldStream::FieldStream(ByteSource& source, std::size_t expectedSize)
    : source_(&source),
      atEnd_(false),
      chunk_(std::clamp(expectedSize + 1, SmallestChunk, LargestChunk)) {}

bool FieldStream::More() {
  if (atEnd_) return false;
  // The field begun at p_ moves to the buffer's start. A field still
  // unfinished is scanned again from its start once more is read, so at
  // least as much again is read first: a long field costs a few scans, not
  // one per chunk the source hands out.
  const std::size_t kept = static_cast<std::size_t>(end_ - p_);
  const std::size_t wanted = kept > 0 ? kept : 1;
  if (capacity_ < kept + std::max(wanted, chunk_)) {
    // Not cleared: only what is read into it is ever looked at.
    const std::size_t capacity = kept + std::max(wanted, chunk_);
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (kept > 0) std::memcpy(grown.get(), p_, kept);
    buffer_ = std::move(grown);
    capacity_ = capacity;
  } else if (kept > 0 && p_ != buffer_.get()) {
    std::memmove(buffer_.get(), p_, kept);
  }
  // Every request asks for at least one byte (read < wanted <= the room),
  // so a read that gets none is the end.
  std::size_t read = 0;
  while (read < wanted) {
    const std::size_t got = source_->Read(buffer_.get() + kept + read, capacity_ - kept - read);
    if (got == 0) {
      atEnd_ = true;
      break;
    }
    read += got;
  }
  // A file longer than expected is read in larger chunks from here on.
  if (kept + read == capacity_) chunk_ = std::min(2 * chunk_, LargestChunk);
  p_ = buffer_.get();
  end_ = p_ + kept + read;
  return read > 0;
}

bool FieldStream::AtEnd() {
  if (afterComma_) return false;
  for (;;) {
    while (p_ != end_ && (IsBlank(*p_) || IsLineEnd(*p_))) ++p_;
    if (p_ != end_) return false;
    if (!More()) return true;
  }
}

// From the opening quote at p to just after the closing one. False when the
// text read so far ends before it can be told where the field ends.
bool FieldStream::Quoted(const char*& p, std::string_view& field) {
  const char* start = p + 1;
  const char* close = static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(end_ - start)));
  if (close == nullptr || close + 1 == end_) {
    if (!atEnd_) return false;
    // Never closed: the rest of the text.
    p = end_;
    field = {start, static_cast<std::size_t>((close == nullptr ? end_ : close) - start)};
    return true;
  }
  if (close[1] != '"') {
    p = close + 1;
    field = {start, static_cast<std::size_t>(close - start)};
    return true;
  }
  // Doubled quotes inside: unescape into the scratch text.
  scratch_.clear();
  const char* q = start;
  while (q != end_) {
    if (*q == '"') {
      if (q + 1 == end_ && !atEnd_) return false;
      if (q + 1 != end_ && q[1] == '"') {
        scratch_.push_back('"');
        q += 2;
        continue;
      }
      ++q;
      p = q;
      field = scratch_;
      return true;
    }
    scratch_.push_back(*q++);
  }
  if (!atEnd_) return false;
  p = end_;
  field = scratch_;
  return true;
}

FieldStream::Field FieldStream::Scan() {
  const Field incomplete{{}, 0, false, false};
  const char* p = p_;
  std::string_view field;
  if (p != end_ && *p == '"') {
    if (!Quoted(p, field)) return incomplete;
    while (p != end_ && IsBlank(*p)) ++p;
    const char* rest = p;
    while (p != end_ && *p != ',' && !IsLineEnd(*p)) ++p;
    if (p == end_ && !atEnd_) return incomplete;
    const char* restEnd = p;
    while (restEnd != rest && IsBlank(restEnd[-1])) --restEnd;
    if (restEnd != rest) {
      if (field.data() != scratch_.data()) scratch_.assign(field);
      scratch_.append(rest, restEnd);
      field = scratch_;
    }
  } else {
    const char* start = p;
    while (p != end_ && *p != ',' && !IsLineEnd(*p)) ++p;
    if (p == end_ && !atEnd_) return incomplete;
    const char* stop = p;
    while (stop != start && IsBlank(stop[-1])) --stop;
    field = std::string_view(start, static_cast<std::size_t>(stop - start));
  }
  // A CR LF leaves its LF to be skipped with the empty lines before the next
  // field, as any line end is.
  const std::size_t length = static_cast<std::size_t>(p - p_);
  const bool comma = p != end_ && *p == ',';
  if (p != end_) ++p;
  return {field, length, comma, true};
}

// Every field found ends here, where its length is checked.
inline std::string_view FieldStream::Take(const Field& field) {
  if (field.length > MaxFieldBytes) throw FieldTooLong();
  p_ += field.length;
  if (p_ != end_) ++p_;  // the delimiter
  afterComma_ = field.comma;
  return field.text;
}

std::optional<std::string_view> FieldStream::Next() {
  // Blanks before the field, and line ends too unless a comma promised one.
  for (;;) {
    if (afterComma_) {
      while (p_ != end_ && IsBlank(*p_)) ++p_;
    } else {
      while (p_ != end_ && (IsBlank(*p_) || IsLineEnd(*p_))) ++p_;
    }
    if (p_ != end_ || !More()) break;
  }
  if (p_ == end_ && !afterComma_) return std::nullopt;

  // By far the most fields: unquoted, and whole in what has been read.
  const char* const start = p_;
  if (start != end_ && *start != '"') {
    const char* p = start;
    const char* const end = end_;
    while (p != end && *p != ',' && !IsLineEnd(*p)) ++p;
    if (p != end || atEnd_) {
      const char* stop = p;
      while (stop != start && IsBlank(stop[-1])) --stop;
      return Take({std::string_view(start, static_cast<std::size_t>(stop - start)),
                   static_cast<std::size_t>(p - start), p != end && *p == ',', true});
    }
  }
  for (;;) {
    const Field found = Scan();
    if (found.complete) return Take(found);
    // Unfinished and already too long: refused without reading on.
    if (static_cast<std::size_t>(end_ - p_) > MaxFieldBytes) throw FieldTooLong();
    More();  // at the end of the source the next scan completes the field
  }
}

}  // namespace kes
