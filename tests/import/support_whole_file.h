#pragma once
// A file's whole content, read the way the imports open a file.

#include <string>

#include "import/import_error.h"

namespace kes {

// CannotOpen where the imports could not open or read the file.
ImportResult<std::string> ReadWholeFile(const std::string& path);

}  // namespace kes
