#include "app/text_box.h"

#include <QFocusEvent>

namespace kes {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!HoldsFocus()) setCursorPosition(0);
  });
}

// The window's focus, also while another window is the active one; a box
// inside a combo box holds it when the combo box does.
bool TextBox::HoldsFocus() const {
  const QWidget* focus = window()->focusWidget();
  return focus && (focus == this || focus == focusProxy());
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another window activated or a pop-up menu opened: the box keeps the
  // focus of its window, and the user's place in it.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  setCursorPosition(0);
}

}  // namespace kes
