// Eight-sided window outlines: the corners of a square window cut off along diagonals.
#pragma once

#include <QPolygon>
#include <QRegion>

class QWidget;

namespace ulmir {

// The outline of a square window of side `side`: a = side/4 + 3 and b = 3 side/4 - 3, rounded
// half to even, give (0, a) (a, 0) (b, 0) (side, a) (side, b) (b, side) (a, side) (0, b).
QPolygon OctagonOutlinePoints(int side);

// What that outline keeps of the window, in the pixels of a screen at device pixel ratio `dpr`:
// the points scaled by `dpr`, so the diagonals step by single device pixels.
QRegion OctagonOutlineRegion(int side, qreal dpr);

// Makes the outline of `w` the eight-sided one for its width; only what lies inside it is drawn
// and takes clicks. The height is not looked at: the shaped windows are square. On X11 the
// window system gets the outline at device pixels, each time the window is shown.
void SetOctagonOutline(QWidget& w);

// Hands the outline at the device pixels of its screen to the window system, when that is X11,
// `w` is a window that exists there and it has an outline; tells whether it did.
bool ApplyNativeOutline(QWidget& w);

}  // namespace ulmir
