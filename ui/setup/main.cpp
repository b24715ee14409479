#include <QApplication>

#include "core/random.h"
#include "ui/game/frm_main.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ulmir"));
  ulmir::RandomizeFromClock();

  ulmir::FrmMain game;
  game.resize(800, 600);
  game.show();
  return QApplication::exec();
}
