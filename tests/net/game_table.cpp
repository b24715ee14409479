/*
 * Sets up a host's game for the network tests and waits on it. The constructor fixes pace, seed,
 * join code and seats, listens, and records what the link reports. WaitSeated and WaitEnd spin the
 * event loop through RunUntil. Start copies the line-up's names into the setup, so joined names
 * replace placeholders only when it runs after WaitSeated.
 */
#include "tests/net/game_table.h"

#include "tests/net/session_test_support.h"

namespace ulmir::net::testing {

GameTable::GameTable(const std::string& board, std::array<int, kSeats> kinds) {
  game.state().speed = kFastestSpeed;
  game.random().Seed(1);
  session.SetJoinCode(kJoinCode);
  setup.board_path = board;
  setup.kinds = kinds;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (kinds[seat] == kRemoteHuman) {
      // A remote seat waits under a placeholder name built from seat + 1, so seat 2 shows as "Hráč
      // 3" until someone joins it.
      session.OpenSeat(seat, seat, "Hráč " + std::to_string(seat + 1));
    } else {
      session.SetLocalSeat(seat, kinds[seat], seat, kinds[seat] == kNobody ? "" : KindName(kinds[seat]));
    }
  }
  // Port 0 lets the system pick a free port, which the tests then read back from the session.
  session.Listen(0);
  QObject::connect(&link, &HostGameLink::movePlayed, [this](const MovePlayed& m) { moves_sent.push_back(m); });
  QObject::connect(&link, &HostGameLink::moveRefused,
                   [this](int seat, const QString& reason) { refusals.emplace_back(seat, reason); });
  QObject::connect(&link, &HostGameLink::gameEnded, [this] { ended = true; });
}

bool GameTable::WaitSeated() {
  return RunUntil([this] { return session.free_seats() == 0; });
}

std::string GameTable::Start() {
  for (int seat = 0; seat < kSeats; ++seat) setup.names[seat] = session.line_up().seats[seat].name;
  return game.Start(setup);
}

bool GameTable::WaitEnd() {
  return RunUntil([this] { return ended; });
}

}  // namespace ulmir::net::testing
