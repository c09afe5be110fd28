#include <QApplication>
#include <clocale>
#include <csignal>

#include "app/frmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Numbers are read and written with "." whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  // Beyond a limit on file size a write then fails, and the save that made it
  // keeps the earlier file, instead of the signal ending the program and the
  // user's session with it.
  std::signal(SIGXFSZ, SIG_IGN);
  kes::FrmMain form;
  form.show();
  form.activateWindow();
  return app.exec();
}
