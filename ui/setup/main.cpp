// Main: the splash, the windows prepared behind it, then the setup window.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "assets/pictures.h"
#include "ui/setup/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ulmir"));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ulmir::Picture(ulmir::Pic::AppIcon))));
  // Windows are hidden and shown again all the time; only the setup window's close button ends
  // the program.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt's own texts (the file dialogs, the buttons of message boxes) in Czech, like the program's.
  QTranslator qtCzech;
  if (qtCzech.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtCzech);
  }

  ulmir::Program program;
  program.Start(QCoreApplication::applicationDirPath());
  return QApplication::exec();
}
