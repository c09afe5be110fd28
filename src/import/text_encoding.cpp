/*
 * Checks input bytes for UTF-8 and falls back to Latin-1 when they are not. ScanUtf8 does the
 * validation: IsValidUtf8 and DecodeInputText use it on a whole text, and Utf8Check uses it chunk
 * by chunk, keeping the start of a character that a chunk end cut (at most three bytes).
 * InputTextSource sits between a ByteSource and the reader. On its first Read it fills a
 * three-byte head and skips it when the head is exactly the byte-order mark. It feeds every byte
 * it hands on to its Utf8Check, so IsUtf8 can answer once the end is reached.
 */
#include "import/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kes {

namespace {

// CutAtEnd means every byte before `whole` is valid, and the rest is the start of one character,
// made of continuation bytes so far, that the view ends inside.
enum class Utf8Scan { Valid, Invalid, CutAtEnd };

// The bytes of the character a lead byte begins, 2 to 4; 0 for a byte that
// begins none (ASCII is never asked).
int SequenceLength(unsigned char lead) {
  // Lead patterns are 110xxxxx, 1110xxxx and 11110xxx, so 0xC3 gives 2. Continuation bytes
  // (10xxxxxx) and 0xF8 and above give 0.
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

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
      // The mask keeps the top bit of each of the eight bytes, so zero means all eight are ASCII.
      // memcpy makes the unaligned load well defined.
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
    const int length = SequenceLength(c);
    if (length == 0) return Utf8Scan::Invalid;
    // 0x7F >> length keeps the lead's payload bits. For 0xC3 0xA9: 0xC3 & 0x1F = 3, then (3 << 6)
    // | 0x29 = 0xE9.
    std::uint32_t code = c & (0x7F >> length);
    // The smallest code point each length may carry. Overlong forms such as C0 80, which decodes
    // to 0, fall below it and are invalid.
    const std::uint32_t min = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    // The bytes present must already be continuation bytes. Otherwise the text is invalid whatever
    // the next chunk brings.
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
    // Surrogate code points and values above U+10FFFF are invalid even when well formed.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Utf8Scan::Invalid;
    s += length;
  }
  return Utf8Scan::Valid;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t whole = 0;
  // A character cut at the end counts as invalid here, because only Valid passes.
  return ScanUtf8(bytes, whole) == Utf8Scan::Valid;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  return bytes;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  // Each byte of 0x80 or above becomes two. The reserve covers one such byte in eight, and more
  // just grow the string.
  out.reserve(text.size() + text.size() / 8);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      // A Latin-1 byte is its own code point, so 0xE9 becomes 0xC3 0xA9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string_view DecodeInputText(std::string_view bytes, std::string& storage) {
  bytes = WithoutByteOrderMark(bytes);
  // The returned view points into the caller's bytes, which must outlive it, and storage is left
  // untouched.
  if (IsValidUtf8(bytes)) return bytes;
  storage = Latin1ToUtf8(bytes);
  return storage;
}

void Utf8Check::Feed(std::string_view bytes) {
  // Once invalid, the check stays invalid and ignores further bytes.
  if (!valid_) return;
  if (cutSize_ > 0) {
    // Finish the character the last chunk cut, then go on behind it.
    const auto length = static_cast<std::size_t>(SequenceLength(static_cast<unsigned char>(cut_[0])));
    // Takes only the missing bytes. A three-byte character with one byte held needs two, and a
    // shorter chunk leaves it cut again.
    const std::size_t taken = std::min(length - cutSize_, bytes.size());
    std::memcpy(cut_ + cutSize_, bytes.data(), taken);
    cutSize_ += taken;
    bytes.remove_prefix(taken);
    std::size_t whole = 0;
    const Utf8Scan character = ScanUtf8(std::string_view(cut_, cutSize_), whole);
    if (character == Utf8Scan::Invalid) {
      valid_ = false;
      return;
    }
    if (character == Utf8Scan::CutAtEnd) return;  // the chunk ended inside it again
    cutSize_ = 0;
  }
  std::size_t whole = 0;
  switch (ScanUtf8(bytes, whole)) {
    case Utf8Scan::Valid: break;
    case Utf8Scan::Invalid: valid_ = false; break;
    case Utf8Scan::CutAtEnd:
      // Holds the cut tail for the next Feed.
      cutSize_ = bytes.size() - whole;
      std::memcpy(cut_, bytes.data() + whole, cutSize_);
      break;
  }
}

void InputTextSource::ReadHead() {
  started_ = true;
  // Read may return fewer bytes than asked, so the loop repeats until three bytes are read or the
  // file ends.
  while (headSize_ < sizeof head_) {
    const std::size_t got = file_.Read(head_ + headSize_, sizeof head_ - headSize_);
    if (got == 0) {
      ended_ = true;
      break;
    }
    headSize_ += got;
  }
  // Only a head of exactly the three mark bytes is skipped. A file of one or two bytes keeps them.
  if (std::string_view(head_, headSize_) == ByteOrderMark) headTaken_ = headSize_;
  check_.Feed(std::string_view(head_ + headTaken_, headSize_ - headTaken_));
}

std::size_t InputTextSource::Read(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  if (!started_) ReadHead();
  // Head bytes go out first, even as a short read.
  if (headTaken_ < headSize_) {
    const std::size_t count = std::min(size, headSize_ - headTaken_);
    std::memcpy(buffer, head_ + headTaken_, count);
    headTaken_ += count;
    return count;
  }
  if (ended_) return 0;
  const std::size_t got = file_.Read(buffer, size);
  if (got == 0) {
    ended_ = true;
    return 0;
  }
  check_.Feed(std::string_view(buffer, got));
  return got;
}

}  // namespace kes
