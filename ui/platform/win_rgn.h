// Eight-sided window outlines: the corners of a square window cut off along diagonals.
#pragma once

#include <QPolygon>

class QWidget;

namespace ulmir {

// The outline of a square window of side `side`: a = side/4 + 3 and b = 3 side/4 - 3, rounded
// half to even, give (0, a) (a, 0) (b, 0) (side, a) (side, b) (b, side) (a, side) (0, b).
QPolygon WinRgnPoints(int side);

// Makes the outline of `w` the eight-sided one for its width; only what lies inside it is drawn
// and takes clicks. The height is not looked at: the shaped windows are square.
void SetWinRgn(QWidget& w);

}  // namespace ulmir
