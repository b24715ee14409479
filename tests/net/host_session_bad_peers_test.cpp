// What a broken or hostile peer may do to a host: each fault closes that one connection with its
// reason in the log, and the players, their seats and the game go on as before.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <chrono>

#include "net/host_session.h"
#include "tests/net/sample_saved_game.h"
#include "tests/net/session_test_support.h"

namespace ulmir::net {
namespace {

using testing::FrameOf;
using testing::RawPeer;
using testing::RecordingClient;

class HostSessionBadPeersTest : public testing::HostWithPlayers {
 protected:
  // Both players seated, the game running, Alena on turn.
  bool StartTheGame() {
    if (!JoinBoth() || !host_.SendStart(testing::SampleSavedGameText())) return false;
    host_.SetTurn(1);
    return QTest::qWaitFor([this] { return !alice_.starts.empty() && !bob_.starts.empty(); }, testing::kWaitMs);
  }

  // Both players still there: each gets an answer to a snapshot request, and as the host answers
  // in order, any line-up sent before it has arrived by then.
  bool BothStillPlay() {
    const std::size_t alice_snapshots = alice_.snapshots.size();
    const std::size_t bob_snapshots = bob_.snapshots.size();
    alice_.session.RequestSnapshot();
    bob_.session.RequestSnapshot();
    return QTest::qWaitFor(
        [&] { return alice_.snapshots.size() > alice_snapshots && bob_.snapshots.size() > bob_snapshots; },
        testing::kWaitMs);
  }
};

std::string FramePayload(const std::string& payload) { return Frame(payload).value(); }

TEST_F(HostSessionBadPeersTest, EachFaultClosesOnlyItsConnection) {
  ASSERT_TRUE(StartTheGame());
  const LineUp before = host_.line_up();
  const std::size_t alice_line_ups = alice_.line_ups.size();
  const std::size_t bob_line_ups = bob_.line_ups.size();
  const std::string hello = FrameOf(Hello{});
  const std::string join = EncodeMessage(Join{testing::kJoinCode, "Cyril", -1});

  struct Case {
    const char* what;
    std::string bytes;
    const char* logged;  // a piece of the reason in the log
    bool refused;        // Refused "bad version" as the last word, not Leave
  };
  const Case cases[] = {
      {"another version", FrameOf(Hello{2}), "protocol version 2", true},
      {"a message before Hello", FramePayload(join), "Join before Hello", false},
      {"a frame above the limit", std::string("\x00\x01\x00\x01x", 5), "declares 65537 bytes", false},
      {"an empty frame", hello + std::string(4, '\0'), "declares 0 bytes", false},
      {"garbage in a frame", hello + FramePayload("\xff\xfe garbage"), "does not decode", false},
      {"a message cut short", hello + FramePayload(join.substr(0, join.size() / 2)), "does not decode", false},
      {"an unknown message type", hello + FramePayload(std::string("\xa1\x00\x18\x63", 4)), "unknown message type 99",
       false},
      {"a name the game cannot show", hello + FrameOf(Join{testing::kJoinCode, "Cy\x01ril", -1}), "control character",
       false},
      {"a second Hello", hello + hello, "a second Hello", false},
      {"an announcement over TCP", hello + FrameOf(Announce{1, "", "Cyril", 5000, 1}), "an announcement", false},
      {"a host's message", hello + FrameOf(MovePlayed{}), "MovePlayed, which only a host sends", false},
      {"a move request without a seat", hello + FrameOf(MoveRequest{0, 0, 1, 0}), "MoveRequest before joining", false},
      {"a snapshot request without a seat", hello + FrameOf(SnapshotRequest{}), "SnapshotRequest before joining",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::LogCatcher log;
    RawPeer peer(host_.port());
    peer.Write(c.bytes);
    ASSERT_TRUE(peer.WaitClosed());
    EXPECT_TRUE(log.WaitFor(c.logged)) << log.warnings().join("\n").toStdString();
    // The host's Hello, then its last word.
    const std::vector<Message> received = peer.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], Message(Hello{}));
    if (c.refused) {
      EXPECT_EQ(received[1], Message(Refused{RefusalReason::BadVersion}));
    } else {
      EXPECT_TRUE(std::holds_alternative<Leave>(received[1]));
    }
    ASSERT_TRUE(BothStillPlay());
  }
  EXPECT_EQ(host_.line_up(), before);
  EXPECT_EQ(line_up_changes_, 0);
  EXPECT_EQ(alice_.line_ups.size(), alice_line_ups);
  EXPECT_EQ(bob_.line_ups.size(), bob_line_ups);
  EXPECT_TRUE(requests_.empty());
  EXPECT_FALSE(alice_.ended || bob_.ended);

  // The player on turn is still heard.
  alice_.session.RequestMove(MoveRequest{0, 0, 1, 0});
  ASSERT_TRUE(QTest::qWaitFor([this] { return !requests_.empty(); }, testing::kWaitMs));
}

TEST_F(HostSessionBadPeersTest, FiveWrongCodesBlockTheAddressForAMinute) {
  alice_.Join(host_.port(), "Alena");
  ASSERT_TRUE(alice_.WaitWelcome());
  const auto try_to_join = [this](const std::string& code) {
    RecordingClient guesser;
    guesser.Join(host_.port(), "Bohouš", -1, code);
    EXPECT_TRUE(guesser.WaitEnded());
    return guesser.refusal;
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(try_to_join("000000"), RefusalReason::WrongCode) << i;
  // Even the right code is refused while the block lasts.
  EXPECT_EQ(try_to_join(testing::kJoinCode), RefusalReason::Blocked);
  now_ += std::chrono::seconds(59);
  EXPECT_EQ(try_to_join(testing::kJoinCode), RefusalReason::Blocked);
  EXPECT_EQ(host_.line_up().seats[2].state, SeatState::FreeRemote);
  EXPECT_TRUE(alice_.session.connected());

  now_ += std::chrono::seconds(1);
  RecordingClient bob_after_all;
  bob_after_all.Join(host_.port(), "Bohouš");
  ASSERT_TRUE(bob_after_all.WaitWelcome());
  EXPECT_EQ(*bob_after_all.welcome, 2);
}

TEST_F(HostSessionBadPeersTest, TheRightCodeForgivesEarlierWrongOnes) {
  // Each joins or is refused, then leaves: a seat is free again before the game.
  const auto joins = [this](const std::string& code) {
    RecordingClient guesser;
    guesser.Join(host_.port(), "Bohouš", -1, code);
    guesser.WaitWelcome();
    return guesser.welcome.has_value();
  };
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(joins("000000"));
  EXPECT_TRUE(joins(testing::kJoinCode));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(joins("000000"));
  EXPECT_TRUE(joins(testing::kJoinCode));
}

}  // namespace
}  // namespace ulmir::net
