// Pictures of the player panel and the board cursors.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace ulmir::art {

// Glow band behind the name of the player on turn: black at the left, brightening to the
// figure's colour at the right, brightest along the middle.
QImage RenderBand(int figure, QSize size);
// The band's end: the full colour closing in a rounded cap at the right.
QImage RenderBandEnd(int figure, QSize size);
// Score bar: the upper half of an eight-sided shape in the figure's colour on black. The
// top-left pixel is black and the bottom row is coloured across the full width: the score box
// erases with the one and stretches the other into the bar's body.
QImage RenderBar(int figure, QSize size);
// Board cursor 0..11: 0..5 a human's arrow in the figure's colour, 6..11 a computer's
// hourglass. Transparent outside.
QImage RenderCursor(int index, QSize size);
QPoint CursorHotSpotFor(int index, QSize size);

}  // namespace ulmir::art
