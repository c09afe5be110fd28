#include "import/field_stream.h"

#include <cstring>

namespace kes {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void FieldStream::SkipBlanks() {
  while (p_ != end_ && IsBlank(*p_)) ++p_;
}

bool FieldStream::AtEnd() {
  if (after_comma_) return false;
  while (p_ != end_ && (IsBlank(*p_) || IsLineEnd(*p_))) ++p_;
  return p_ == end_;
}

std::string_view FieldStream::Quoted() {
  ++p_;  // the opening quote
  const char* start = p_;
  const char* close = static_cast<const char*>(std::memchr(p_, '"', end_ - p_));
  if (close == nullptr) {  // never closed: the rest of the text
    p_ = end_;
    return {start, static_cast<std::size_t>(end_ - start)};
  }
  if (close + 1 == end_ || close[1] != '"') {
    p_ = close + 1;
    return {start, static_cast<std::size_t>(close - start)};
  }
  // Doubled quotes inside: unescape into the scratch text.
  scratch_.clear();
  while (p_ != end_) {
    if (*p_ == '"') {
      if (p_ + 1 != end_ && p_[1] == '"') {
        scratch_.push_back('"');
        p_ += 2;
        continue;
      }
      ++p_;
      break;
    }
    scratch_.push_back(*p_++);
  }
  return scratch_;
}

std::optional<std::string_view> FieldStream::Next() {
  SkipBlanks();
  if (!after_comma_) {
    while (p_ != end_ && (IsBlank(*p_) || IsLineEnd(*p_))) ++p_;
    if (p_ == end_) return std::nullopt;
  }

  std::string_view field;
  if (p_ != end_ && *p_ == '"') {
    field = Quoted();
    SkipBlanks();
    const char* rest = p_;
    while (p_ != end_ && *p_ != ',' && !IsLineEnd(*p_)) ++p_;
    const char* rest_end = p_;
    while (rest_end != rest && IsBlank(rest_end[-1])) --rest_end;
    if (rest_end != rest) {
      if (field.data() != scratch_.data()) scratch_.assign(field);
      scratch_.append(rest, rest_end);
      field = scratch_;
    }
  } else {
    const char* start = p_;
    while (p_ != end_ && *p_ != ',' && !IsLineEnd(*p_)) ++p_;
    const char* stop = p_;
    while (stop != start && IsBlank(stop[-1])) --stop;
    field = std::string_view(start, static_cast<std::size_t>(stop - start));
  }

  // The delimiter that ends the field.
  after_comma_ = false;
  if (p_ != end_) {
    if (*p_ == ',') {
      after_comma_ = true;
      ++p_;
    } else if (*p_ == '\r') {
      ++p_;
      if (p_ != end_ && *p_ == '\n') ++p_;
    } else {
      ++p_;  // '\n'
    }
  }
  return field;
}

}  // namespace kes
