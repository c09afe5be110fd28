#pragma once
// A text box as the classic ones behave: whenever it does not hold the focus
// it shows the start of its text, also after the program writes a text longer
// than the box, so that a minus sign is never hidden. While the user types in
// it, it follows the cursor as any line edit does.

#include <QLineEdit>

namespace kes {

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool HoldsFocus() const;
  bool MayNotFit() const;
};

}  // namespace kes
