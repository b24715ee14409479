// A player whose connection breaks during the game: the seat waits, marked disconnected, for the
// same name with the right code, who gets the game as it stands; or the host gives it to the computer.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "net/host_session.h"
#include "tests/net/sample_saved_game.h"
#include "tests/net/session_test_support.h"

namespace ulmir::net {
namespace {

using testing::RecordingClient;

class HostSessionRejoinTest : public testing::HostWithPlayers {
 protected:
  // Both have joined and the game runs; then Alena's connection goes.
  bool AliceDropsDuringTheGame() {
    if (!JoinBoth() || !host_.SendStart(testing::SampleSavedGameText())) return false;
    QObject::connect(&host_, &HostSession::seatDisconnected, [this](int seat) { disconnected_.push_back(seat); });
    alice_.session.Disconnect("the network went");
    return QTest::qWaitFor([this] { return !disconnected_.empty(); }, testing::kWaitMs) && BothSeeBob();
  }
  bool BothSeeBob() {
    return QTest::qWaitFor([this] { return Sees(bob_); }, testing::kWaitMs);
  }

  std::vector<int> disconnected_;
};

TEST_F(HostSessionRejoinTest, TheSameNameWithTheRightCodeGetsTheSeatAndTheGame) {
  ASSERT_TRUE(AliceDropsDuringTheGame());
  EXPECT_EQ(disconnected_, std::vector<int>{1});
  EXPECT_EQ(host_.line_up().seats[1], (SeatLineUp{kRemoteHuman, 1, "Alena", SeatState::Disconnected}));

  struct Case {
    const char* what;
    Join join;
    RefusalReason reason;
  };
  for (const Case& c : {Case{"a wrong code", Join{"000000", "Alena", -1}, RefusalReason::WrongCode},
                        Case{"another name", Join{testing::kJoinCode, "Cyril", -1}, RefusalReason::GameRunning},
                        Case{"another seat", Join{testing::kJoinCode, "Alena", 2}, RefusalReason::GameRunning}}) {
    SCOPED_TRACE(c.what);
    RecordingClient stranger;
    stranger.session.Connect("127.0.0.1", host_.port(), c.join);
    ASSERT_TRUE(stranger.WaitRefused());
    EXPECT_EQ(*stranger.refusal, c.reason);
  }
  EXPECT_EQ(host_.line_up().seats[1].state, SeatState::Disconnected);

  std::vector<int> rejoined;
  QObject::connect(&host_, &HostSession::seatRejoined, [&](int seat) { rejoined.push_back(seat); });
  RecordingClient back;
  back.Join(host_.port(), "alena");
  ASSERT_TRUE(back.WaitWelcome());
  EXPECT_EQ(*back.welcome, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !back.starts.empty() && Sees(back) && Sees(bob_); }, testing::kWaitMs));
  EXPECT_EQ(back.starts, std::vector<std::string>{testing::SampleSavedGameText()});
  EXPECT_EQ(rejoined, std::vector<int>{1});
  // The others know the player by the name they had.
  EXPECT_EQ(host_.line_up().seats[1], (SeatLineUp{kRemoteHuman, 1, "Alena", SeatState::Joined}));

  // The seat is the player's again: a move on its turn goes through.
  host_.SetTurn(1);
  back.session.RequestMove(MoveRequest{0, 0, 1, 0});
  ASSERT_TRUE(QTest::qWaitFor([this] { return !requests_.empty(); }, testing::kWaitMs));
  EXPECT_EQ(requests_.front().first, 1);
}

TEST_F(HostSessionRejoinTest, TheHostGivesADisconnectedSeatToTheComputer) {
  ASSERT_TRUE(AliceDropsDuringTheGame());
  std::vector<std::pair<int, int>> handed;
  QObject::connect(&host_, &HostSession::seatHandedToComputer,
                   [&](int seat, int kind) { handed.emplace_back(seat, kind); });
  host_.HandSeatToComputer(1, kGenius);
  EXPECT_EQ(handed, (std::vector<std::pair<int, int>>{{1, kGenius}}));
  EXPECT_EQ(host_.line_up().seats[1], (SeatLineUp{kGenius, 1, "Alena", SeatState::Local}));
  ASSERT_TRUE(BothSeeBob());

  // The computer plays there now; the player cannot come back to it.
  RecordingClient back;
  back.Join(host_.port(), "Alena");
  ASSERT_TRUE(back.WaitRefused());
  EXPECT_EQ(*back.refusal, RefusalReason::GameRunning);

  // A seat with its player is not the host's to give away.
  host_.HandSeatToComputer(2, kGenius);
  EXPECT_EQ(host_.line_up().seats[2].state, SeatState::Joined);
  EXPECT_EQ(handed.size(), 1u);
}

TEST_F(HostSessionRejoinTest, AfterTheEndTheSeatWaitsForItsPlayerUntilTheHostForgetsTheGame) {
  ASSERT_TRUE(AliceDropsDuringTheGame());
  host_.EndGame();
  // Bohouš goes too once the game is over: his seat waits for him as Alena's does.
  bob_.session.Disconnect("good night");
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return host_.line_up().seats[2].state == SeatState::Disconnected; }, testing::kWaitMs));
  RecordingClient back;
  back.Join(host_.port(), "Alena");
  ASSERT_TRUE(back.WaitWelcome());
  EXPECT_EQ(*back.welcome, 1);
  // The game as it ended, to see the result.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !back.starts.empty(); }, testing::kWaitMs));

  std::vector<int> left;
  QObject::connect(&host_, &HostSession::playerLeft, [&](int seat) { left.push_back(seat); });
  host_.ForgetGame();
  EXPECT_EQ(host_.line_up().seats[2], (SeatLineUp{kRemoteHuman, 2, "Hráč 3", SeatState::FreeRemote}));
  EXPECT_EQ(host_.line_up().seats[1].state, SeatState::Joined);
  RecordingClient newcomer;
  newcomer.Join(host_.port(), "Cyril");
  ASSERT_TRUE(newcomer.WaitWelcome());
  EXPECT_EQ(*newcomer.welcome, 2);
  // From now on a player who goes frees the seat, as before the first game.
  back.session.Disconnect("bye");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !left.empty(); }, testing::kWaitMs));
  EXPECT_EQ(host_.line_up().seats[1], (SeatLineUp{kRemoteHuman, 1, "Hráč 2", SeatState::FreeRemote}));
}

}  // namespace
}  // namespace ulmir::net
