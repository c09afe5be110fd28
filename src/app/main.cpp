#include <QApplication>
#include <clocale>

#include "app/frmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Numbers are read and written with "." whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  kes::FrmMain form;
  form.show();
  form.activateWindow();
  return app.exec();
}
