#include "app/text_box.h"

#include <QFocusEvent>
#include <QFontMetrics>

namespace kes {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!HoldsFocus() && MayNotFit()) setCursorPosition(0);
  });
}

// A text that fits is shown whole whatever the cursor, and moving the cursor
// costs a range box a tenth of a redraw at every keystroke; so only a text
// that may be wider than the box, frame and margins generously counted, has
// its cursor put back.
bool TextBox::MayNotFit() const {
  constexpr int FrameAndMargins = 12;
  return fontMetrics().horizontalAdvance(text()) + FrameAndMargins > contentsRect().width();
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
  if (MayNotFit()) setCursorPosition(0);
}

}  // namespace kes
