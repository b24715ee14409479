// The core's rectangles as Qt rectangles.
#pragma once

#include <QRectF>

#include "core/rect.h"

namespace ulmir {

inline QRectF ToQt(const Rect& r) { return QRectF(r.left, r.top, r.width, r.height); }

}  // namespace ulmir
