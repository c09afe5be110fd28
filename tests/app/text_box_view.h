#pragma once
// What a text box shows, as the user sees it: whether its text is seen from
// its first character. A box is compared, pixel for pixel, with a box of the
// same kind, place, font and text whose cursor stands before the first
// character, and with one whose cursor stands after the last.

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QString>

#include "app/list_combo_box.h"

namespace kes::testing {

enum class TextView { Start, End, Whole, Other };

inline const char* TextViewName(TextView v) {
  switch (v) {
    case TextView::Start: return "start";
    case TextView::End: return "end";
    case TextView::Whole: return "whole (it fits)";
    case TextView::Other: return "neither start nor end";
  }
  return "";
}

namespace detail {

template <class Box, class Edit, class Setup>
TextView ViewOf(Box* box, Edit* (*edit)(Box*), Setup setup) {
  const QImage shown = box->grab().toImage();
  Box start(box->parentWidget());
  Box end(box->parentWidget());
  for (Box* b : {&start, &end}) {
    b->setGeometry(box->geometry());
    b->setFont(box->font());
    b->setEnabled(box->isEnabled());
    setup(b);
  }
  edit(&start)->setCursorPosition(0);
  edit(&end)->setCursorPosition(edit(&end)->text().size());
  const QImage fromStart = start.grab().toImage();
  const QImage fromEnd = end.grab().toImage();
  if (fromStart == fromEnd) return TextView::Whole;
  if (shown == fromStart) return TextView::Start;
  if (shown == fromEnd) return TextView::End;
  return TextView::Other;
}

}  // namespace detail

inline TextView ViewOf(QLineEdit* box) {
  return detail::ViewOf<QLineEdit, QLineEdit>(
      box, [](QLineEdit* b) { return b; },
      [box](QLineEdit* b) {
        b->setAlignment(box->alignment());
        b->setFrame(box->hasFrame());
        b->setText(box->text());
      });
}

inline TextView ViewOf(ListComboBox* box) {
  return detail::ViewOf<ListComboBox, QLineEdit>(
      box, [](ListComboBox* b) { return b->lineEdit(); },
      [box](ListComboBox* b) {
        for (int i = 0; i < box->count(); ++i) b->addItem(box->itemText(i));
        b->setEditText(box->currentText());
      });
}

}  // namespace kes::testing
