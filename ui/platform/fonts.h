// The program's text font. Sizes are given in points as on a 96 dpi screen and turned into
// pixels, so texts keep their place in the fixed-size windows whatever the screen's density.
#pragma once

#include <QFont>

namespace ulmir {

// Liberation Sans, which has the metrics of Arial, at `points` (8.25 pt is 11 px).
QFont UiFont(double points, bool bold = true, bool underline = false);

}  // namespace ulmir
