#pragma once
// The help window: a static text on the layout of the two input files.

#include <QWidget>

namespace kes {

class FrmHelp : public QWidget {
  Q_OBJECT
 public:
  explicit FrmHelp(QWidget* parent = nullptr);
};

}  // namespace kes
