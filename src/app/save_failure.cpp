/*
 * Turns a failed save's outcome into the text the user sees. SaveFailureReason maps the error to
 * one sentence, SaveFailureText adds the path in native separators and a closing line, and
 * ShowSaveFailure picks that line by whether a file now stands at the path.
 */
#include "app/save_failure.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

#include "app/common_dialog.h"

namespace kes {

QString SaveFailureReason(const SaveOutcome& outcome) {
  switch (outcome.error()) {
    case SaveError::NoSpace: return "There is no space left on the disk.";
    case SaveError::QuotaExceeded: return "Your share of the disk (your quota) is used up.";
    case SaveError::FileTooLarge: return "The file would be larger than the system allows.";
    case SaveError::NoPermission: return "You have no permission to write this file or in its folder.";
    case SaveError::ReadOnlyDisk: return "The disk is read-only.";
    case SaveError::NoFolder: return "The folder does not exist.";
    case SaveError::NameTooLong: return "The name is too long.";
    case SaveError::NotAFile: return "The name is that of a folder or a device, not of a file.";
    case SaveError::InUse: return "The file is in use by another save.";
    case SaveError::TooLargeToKeep:
      return "The earlier file is too large (over 256 MB) to be kept safe while it is written over.";
    case SaveError::NoMemory: return "There is not enough memory.";
    case SaveError::DiskError: return "The disk reported an error.";
    case SaveError::NothingToSave: return "There are no results to save.";
    // Other, and any value not named above, falls through to the text built from the system's
    // error number.
    case SaveError::Other: break;
  }
  // With no error number there is nothing to add, so the bare sentence stands.
  if (outcome.systemError() == 0) return "The system refused it.";
  // strerror gives its text in the local 8-bit encoding.
  const QString text = QString::fromLocal8Bit(std::strerror(outcome.systemError()));
  return QString("The system refused it: %1.").arg(text);
}

QString SaveFailureText(const QString& path, const SaveOutcome& outcome, bool earlierFile) {
  return QString("The file could not be saved:\n%1\n\n%2\n\n%3")
      .arg(QDir::toNativeSeparators(path), SaveFailureReason(outcome),
           earlierFile ? QString("The earlier file is unchanged.") : QString("No file was written."));
}

void ShowSaveFailure(QWidget* parent, const QString& path, const SaveOutcome& outcome) {
  // isFile is false both for a missing path and for a folder, so either one reports that no file
  // was written.
  ShowMessage(parent, SaveFailureText(path, outcome, QFileInfo(path).isFile()), "Error",
              MessageIcon::Warning);
}

}  // namespace kes
