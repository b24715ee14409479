// A sample board assembled the way the game window places cells and frame pieces.
#pragma once

#include <QImage>
#include <QSize>

#include "core/game_state.h"

namespace ulmir::tools {

// A 10 x 8 board with pieces of all six figures, holes, grey figures and one highlighted piece,
// with cells of `cell` pixels (cell_width x cell_height).
QImage SampleBoard(GameType type, QSize cell);

}  // namespace ulmir::tools
