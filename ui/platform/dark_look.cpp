#include "ui/platform/dark_look.h"

#include <QPalette>
#include <QWidget>

namespace ulmir {

void MakeDark(QWidget& w) {
  QPalette pal = w.palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button, QPalette::AlternateBase}) {
    pal.setColor(role, kListGround);
  }
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    pal.setColor(role, Qt::white);
  }
  pal.setColor(QPalette::Disabled, QPalette::Text, QColor(150, 150, 150));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
  pal.setColor(QPalette::Disabled, QPalette::Base, QColor(52, 52, 52));
  pal.setColor(QPalette::Highlight, QColor(255, 192, 0));
  pal.setColor(QPalette::HighlightedText, Qt::black);
  w.setPalette(pal);
}

}  // namespace ulmir
