// Game states set up for tests without a window or a game start.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/board_file.h"
#include "core/game_state.h"

namespace ulmir::testing {

// A game state on the heap (it is large), as the program has it before its first game.
std::unique_ptr<GameState> FreshState();

// A fresh state with `board` placed for a game of `type`, the ring around it, no seat playing yet.
std::unique_ptr<GameState> StateOnBoard(GameType type, const BoardData& board);

// A game state on the heap, set up from rows of cell digits, with the ring around.
std::unique_ptr<GameState> MakeState(GameType type, const std::vector<std::string>& rows, std::array<int, kSeats> kinds,
                                     int player_count = 2);

}  // namespace ulmir::testing
