/*
 * Sends every file dialog and message box through hooks that can be replaced. Show builds a
 * request from the file name the control remembers, passes it to the installed chooser or to a
 * real QFileDialog, and stores the chosen path only when one comes back.
 */
#include "app/common_dialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace kes {

namespace {

// The hooks are function-local statics, so they exist at first use whatever order the files are
// initialised in.
FileChooser& Chooser() {
  static FileChooser chooser;
  return chooser;
}

MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

std::optional<QString> RealDialog(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent);
  dialog.setNameFilter(request.Filter);
  // Qt asks before overwriting only when the request says so, which Show sets for Save dialogs.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
  if (request.Kind == FileDialogKind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  // An accepted dialog with no usable selection counts as a cancel.
  if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
  return files.front();
}

}  // namespace

void SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }
void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

void ShowMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
  if (Sink()) {
    Sink()(parent, text, title, icon);
    return;
  }
  // The icon argument is not passed on; the real box always shows the warning icon.
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
  box.exec();
}

bool CommonDialog::ShowOpen(QWidget* parent) { return Show(parent, FileDialogKind::Open); }
bool CommonDialog::ShowSave(QWidget* parent) { return Show(parent, FileDialogKind::Save); }

bool CommonDialog::Show(QWidget* parent, FileDialogKind kind) {
  FileDialogRequest request;
  request.Kind = kind;
  request.Filter = QString::fromLatin1(DataFileFilter);
  request.FileName = fileName_;
  request.OverwritePrompt = kind == FileDialogKind::Save;
  // An installed chooser replaces the real dialog entirely and receives OverwritePrompt to act on
  // itself.
  const auto chosen = Chooser() ? Chooser()(parent, request) : RealDialog(parent, request);
  if (!chosen) return false;
  // The name is replaced only on success, so a cancel keeps the last file for the next proposal.
  fileName_ = *chosen;
  return true;
}

}  // namespace kes
