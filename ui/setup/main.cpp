// Main: the splash, the windows prepared behind it, then the setup window.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "assets/pictures.h"
#include "ui/setup/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ulmir"));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ulmir::Picture(ulmir::Pic::AppIcon))));
  // Windows are hidden and shown again all the time; only the setup window's close button ends
  // the program.
  QApplication::setQuitOnLastWindowClosed(false);

  ulmir::Program program;
  program.Start(QCoreApplication::applicationDirPath());
  return QApplication::exec();
}
