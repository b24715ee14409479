// Painting the board cell pictures onto a prepared image of the cell's size.
#pragma once

#include <QImage>
#include <QSize>

#include "assets/figures.h"

namespace ulmir::art {

// An empty cell (face Plain) or a hole, on a black background.
QImage RenderCell(int shape, QSize size, bool hole);
// A piece on `base`, the empty cell of the same shape and size.
QImage RenderPiece(const QImage& base, int figure, int shape, Look look);
// A take-over frame 1..3 from figure fo to figure fn on `base`, the empty cell.
QImage RenderTakeOver(const QImage& base, int fo, int fn, int frame, int shape);
// Frame piece 0 (left and right rims) or 1 (top and bottom rims), black elsewhere.
QImage RenderFramePiece(int piece, QSize size);

}  // namespace ulmir::art
