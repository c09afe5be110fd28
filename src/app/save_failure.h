#pragma once
// What the user is told when a save fails: that it failed, the file, why in
// plain words, and what became of the file that was there.

#include <QString>

#include "saving/save_error.h"

class QWidget;

namespace kes {

// The reason in a sentence of plain words.
QString SaveFailureReason(const SaveOutcome& outcome);

// The message: the file, the reason, and that the earlier file is unchanged
// (`earlierFile`) or that no file was written.
QString SaveFailureText(const QString& path, const SaveOutcome& outcome, bool earlierFile);

// Shows the message in the program's message box. A failed save leaves an
// earlier file as it was and makes none where none was, so a file at the
// path now is the earlier one.
void ShowSaveFailure(QWidget* parent, const QString& path, const SaveOutcome& outcome);

}  // namespace kes
