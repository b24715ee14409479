// An impatient user: random clicks and keys on the real windows of a started program, at random
// moments, also from inside the event pumps of moves, computer pauses and modal dialogs. After
// every event the game state, the turn engine and the windows shown are checked.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ulmir {
class Program;
}

namespace ulmir::monkey {

struct Budget {
  std::uint64_t seed = 1;
  int events = 3000;    // the run ends after this many events,
  double seconds = 30;  // or after this long, whichever comes first
};

struct Outcome {
  int events = 0;
  int inside_engine = 0;  // events that arrived while a move or a turn change was running
  int in_dialogs = 0;     // events inside the figure chooser or a message box
  int human_moves = 0;
  std::uint32_t games_started = 0;
  int games_finished = 0;  // seen frozen at their end in the game window
  double seconds = 0;
  std::map<std::string, int> actions;
  std::string failure;  // the first broken check, with the seed and the last events; empty if none

  std::string Summary() const;
};

// Plays the user on `program` (started, setup window shown) until the budget is spent, then closes
// what is open and returns with the setup window shown again and no engine running.
Outcome Run(Program& program, const Budget& budget);

}  // namespace ulmir::monkey
