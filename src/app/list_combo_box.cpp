#include "app/list_combo_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "app/text_box.h"

namespace kes {

// The box's text field. The combo box takes what the field reports as
// finished (Return, losing the focus) for a choice of the matching item; the
// field swallows Return and marks the time it loses the focus, so that the
// box can tell such a commit from a real choice.
class ListComboBox::TypedText final : public TextBox {
 public:
  explicit TypedText(QWidget* parent) : TextBox(parent) {}

  bool Leaving() const { return leaving_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
      return;
    }
    TextBox::keyPressEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    leaving_ = true;
    TextBox::focusOutEvent(event);
    leaving_ = false;
  }

 private:
  bool leaving_ = false;
};

ListComboBox::ListComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  edit_ = new TypedText(this);
  setLineEdit(edit_);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (!edit_->Leaving()) emit chosen(index);
  });
}

}  // namespace kes
