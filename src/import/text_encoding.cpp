#include "import/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace kes {

bool IsValidUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = s + bytes.size();
  while (s != end) {
    // Plain ASCII eight bytes at a time: by far the most of any input file.
    if (end - s >= 8) {
      std::uint64_t chunk;
      std::memcpy(&chunk, s, 8);
      if ((chunk & 0x8080808080808080ULL) == 0) {
        s += 8;
        continue;
      }
    }
    const unsigned char c = *s;
    if (c < 0x80) {
      ++s;
      continue;
    }
    int length = 0;
    std::uint32_t min = 0;
    std::uint32_t code = 0;
    if ((c & 0xE0) == 0xC0) {
      length = 2, min = 0x80, code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3, min = 0x800, code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4, min = 0x10000, code = c & 0x07;
    } else {
      return false;
    }
    if (end - s < length) return false;
    for (int k = 1; k < length; ++k) {
      if ((s[k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (s[k] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    s += length;
  }
  return true;
}

std::string_view DecodeInputText(std::string_view bytes, std::string& storage) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (IsValidUtf8(bytes)) return bytes;
  storage.clear();
  storage.reserve(bytes.size() + bytes.size() / 8);
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      storage.push_back(ch);
    } else {
      storage.push_back(static_cast<char>(0xC0 | (c >> 6)));
      storage.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return storage;
}

}  // namespace kes
