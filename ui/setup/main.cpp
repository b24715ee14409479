// Main: the splash, the windows prepared behind it, then the setup window.
#include <QApplication>

#include "core/random.h"
#include "ui/setup/frm_start.h"
#include "ui/setup/frm_work.h"
#include "ui/setup/start_up.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ulmir"));
  // Windows are hidden and shown again all the time; only the setup window's close button ends
  // the program.
  QApplication::setQuitOnLastWindowClosed(false);
  ulmir::RandomizeFromClock();

  ulmir::FrmWork splash;
  ulmir::FrmStart setup;
  ulmir::StartUpParts parts;
  ulmir::RunProgram(splash, setup, QCoreApplication::applicationDirPath(), parts);
  return QApplication::exec();
}
