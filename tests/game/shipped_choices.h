// The setup's choices for a shipped board, as the game window tests start their games.
#pragma once

#include <array>
#include <string>

#include "core/game_state.h"

namespace ulmir::testing {

// `board` of the data folder's Boards/, the names Eva, Adam, Karel and Jana, the first four figures.
inline SetupChoices ShippedChoices(const std::string& board, std::array<int, 4> kinds,
                                   GameType type = GameType::Ulmir) {
  SetupChoices s;
  s.board_path = std::string(ULMIR_DATA_DIR) + "/Boards/" + board;
  s.kinds = kinds;
  s.names = {"Eva", "Adam", "Karel", "Jana"};
  s.figures = {0, 1, 2, 3};
  s.type = type;
  return s;
}

}  // namespace ulmir::testing
