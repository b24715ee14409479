// How a finished game came out: the winner and every player who took part, ranked by final score.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace ulmir {

struct RankedPlayer {
  int seat = 0;
  // 1 for the best score; equal scores share a place and the next place is skipped (1, 1, 3).
  int place = 0;
  std::string name;
  int figure = 0;
  int hue = 0;
  int score = 0;
  // How many moves had been made when the player was knocked out; -1 for a player who played to
  // the end.
  int out_after_move = -1;
};

struct GameResult {
  int winner = -1;
  // Best score first; among equal scores, the lower seat first, as the winner rule decides.
  std::vector<RankedPlayer> ranking;
};

// The result of the game in `s`, finished or not; seats the setup left empty are not listed.
GameResult ResultOf(const GameState& s);

}  // namespace ulmir
