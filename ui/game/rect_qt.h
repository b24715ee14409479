// Layout rectangles as Qt rectangles.
#pragma once

#include <QRectF>

#include "ui/game/layout.h"

namespace ulmir {

inline QRectF ToQt(const RectD& r) { return QRectF(r.left, r.top, r.width, r.height); }

}  // namespace ulmir
