// ulmir-icon FILE.png [SIDE]: writes the application icon, drawn in code, for the desktop entry.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "assets/pictures.h"

int main(int argc, char** argv) {
  // Chooses the offscreen platform only when none is set, so the tool runs without a display; this
  // must come before QGuiApplication is built.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: ulmir-icon FILE.png [SIDE]\n");
    return 2;
  }
  // atoi gives 0 for text that is not a number, which the range check then refuses.
  const int side = argc > 2 ? std::atoi(argv[2]) : 256;
  if (side < 16 || side > 1024) {
    std::fprintf(stderr, "ulmir-icon: SIDE is 16..1024\n");
    return 2;
  }
  if (!ulmir::Picture(ulmir::Pic::AppIcon, 0, QSize(side, side)).save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "ulmir-icon: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
