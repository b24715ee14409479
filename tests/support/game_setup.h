// Game states set up for tests without a window or a game start.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace ulmir::testing {

// A game state on the heap (it is large), set up from rows of cell digits, with the ring around.
std::unique_ptr<GameState> MakeState(GameType type, const std::vector<std::string>& rows,
                                     std::array<int, kSeats> kinds, int player_count = 2);

}  // namespace ulmir::testing
