// A host and two clients on this computer: joining, the line-up every client sees, refused joins,
// a move from request to every client, and players who leave before the game or are sent away.
#include "net/host_session.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <memory>

#include "tests/net/sample_saved_game.h"
#include "tests/net/session_test_support.h"

namespace ulmir::net {
namespace {

using testing::RecordingClient;
using HostSessionTest = testing::HostWithPlayers;

TEST_F(HostSessionTest, TwoPlayersJoinAndEveryoneSeesTheLineUp) {
  std::vector<int> joined;
  QObject::connect(&host_, &HostSession::playerJoined, [&](int seat) { joined.push_back(seat); });
  ASSERT_TRUE(JoinBoth());

  EXPECT_EQ(*alice_.welcome, 1);
  EXPECT_EQ(*bob_.welcome, 2);
  EXPECT_EQ(joined, (std::vector<int>{1, 2}));
  const LineUp& line_up = host_.line_up();
  EXPECT_EQ(line_up.title, "Malá deska");
  EXPECT_EQ(line_up.seats[0], (SeatLineUp{kHuman, 0, "Hostitel", SeatState::Local}));
  // The joined names replace the host's placeholders.
  EXPECT_EQ(line_up.seats[1], (SeatLineUp{kRemoteHuman, 1, "Alena", SeatState::Joined}));
  EXPECT_EQ(line_up.seats[2], (SeatLineUp{kRemoteHuman, 2, "Bohouš", SeatState::Joined}));
  EXPECT_EQ(host_.free_seats(), 0);
  EXPECT_EQ(host_.Announcement("Eva").free_seats, 0);
  EXPECT_EQ(host_.Announcement("Eva").port, host_.port());

  // A change at the host reaches both at once.
  host_.SetGame("Kříž", GameType::Dessavar);
  ASSERT_TRUE(BothSee());
  EXPECT_EQ(alice_.line_ups.back().type, GameType::Dessavar);
}

TEST_F(HostSessionTest, AMoveGoesFromItsPlayerToTheGameAndBackToEveryone) {
  ASSERT_TRUE(JoinBoth());
  ASSERT_TRUE(host_.SendStart(testing::SampleSavedGameText()));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !alice_.starts.empty() && !bob_.starts.empty(); }, testing::kWaitMs));
  EXPECT_EQ(alice_.starts.back(), testing::SampleSavedGameText());

  host_.SetTurn(1);
  const MoveRequest request{0, 0, 1, 0};
  alice_.session.RequestMove(request);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !requests_.empty(); }, testing::kWaitMs));
  EXPECT_EQ(requests_.front().first, 1);
  EXPECT_EQ(requests_.front().second, request);

  const MovePlayed played{1, 0, 0, 1, 0, 0x0123456789abcdefu};
  host_.BroadcastMove(played);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !alice_.moves.empty() && !bob_.moves.empty(); }, testing::kWaitMs));
  EXPECT_EQ(alice_.moves, std::vector<MovePlayed>{played});
  EXPECT_EQ(bob_.moves, std::vector<MovePlayed>{played});

  // A client whose game went another way asks for the whole game.
  bob_.session.RequestSnapshot();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !bob_.snapshots.empty(); }, testing::kWaitMs));
  EXPECT_EQ(bob_.snapshots.back(), testing::SampleSavedGameText());
  EXPECT_EQ(requests_.size(), 1u);
}

// Requests the game must not see: it is not the player's turn, or there is no game. Each closes
// that player's connection with the reason in the log; the game hears nothing of it, and the player
// may come back to the seat.
TEST_F(HostSessionTest, MoveRequestsOutOfTurnCloseThatConnection) {
  ASSERT_TRUE(JoinBoth());
  ASSERT_TRUE(host_.SendStart(testing::SampleSavedGameText()));
  testing::LogCatcher log;
  struct Case {
    const char* what;
    bool running;
    int turn;
    const char* reason;
  };
  // Bohouš asks each time, back at his seat after the connection closed before.
  std::unique_ptr<RecordingClient> back;
  RecordingClient* player = &bob_;
  for (const Case& c : {Case{"on another player's turn", true, 1, "a move request on the turn of seat 1"},
                        Case{"on the host's own turn", true, -1, "a move request on the turn of seat -1"},
                        Case{"after the game", false, 2, "a move request outside a game"}}) {
    SCOPED_TRACE(c.what);
    if (!c.running) host_.EndGame();
    host_.SetTurn(c.turn);
    if (player == nullptr) {
      back = std::make_unique<RecordingClient>();
      back->Join(host_.port(), "Bohouš");
      ASSERT_TRUE(back->WaitWelcome());
      // A player back gets the game, also once it has ended.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !back->starts.empty(); }, testing::kWaitMs));
      player = back.get();
    }
    log.Clear();
    player->session.RequestMove(MoveRequest{0, 0, 1, 0});
    ASSERT_TRUE(log.WaitFor(c.reason));
    ASSERT_TRUE(player->WaitEnded());
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(host_.line_up().seats[2].state, SeatState::Disconnected);
    EXPECT_TRUE(alice_.session.connected());
    player = nullptr;
  }
}

