/*
 * Builds the UI font with a pixel size rounded from points at 96 dpi, e.g. 12 pt gives 16 px.
 */
#include "ui/platform/fonts.h"

#include <cmath>

namespace ulmir {

QFont UiFont(double points, bool bold, bool underline) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

}  // namespace ulmir
