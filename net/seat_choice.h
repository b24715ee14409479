// Where a player who asks to join sits, or why they may not: the host's rules for Join, apart from
// the code, on the line-up as it stands.
#pragma once

#include <optional>

#include "net/messages.h"

namespace ulmir::net {

struct SeatChoice {
  int seat = -1;        // the seat given, when there is no refusal
  bool rejoin = false;  // the player's own seat, left when their connection broke
  std::optional<RefusalReason> refusal;
};

// A player whose connection broke gets their seat back under the same name (letter case aside),
// also while the game runs; otherwise a running game takes nobody. A name is taken by any player
// at the table, at the host's computer or another. A wanted seat must wait for a remote player;
// without one the first such seat is given.
SeatChoice ChooseSeat(const LineUp& line_up, const Join& join, bool game_running);

}  // namespace ulmir::net
