/*
 * Recolours palettes in place: a widget's palette is copied, changed and set back, and the
 * application's single tooltip palette is set the same way, both with kListGround grounds and
 * white text.
 */
#include "ui/platform/dark_look.h"

#include <QPalette>
#include <QToolTip>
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
  // The loops above set every colour group at once; only the disabled group then gets dimmed text
  // and a darker ground.
  pal.setColor(QPalette::Disabled, QPalette::Text, QColor(150, 150, 150));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
  pal.setColor(QPalette::Disabled, QPalette::Base, QColor(52, 52, 52));
  pal.setColor(QPalette::Disabled, QPalette::Button, QColor(52, 52, 52));
  pal.setColor(QPalette::Highlight, QColor(255, 192, 0));
  pal.setColor(QPalette::HighlightedText, Qt::black);
  w.setPalette(pal);
}

void UseDarkToolTips() {
  QPalette pal = QToolTip::palette();
  // Every group is set, so a tooltip looks the same whatever state it is drawn in.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::ToolTipBase, kListGround);
    pal.setColor(group, QPalette::ToolTipText, Qt::white);
    pal.setColor(group, QPalette::Window, kListGround);
    pal.setColor(group, QPalette::WindowText, Qt::white);
  }
  QToolTip::setPalette(pal);
}

}  // namespace ulmir
