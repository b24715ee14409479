// What must hold at every moment of a game, checked by the arena's soak runs.
#pragma once

#include <string>

#include "core/game_state.h"

namespace ulmir {

// Cell codes 0..5 on the board, the blocked ring around it intact, and every cell a knocked-out
// player left behind still blocked. An empty string when all holds.
std::string CheckBoard(const GameState& s);

// Right after a count: every playing slot's score is its number of pieces, and every knocked-out
// slot keeps the number of blocked cells it left.
std::string CheckScores(const GameState& s);

}  // namespace ulmir
