// What a move would take over, for the player to see before making it.
#pragma once

#include <optional>
#include <vector>

#include "core/game_state.h"
#include "core/rules.h"

namespace ulmir {

struct TakeOverPreview {
  int seat = 0;             // the mover
  Cell target;              // the marked cell under the pointer
  std::vector<Cell> cells;  // the enemy pieces the move takes over
  int gain = 0;             // what the mover's score grows by: the pieces taken, and one for a step
};

// The cells a piece of `seat` landing on (x, y) takes over, as a move does it.
std::vector<Cell> CellsTakenOver(const GameState& s, int x, int y, int seat);

// The preview for the pointer at (x, y) on the board surface: only while a human on turn has a
// piece selected and the pointer is over one of its targets.
std::optional<TakeOverPreview> PreviewAt(const GameState& s, double x, double y);

}  // namespace ulmir
