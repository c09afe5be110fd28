#pragma once
// The input files are UTF-8 text; a file that is not valid UTF-8 is taken
// as Latin-1. A UTF-8 byte-order mark is dropped.

#include <string>
#include <string_view>

namespace kes {

bool IsValidUtf8(std::string_view bytes);

// The file's text as UTF-8: a view of `bytes` when it is UTF-8 already,
// otherwise of `storage`, which receives the text converted from Latin-1.
std::string_view DecodeInputText(std::string_view bytes, std::string& storage);

}  // namespace kes
