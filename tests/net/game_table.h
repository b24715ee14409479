// A host's game on this computer for the tests of the network game: the game at the fastest pace
// with a view that lets events through, its session with a known join code, and the link between
// them, with the moves it sent and the seats it closed.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "net/host_game_link.h"
#include "net/host_session.h"
#include "server/event_loop_view.h"
#include "tools/net_soak/run_until.h"

namespace ulmir::net::testing {

class GameTable {
 public:
  // Listens on any port; seats of kind kRemoteHuman wait for players, the others are the host's.
  GameTable(const std::string& board, std::array<int, kSeats> kinds);

  // Starts the game (once every remote seat is taken, as a host would); empty, or why not.
  std::string Start();
  // Waits until the game has gone to the clients and every remote seat has been taken.
  bool WaitSeated();
  bool WaitEnd();

  Game game;
  EventLoopView view{game};
  HostSession session;
  HostGameLink link{game, session};
  SetupChoices setup;
  std::vector<MovePlayed> moves_sent;
  std::vector<std::pair<int, QString>> refusals;
  bool ended = false;
};

}  // namespace ulmir::net::testing
