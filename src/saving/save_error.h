#pragma once
// Why a save failed, in terms the user can act on, and the outcome of a save.

namespace kes {

enum class SaveError {
  NoSpace,         // the disk is full
  QuotaExceeded,   // the user's share of the disk is used up
  FileTooLarge,    // the file would pass the largest size the system allows it
  NoPermission,    // the user may not write the file, or make one in its folder
  ReadOnlyDisk,    // the file system is mounted read-only
  NoFolder,        // the folder does not exist
  NameTooLong,     // the name, or the whole path, is longer than the system takes
  NotAFile,        // the name is a folder, a device or anything else but a file
  InUse,           // another save, or another program, holds the file
  TooLargeToKeep,  // a file that can only be written in place is over 256 MB
  NoMemory,        // the content does not fit in memory
  DiskError,       // the disk, or the network to it, reported an error
  NothingToSave,   // the tables hold no results to save
  Other,           // any other refusal of the system; its errno comes with it
};

// The enumerator's name, for tests and diagnostics.
const char* SaveErrorName(SaveError error);

// The error behind an errno of a failed system call.
SaveError SaveErrorOf(int systemError);

// Saved, or why not.
class SaveOutcome {
 public:
  SaveOutcome() = default;
  SaveOutcome(SaveError error, int systemError = 0)
      : failed_(true), error_(error), systemError_(systemError) {}
  // The failure of a system call with this errno.
  static SaveOutcome SystemFailure(int systemError) {
    return SaveOutcome(SaveErrorOf(systemError), systemError);
  }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }

  // Only when !ok().
  SaveError error() const { return error_; }
  // The errno behind the error; 0 where none is.
  int systemError() const { return systemError_; }

 private:
  bool failed_ = false;
  SaveError error_ = SaveError::Other;
  int systemError_ = 0;
};

}  // namespace kes
