// The yardstick for the program's start-up, memory and exit: a bare Qt Widgets window of the setup
// window's size with one button where the setup window's close button is. scripts/measure-startup
// runs it side by side with the program.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "app/shown_stamp.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(550, 550);
  auto* close = new QPushButton(QStringLiteral("x"), &window);
  close->setGeometry(382, 17, 27, 27);
  QObject::connect(close, &QPushButton::clicked, &app, &QCoreApplication::quit);
  ulmir::StampWhenShown(window);
  window.show();
  return QApplication::exec();
}
