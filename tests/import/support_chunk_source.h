#pragma once
// A text handed to the reader a few bytes at a time, so that every field,
// quote, line end and character can fall across the end of a chunk.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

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

}  // namespace kes
