/*
 * Translates save failures to text and from errno values. SaveErrorName gives each SaveError the
 * spelling of its enumerator. SaveErrorOf sorts the errno of a failed system call into the
 * category a user can act on, and SaveOutcome::SystemFailure keeps that category together with the
 * raw errno.
 */
#include "saving/save_error.h"

#include <cerrno>

namespace kes {

const char* SaveErrorName(SaveError error) {
  switch (error) {
    case SaveError::NoSpace: return "NoSpace";
    case SaveError::QuotaExceeded: return "QuotaExceeded";
    case SaveError::FileTooLarge: return "FileTooLarge";
    case SaveError::NoPermission: return "NoPermission";
    case SaveError::ReadOnlyDisk: return "ReadOnlyDisk";
    case SaveError::NoFolder: return "NoFolder";
    case SaveError::NameTooLong: return "NameTooLong";
    case SaveError::NotAFile: return "NotAFile";
    case SaveError::InUse: return "InUse";
    case SaveError::TooLargeToKeep: return "TooLargeToKeep";
    case SaveError::NoMemory: return "NoMemory";
    case SaveError::DiskError: return "DiskError";
    case SaveError::NothingToSave: return "NothingToSave";
    case SaveError::Other: return "Other";
  }
  // Reached only for a value that matches no enumerator, such as an int cast to SaveError, because
  // every named enumerator returns inside the switch.
  return "?";
}

// Several errnos share one category; for example, EACCES and EPERM both become NoPermission. Any
// errno not listed here, including 0, becomes Other.
SaveError SaveErrorOf(int systemError) {
  switch (systemError) {
    case ENOSPC: return SaveError::NoSpace;
    case EDQUOT: return SaveError::QuotaExceeded;
    case EFBIG: return SaveError::FileTooLarge;
    case EACCES:
    case EPERM: return SaveError::NoPermission;
    case EROFS: return SaveError::ReadOnlyDisk;
    case ENOENT:
    case ENOTDIR: return SaveError::NoFolder;
    case ENAMETOOLONG: return SaveError::NameTooLong;
    case EISDIR:
    case ENXIO:
    case ELOOP: return SaveError::NotAFile;
    case EWOULDBLOCK:
    case ETXTBSY:
    case EBUSY: return SaveError::InUse;
    case ENOMEM: return SaveError::NoMemory;
    case EIO: return SaveError::DiskError;
    default: return SaveError::Other;
  }
}

}  // namespace kes
