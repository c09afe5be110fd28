#pragma once
// The failures an import can meet on its way, as the ImportError each one is
// reported as.

#include <new>
#include <stdexcept>

#include "import/byte_source.h"
#include "import/field_stream.h"
#include "import/import_error.h"

namespace kes {

// Runs a step of an import and returns what it returns, or the error for
// what it threw: a field beyond MaxFieldBytes is refused as a file whose
// buffers cannot be had, as memory that cannot be had is; a file that cannot
// be read on as one that cannot be opened.
template <class T, class Step>
ImportResult<T> CatchImportFailures(Step&& step) {
  try {
    return step();
  } catch (const FieldTooLong&) {
    return ImportError::OutOfMemory;
  } catch (const std::bad_alloc&) {
    return ImportError::OutOfMemory;
  } catch (const std::length_error&) {
    return ImportError::OutOfMemory;
  } catch (const ReadFailure&) {
    return ImportError::CannotOpen;
  }
}

}  // namespace kes
