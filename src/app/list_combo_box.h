#pragma once
// An editable combo box whose choice from its list is an event of its own.
// Typing never counts as a choice: neither Return nor leaving the box picks
// the list item that the typed text happens to match, as Qt's editable combo
// box otherwise does.

#include <QComboBox>

namespace kes {

class ListComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ListComboBox(QWidget* parent = nullptr);

 signals:
  // An item chosen from the list: with the mouse or the keys in the open
  // list, or with the arrow keys on the closed box.
  void chosen(int index);

 private:
  class TypedText;
  TypedText* edit_ = nullptr;
};

}  // namespace kes
