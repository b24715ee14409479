// A host's game and its players at other computers, all on this computer's loopback: a game played
// to its end alike everywhere, bad requests that close only their connection, players who drop and
// come back, a client whose game went another way, and a seat handed to the computer.
#include "net/host_game_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/state_hash.h"
#include "tests/net/game_table.h"
#include "tests/net/session_test_support.h"
#include "tools/net_soak/remote_player.h"

namespace ulmir::net {
namespace {

using testing::GameTable;
using testing::kJoinCode;
using ulmir::RunUntil;

const std::string kSmallBoard = ULMIR_DATA_DIR "/Boards/mala.ulm";
// Three seats: two players from other computers and the host's "PC Génius" between them.
const std::string kThreeSeats = ULMIR_DATA_DIR "/Boards/trojice.ulm";

std::unique_ptr<RemotePlayer> Player(const std::string& name, const GameTable& table, std::uint32_t seed) {
  auto player = std::make_unique<RemotePlayer>(name, seed);
  player->Join(table.session.port(), kJoinCode);
  return player;
}

bool AllAtTheEnd(const std::vector<RemotePlayer*>& players) {
  return RunUntil(
      [&] { return std::all_of(players.begin(), players.end(), [](RemotePlayer* p) { return p->game_over(); }); });
}

TEST(HostGameLink, TwoPlayersAndTheHostsComputerPlayAGameToTheEndAlike) {
  GameTable table(kThreeSeats, {kRemoteHuman, kGenius, kRemoteHuman, kNobody});
  auto alice = Player("Alena", table, 1);
  auto bob = Player("Bohouš", table, 2);
  ASSERT_TRUE(table.WaitSeated());
  ASSERT_EQ(table.Start(), "");
  ASSERT_TRUE(table.WaitEnd());
  ASSERT_TRUE(AllAtTheEnd({alice.get(), bob.get()}));

  const GameState& host = table.game.state();
  EXPECT_EQ(StateHash(alice->game().state()), StateHash(host));
  EXPECT_EQ(StateHash(bob->game().state()), StateHash(host));
  // Every move went out once, whoever made it, the host's computer too.
  EXPECT_EQ(static_cast<int>(table.moves_sent.size()), host.moves_made);
  EXPECT_TRUE(
      std::any_of(table.moves_sent.begin(), table.moves_sent.end(), [](const MovePlayed& m) { return m.seat == 1; }));
  EXPECT_GT(alice->moves_sent, 0);
  EXPECT_GT(bob->moves_sent, 0);
  // The joined names stand in the host's game.
  EXPECT_EQ(host.players[0].name, "Alena");
  EXPECT_EQ(host.players[2].name, "Bohouš");
  EXPECT_EQ(alice->snapshots_asked + bob->snapshots_asked, 0);
  EXPECT_TRUE(table.refusals.empty());
}

// A request the rules refuse and one out of turn: each closes its player's connection with the
// reason in the log; the game, the other player and the turn stay as they were.
TEST(HostGameLink, BadRequestsCloseOnlyTheirConnectionAndChangeNothing) {
  struct Case {
    const char* what;
    int seat;
    MoveRequest request;
    const char* reason;
  };
  const Case cases[] = {
      {"a move the rules refuse", 0, MoveRequest{3, 3, 2, 2}, "no piece of seat 0 on (3, 3)"},
      {"a piece of the other seat", 0, MoveRequest{5, 0, 4, 1}, "no piece of seat 0 on (5, 0)"},
      {"onto a hole", 0, MoveRequest{0, 0, 2, 2}, "(2, 2) is not empty"},
      {"out of reach", 0, MoveRequest{0, 0, 3, 3}, "(3, 3) is out of reach of (0, 0)"},
      {"off the board", 0, MoveRequest{5, 5, 6, 6}, "a move off the board"},
      {"out of turn", 1, MoveRequest{5, 0, 4, 1}, "a move request on the turn of seat 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameTable table(kSmallBoard, {kRemoteHuman, kRemoteHuman, kNobody, kNobody});
    std::array<testing::RecordingClient, 2> players;
    players[0].Join(table.session.port(), "Alena", 0);
    players[1].Join(table.session.port(), "Bohouš", 1);
    ASSERT_TRUE(table.WaitSeated());
    ASSERT_EQ(table.Start(), "");
    ASSERT_TRUE(RunUntil([&] { return !players[0].starts.empty() && !players[1].starts.empty(); }));
    ASSERT_EQ(table.game.state().current_player, 0);
    const std::uint64_t before = StateHash(table.game.state());

    testing::LogCatcher log;
    players[c.seat].session.RequestMove(c.request);
    ASSERT_TRUE(log.WaitFor(c.reason));
    ASSERT_TRUE(players[c.seat].WaitEnded());
    EXPECT_EQ(StateHash(table.game.state()), before);
    EXPECT_TRUE(table.moves_sent.empty());
    EXPECT_EQ(table.session.line_up().seats[c.seat].state, SeatState::Disconnected);
    testing::RecordingClient& other = players[1 - c.seat];
    EXPECT_TRUE(other.session.connected());
    EXPECT_TRUE(other.moves.empty());
  }
}

TEST(HostGameLink, APlayerWhoDropsMidGameComesBackToTheGameAndItEndsAlike) {
  GameTable table(kThreeSeats, {kRemoteHuman, kGenius, kRemoteHuman, kNobody});
  auto alice = Player("Alena", table, 3);
  auto bob = Player("Bohouš", table, 4);
  ASSERT_TRUE(table.WaitSeated());
  int alice_games = 0;
  QObject::connect(&table.session, &HostSession::seatRejoined, [&](int seat) { alice_games += seat == 0; });
  // Away for a while after the sixth move: the others play on until the seat is on turn, which waits.
  QObject::connect(&table.link, &HostGameLink::movePlayed, [&] {
    if (table.moves_sent.size() == 6) alice->Drop(200);
  });
  ASSERT_EQ(table.Start(), "");
  ASSERT_TRUE(RunUntil([&] { return alice_games == 1; }));
  EXPECT_FALSE(table.ended);
  EXPECT_EQ(alice->rejoins, 1);
  ASSERT_TRUE(table.WaitEnd());
  ASSERT_TRUE(AllAtTheEnd({alice.get(), bob.get()}));
  EXPECT_EQ(StateHash(alice->game().state()), StateHash(table.game.state()));
  EXPECT_EQ(StateHash(bob->game().state()), StateHash(table.game.state()));
}

TEST(HostGameLink, AClientWhoseGameWentAnotherWayTakesTheHostsGame) {
  GameTable table(kSmallBoard, {kRemoteHuman, kRemoteHuman, kNobody, kNobody});
  // Alena moves by hand, so the game waits for her while Bohouš's game drifts.
  testing::RecordingClient alice;
  alice.Join(table.session.port(), "Alena", 0);
  auto bob = Player("Bohouš", table, 6);
  ASSERT_TRUE(table.WaitSeated());
  ASSERT_EQ(table.Start(), "");
  GameState& drifted = bob->game().state();
  ASSERT_TRUE(RunUntil([&] { return drifted.board_width == 6 && !alice.starts.empty(); }));
  // A cell nobody touched, changed in Bohouš's game only: its hash after the next move differs.
  drifted.board(3, 3) = kBlocked;

  alice.session.RequestMove(MoveRequest{0, 0, 1, 1});
  // Bohouš takes the host's game, then moves from there.
  ASSERT_TRUE(RunUntil([&] { return table.moves_sent.size() == 2 && drifted.moves_made == 2 && !bob->game().busy(); }));
  EXPECT_EQ(bob->snapshots_asked, 1);
  EXPECT_EQ(drifted.board(3, 3), kEmpty);
  EXPECT_EQ(StateHash(drifted), StateHash(table.game.state()));
  EXPECT_EQ(table.moves_sent[1].seat, 1);
}

TEST(HostGameLink, ASeatHandedToTheComputerPlaysOnAsPcPokrocilyToTheEnd) {
  GameTable table(kThreeSeats, {kRemoteHuman, kGenius, kRemoteHuman, kNobody});
  auto alice = Player("Alena", table, 7);
  auto bob = Player("Bohouš", table, 8);
  ASSERT_TRUE(table.WaitSeated());
  QObject::connect(&table.link, &HostGameLink::movePlayed, [&] {
    if (table.moves_sent.size() == 4) alice->Drop();
  });
  ASSERT_EQ(table.Start(), "");
  ASSERT_TRUE(RunUntil([&] { return table.session.line_up().seats[0].state == SeatState::Disconnected; }));
  const std::size_t handed_at = table.moves_sent.size();
  table.session.HandSeatToComputer(0, kAdvanced);
  ASSERT_TRUE(table.WaitEnd());
  ASSERT_TRUE(AllAtTheEnd({bob.get()}));
  EXPECT_EQ(StateHash(bob->game().state()), StateHash(table.game.state()));
  // The seat did not wait for Alena: the computer moved there.
  EXPECT_TRUE(std::any_of(table.moves_sent.begin() + static_cast<std::ptrdiff_t>(handed_at), table.moves_sent.end(),
                          [](const MovePlayed& m) { return m.seat == 0; }));
}

}  // namespace
}  // namespace ulmir::net
