// Painting the board cell pictures onto a prepared image of the cell's size.
#pragma once

#include <QImage>
#include <QSize>

#include "assets/figures.h"
#include "core/board_pictures.h"

namespace ulmir::art {

// An empty cell (face Plain) or a hole, on a black background.
QImage RenderCell(int shape, QSize size, bool hole);
// A figure on `base`, the empty cell of the same shape and size.
QImage RenderPiece(const QImage& base, FigurePicture picture, Look look);
// A take-over frame on `base`, the empty cell of the same shape and size.
QImage RenderTakeOver(const QImage& base, TakeOverPicture picture);
// Frame piece 0 (left and right rims) or 1 (top and bottom rims), black elsewhere.
QImage RenderFramePiece(int piece, QSize size);

}  // namespace ulmir::art
