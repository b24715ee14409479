// Main: the setup window first, the other windows prepared once it is on screen.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "app/program.h"
#include "assets/pictures.h"
#include "ui/platform/dark_look.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // What the setup window shows first is drawn on other threads while the windows are built.
  const qreal dpr = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
  ulmir::PrerenderPictures({{ulmir::Pic::SetupBackground, 0, (QSizeF(550, 550) * dpr).toSize()},
                            {ulmir::Pic::Title, 0, (QSizeF(288, 85) * dpr).toSize()},
                            {ulmir::Pic::AppIcon, 0, ulmir::ReferenceSize(ulmir::Pic::AppIcon)}});
  QApplication::setApplicationName(QStringLiteral("Ulmir"));
  // Windows are hidden and shown again all the time; only the setup window's close button ends
  // the program.
  QApplication::setQuitOnLastWindowClosed(false);
  ulmir::UseDarkToolTips();
  // Qt's own texts (the file dialogs, the buttons of message boxes) in Czech, like the program's.
  QTranslator qt_czech_translation;
  if (qt_czech_translation.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_czech_translation);
  }

  ulmir::Program program;
  program.Start(QCoreApplication::applicationDirPath());
  return QApplication::exec();
}
