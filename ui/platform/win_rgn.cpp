/*
 * Cuts a square widget down to an eight-sided mask computed from its width alone, then asks for a
 * repaint.
 */
#include "ui/platform/win_rgn.h"

#include <QRegion>
#include <QWidget>

#include "core/rounding.h"

namespace ulmir {

QPolygon WinRgnPoints(int side) {
  const int s = side;
  const int a = CLng(s / 4.0 + 3);
  const int b = CLng(3.0 * s / 4 - 3);
  return QPolygon({{0, a}, {a, 0}, {b, 0}, {s, a}, {s, b}, {b, s}, {a, s}, {0, b}});
}

void SetWinRgn(QWidget& w) {
  w.setMask(QRegion(WinRgnPoints(w.width()), Qt::OddEvenFill));
  w.update();
}

}  // namespace ulmir
