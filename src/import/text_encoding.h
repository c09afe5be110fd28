#pragma once
// The input files are UTF-8 text; a file that is not valid UTF-8 is taken
// as Latin-1. A UTF-8 byte-order mark is dropped.
//
// Every byte that separates fields (comma, quote, blank, line end) is ASCII
// and reads the same in both, so a file can be split into fields before it
// is known which it is, and only the texts kept converted at its end.

#include <cstddef>
#include <string>
#include <string_view>

#include "import/byte_source.h"

namespace kes {

bool IsValidUtf8(std::string_view bytes);

std::string_view WithoutByteOrderMark(std::string_view bytes);

std::string Latin1ToUtf8(std::string_view text);

// The file's text as UTF-8: a view of `bytes` when it is UTF-8 already,
// otherwise of `storage`, which receives the text converted from Latin-1.
std::string_view DecodeInputText(std::string_view bytes, std::string& storage);

// UTF-8 checked as the bytes pass, a chunk at a time: a character cut by the
// end of one chunk is finished with the first bytes of the next.
class Utf8Check {
 public:
  void Feed(std::string_view bytes);
  // Once every byte has been fed: whether they were UTF-8 as a whole (a
  // character still cut is not).
  bool IsValid() const { return valid_ && cutSize_ == 0; }

 private:
  bool valid_ = true;
  char cut_[4] = {};
  std::size_t cutSize_ = 0;
};

// The bytes of an input file as the reader takes them: without the
// byte-order mark, and checked for UTF-8 as they pass. Hands on what the
// file gives, however it falls, so a read ends wherever the file's does,
// inside a character too.
class InputTextSource : public ByteSource {
 public:
  explicit InputTextSource(ByteSource& file) : file_(file) {}
  std::size_t Read(char* buffer, std::size_t size) override;

  // Once the end has been read: whether the whole text was UTF-8.
  bool IsUtf8() const { return check_.IsValid(); }

 private:
  void ReadHead();

  ByteSource& file_;
  bool started_ = false;
  bool ended_ = false;
  Utf8Check check_;
  // The first bytes, read before any is handed on to tell a byte-order mark.
  char head_[3] = {};
  std::size_t headSize_ = 0;
  std::size_t headTaken_ = 0;
};

}  // namespace kes
