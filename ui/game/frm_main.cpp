/*
 * Builds the plain top-level game widget: titled Ulmir, its background filled black, its text
 * white.
 */
#include "ui/game/frm_main.h"

#include <QPalette>

namespace ulmir {

FrmMain::FrmMain(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Ulmir"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
}

}  // namespace ulmir
