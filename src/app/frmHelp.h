#pragma once
// The help window: a static text on the layout of the two input files.

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;

namespace kes {

class FrmHelp : public QWidget {
  Q_OBJECT
 public:
  explicit FrmHelp(QWidget* parent = nullptr);

  // Runs when the window closes, inside the close (the registry forgets it).
  std::function<void()> Closed;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace kes
