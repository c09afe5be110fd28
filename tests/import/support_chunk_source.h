#pragma once
// Texts handed to the reader the ways a file can hand them out: a few bytes
// at a time, so that every field, quote, line end and character can fall
// across the end of a chunk; or as a regular file does, every read filled to
// the last byte asked for, with reads made to end at chosen places.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "import/byte_source.h"

namespace kes {

class ChunkSource : public ByteSource {
 public:
  ChunkSource(std::string_view text, std::size_t chunk) : text_(text), chunk_(chunk) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, chunk_, text_.size()});
    std::memcpy(buffer, text_.data(), n);
    text_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view text_;
  std::size_t chunk_;
};

// The chunk sizes every streamed case is read with: one byte, a few, and
// the whole text in one chunk.
inline constexpr std::size_t ChunkSizes[] = {1, 2, 3, 7, 1 << 30};

// Fills every read as far as it asks, as a regular file does, except that a
// read never runs past one of `cuts` (offsets in the text): there it ends
// short, as a file still being written or a pipe would end it.
class FillingSource : public ByteSource {
 public:
  explicit FillingSource(std::string_view text, std::vector<std::size_t> cuts = {})
      : text_(text), cuts_(std::move(cuts)) {
    std::sort(cuts_.begin(), cuts_.end());
  }
  std::size_t Read(char* buffer, std::size_t size) override {
    std::size_t n = std::min(size, text_.size() - offset_);
    const auto cut = std::upper_bound(cuts_.begin(), cuts_.end(), offset_);
    if (cut != cuts_.end()) n = std::min(n, *cut - offset_);
    std::memcpy(buffer, text_.data() + offset_, n);
    offset_ += n;
    return n;
  }

 private:
  std::string_view text_;
  std::vector<std::size_t> cuts_;
  std::size_t offset_ = 0;
};

}  // namespace kes
