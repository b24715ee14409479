// Computer matches without a window: whole games through the game's own procedures at full speed.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/search.h"

namespace ulmir {

struct ArenaOptions {
  std::string board;
  GameType type = GameType::Ulmir;
  std::vector<int> kinds;  // one per slot of the board, 2..6; empty means all 3
  int games = 1;
  std::uint32_t seed = 0;
  bool rotate = false;                // seat i plays kinds[(i + game) % slots] in game `game`
  bool random_kinds = false;          // every game draws a new line-up of computer kinds
  int random_top_kind = kGenius;      // from kBeginner up to this one
  bool check = false;                 // checks the game's invariants after every move and every count
  std::int64_t nodes = kMasterNodes;  // what a "PC Mistr" (kind 6) looks at per move
};

struct SeatTally {
  int wins = 0;
  long long score_sum = 0;
};

struct ArenaResult {
  int slots = 0;
  std::string title;
  std::array<SeatTally, kSeats> by_seat{};
  std::array<SeatTally, kSeats> by_entry{};  // by position in the line-up, which --rotate moves
  long long moves = 0;
  int games = 0;
};

// One game's course, as plain text lines; `trace` may be null.
// Returns the results, or an error message (Czech for a board, English for arguments) in `error`.
// A broken invariant (with `check`) ends the match with a message in `broken`.
ArenaResult PlayMatch(const ArenaOptions& options, std::ostream* trace, std::string& error);
ArenaResult PlayMatch(const ArenaOptions& options, std::ostream* trace, std::string& error, std::string& broken);

}  // namespace ulmir
