#include "import/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace kes {

namespace {

enum class Utf8Scan { Valid, Invalid, CutAtEnd };

// CutAtEnd: valid up to `whole`, where a character begins that the end cuts.
Utf8Scan ScanUtf8(std::string_view bytes, std::size_t& whole) {
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* s = begin;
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
      return Utf8Scan::Invalid;
    }
    if (end - s < length) {
      for (const auto* k = s + 1; k != end; ++k)
        if ((*k & 0xC0) != 0x80) return Utf8Scan::Invalid;
      whole = static_cast<std::size_t>(s - begin);
      return Utf8Scan::CutAtEnd;
    }
    for (int k = 1; k < length; ++k) {
      if ((s[k] & 0xC0) != 0x80) return Utf8Scan::Invalid;
      code = (code << 6) | (s[k] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Utf8Scan::Invalid;
    s += length;
  }
  return Utf8Scan::Valid;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t whole = 0;
  return ScanUtf8(bytes, whole) == Utf8Scan::Valid;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  return bytes;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string_view DecodeInputText(std::string_view bytes, std::string& storage) {
  bytes = WithoutByteOrderMark(bytes);
  if (IsValidUtf8(bytes)) return bytes;
  storage = Latin1ToUtf8(bytes);
  return storage;
}

std::size_t InputTextSource::Read(char* buffer, std::size_t size) {
  std::size_t count = held_size_;
  std::memcpy(buffer, held_, held_size_);
  held_size_ = 0;
  for (;;) {
    if (!ended_) {
      const std::size_t got = file_.Read(buffer + count, size - count);
      ended_ = got == 0;
      count += got;
    }
    if (!started_) {
      if (count < ByteOrderMark.size() && !ended_) continue;
      started_ = true;
      if (std::string_view(buffer, count).starts_with(ByteOrderMark)) {
        count -= ByteOrderMark.size();
        std::memmove(buffer, buffer + ByteOrderMark.size(), count);
      }
    }
    if (utf8_) {
      std::size_t whole = count;
      switch (ScanUtf8(std::string_view(buffer, count), whole)) {
        case Utf8Scan::Valid: break;
        case Utf8Scan::Invalid: utf8_ = false; break;
        case Utf8Scan::CutAtEnd:
          if (ended_) {
            utf8_ = false;
          } else if (whole == 0) {
            continue;  // nothing but the cut character yet: read on behind it
          } else {
            held_size_ = count - whole;
            std::memcpy(held_, buffer + whole, held_size_);
            count = whole;
          }
          break;
      }
    }
    if (count > 0 || ended_) return count;
  }
}

}  // namespace kes