TEST_F(HostSessionTest, RefusedJoinsChangeNothing) {
  alice_.Join(host_.port(), "Alena");
  ASSERT_TRUE(alice_.WaitWelcome());
  ASSERT_TRUE(alice_.WaitLineUps(1));
  const LineUp before = host_.line_up();
  line_up_changes_ = 0;

  struct Case {
    const char* what;
    Join join;
    RefusalReason reason;
  };
  const Case cases[] = {
      {"a wrong code", Join{"654321", "Bohouš", -1}, RefusalReason::WrongCode},
      {"the host's own name", Join{testing::kJoinCode, "Hostitel", -1}, RefusalReason::NameTaken},
      {"a joined name in other letters", Join{testing::kJoinCode, "ALENA", -1}, RefusalReason::NameTaken},
      {"a seat played at the host", Join{testing::kJoinCode, "Bohouš", 0}, RefusalReason::SeatTaken},
      {"a seat taken by a player", Join{testing::kJoinCode, "Bohouš", 1}, RefusalReason::SeatTaken},
      {"an empty seat at the host", Join{testing::kJoinCode, "Bohouš", 3}, RefusalReason::SeatTaken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingClient intruder;
    intruder.session.Connect("127.0.0.1", host_.port(), c.join);
    ASSERT_TRUE(intruder.WaitRefused());
    EXPECT_EQ(*intruder.refusal, c.reason);
    EXPECT_FALSE(intruder.welcome);
  }
  EXPECT_EQ(host_.line_up(), before);
  EXPECT_EQ(line_up_changes_, 0);
  EXPECT_TRUE(alice_.session.connected());
}

TEST_F(HostSessionTest, NoSeatIsLeftOrTheGameRuns) {
  ASSERT_TRUE(JoinBoth());
  RecordingClient late;
  late.Join(host_.port(), "Cyril");
  ASSERT_TRUE(late.WaitRefused());
  EXPECT_EQ(*late.refusal, RefusalReason::GameFull);

  host_.OpenSeat(3, 3, "Hráč 4");
  ASSERT_TRUE(host_.SendStart(testing::SampleSavedGameText()));
  RecordingClient later;
  later.Join(host_.port(), "Cyril");
  ASSERT_TRUE(later.WaitRefused());
  EXPECT_EQ(*later.refusal, RefusalReason::GameRunning);
}

TEST_F(HostSessionTest, APlayerWhoLeavesBeforeTheGameFreesTheSeat) {
  ASSERT_TRUE(JoinBoth());
  std::vector<int> left;
  QObject::connect(&host_, &HostSession::playerLeft, [&](int seat) { left.push_back(seat); });
  alice_.session.Disconnect("bye");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !left.empty() && Sees(bob_); }, testing::kWaitMs));
  EXPECT_EQ(left, std::vector<int>{1});
  EXPECT_EQ(host_.line_up().seats[1], (SeatLineUp{kRemoteHuman, 1, "Hráč 2", SeatState::FreeRemote}));

  RecordingClient cyril;
  cyril.Join(host_.port(), "Cyril");
  ASSERT_TRUE(cyril.WaitWelcome());
  EXPECT_EQ(*cyril.welcome, 1);
}

TEST_F(HostSessionTest, TheHostTakingASeatBackSendsItsPlayerAway) {
  ASSERT_TRUE(JoinBoth());
  host_.SetLocalSeat(1, kGenius, 1, "PC Génius");
  ASSERT_TRUE(alice_.WaitEnded());
  EXPECT_TRUE(alice_.host_left);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Sees(bob_); }, testing::kWaitMs));
  // The seat is the host's now, not one waiting for its player.
  EXPECT_EQ(host_.line_up().seats[1], (SeatLineUp{kGenius, 1, "PC Génius", SeatState::Local}));
}

TEST_F(HostSessionTest, ShutdownTellsEveryClientAndTakesNoMoreConnections) {
  ASSERT_TRUE(JoinBoth());
  bool gone = false;
  QObject::connect(&host_, &HostSession::connectionsGone, [&] { gone = true; });
  host_.Shutdown("the server stops");
  ASSERT_TRUE(alice_.WaitEnded());
  ASSERT_TRUE(bob_.WaitEnded());
  EXPECT_EQ(alice_.host_left, QString("the server stops"));
  EXPECT_EQ(bob_.host_left, QString("the server stops"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return gone; }, testing::kWaitMs));

  RecordingClient late;
  late.Join(host_.port(), "Cyril");
  ASSERT_TRUE(late.WaitEnded());
  EXPECT_FALSE(late.welcome);
}

}  // namespace
}  // namespace ulmir::net
