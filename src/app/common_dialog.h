#pragma once
// The file dialog control of a window, and the two seams that tests script:
// the file chooser behind every open/save dialog and the sink of the
// program's one message box.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kes {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind Kind = FileDialogKind::Open;
  QString Filter;           // as shown, e.g. "DataFile(*.csv)"
  QString FileName;         // proposed: the file last chosen in this control
  bool OverwritePrompt = false;
};

// Returns the chosen file, or nothing when the user cancels.
using FileChooser = std::function<std::optional<QString>(QWidget* parent, const FileDialogRequest&)>;
// Replaces the real dialogs (tests); an empty function restores them.
void SetFileChooser(FileChooser chooser);

enum class MessageIcon { Warning };
using MessageSink = std::function<void(QWidget* parent, const QString& text, const QString& title,
                                       MessageIcon icon)>;
// Replaces the real message box (tests); an empty function restores it.
void SetMessageSink(MessageSink sink);
// A modal message box with one OK button.
void ShowMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon);

// One window's file dialog: it keeps the file name last chosen in it and
// proposes it at the next dialog.
class CommonDialog {
 public:
  static constexpr const char* DataFileFilter = "DataFile(*.csv)";

  // false when the dialog was cancelled; FileName() then keeps its old value.
  bool ShowOpen(QWidget* parent);
  bool ShowSave(QWidget* parent);  // asks before overwriting an existing file

  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& name) { fileName_ = name; }

 private:
  bool Show(QWidget* parent, FileDialogKind kind);
  QString fileName_;
};

}  // namespace kes
