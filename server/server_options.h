// What ulmir-server's command line asks for: the board, the game type, a kind for every slot of
// the board, the port, whether the games go on one after another, and a join code of one's own.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/result.h"

namespace ulmir {

inline constexpr char kServerUsage[] =
    "usage: ulmir-server BOARD.ulm --type ulmir|dessavar --kinds K,K,... --port P [--repeat] [--code NNNNNN]\n"
    "kinds, one per slot of the board: 2 PC Začátečník, 3 PC Pokročilý, 4 PC Profesionál, 5 PC Génius,\n"
    "6 PC Mistr, 7 a player from another computer (Hráč po síti); at least one 7\n"
    "--port 0 takes any free port; --repeat starts the same line-up again after each game;\n"
    "--code sets the six-digit join code instead of a random one\n";

struct ServerOptions {
  std::string board;
  GameType type = GameType::Ulmir;
  std::vector<int> kinds;  // one per slot of the board: kBeginner..kMaster, or kRemoteHuman
  int port = 0;            // 0..65535, 0 for any free port
  bool repeat = false;
  std::string code;  // six digits, or empty for a random one
  // From the board file, read while checking it.
  std::string title;
};

// The options of `args` (the arguments after the program's name), with the board file read and the
// kinds matched to its slots, or what is wrong with them (English, for the terminal). "--help" is
// the caller's.
Result<ServerOptions> ReadServerOptions(const std::vector<std::string>& args);

}  // namespace ulmir
