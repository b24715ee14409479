// ulmir-server's work in this process: it waits for every remote seat, plays the game with its
// computers, logs the players and the moves, starts the same line-up again with repeat, and
// closes every connection on shutdown.
#include "server/game_server.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <memory>

#include "core/state_hash.h"
#include "tools/net_soak/remote_player.h"
#include "tools/net_soak/run_until.h"

namespace ulmir {
namespace {

const std::string kBoard = ULMIR_DATA_DIR "/Boards/trojice.ulm";  // three slots

ServerOptions Options(bool repeat) {
  // Kinds 7, 4, 7 make seats 1 and 3 remote players and seat 2 a computer, as the logged seat line
  // checks. Port 0 lets the system choose.
  std::vector<std::string> args = {kBoard, "--type", "ulmir", "--kinds", "7,4,7", "--port", "0", "--code", "424242"};
  if (repeat) args.push_back("--repeat");
  return ReadServerOptions(args).value();
}

class GameServerTest : public ::testing::Test {
 protected:
  void Begin(bool repeat) {
    server_ = std::make_unique<GameServer>(Options(repeat));
    // Log lines are collected instead of printed, so Logged can search them.
    server_->log_line = [this](const QString& line) { log_ << line; };
    // A short pause between repeated games keeps the repeat test quick.
    server_->set_repeat_pause_ms(100);
    QObject::connect(server_.get(), &GameServer::gameEnded, [this](int number) { ended_ = number; });
    QObject::connect(server_.get(), &GameServer::finished, [this] { finished_ = true; });
    ASSERT_TRUE(server_->Start());
  }
  std::unique_ptr<RemotePlayer> Join(const std::string& name, std::uint32_t seed) {
    auto player = std::make_unique<RemotePlayer>(name, seed);
    // Every player joins with the code Options gives the server.
    player->Join(server_->port(), "424242");
    return player;
  }
  bool Logged(const QString& text) const {
    return std::any_of(log_.begin(), log_.end(), [&](const QString& line) { return line.contains(text); });
  }

  std::unique_ptr<GameServer> server_;
  QStringList log_;
  int ended_ = 0;
  bool finished_ = false;
};

TEST_F(GameServerTest, StartsWhenEverySeatIsTakenAndPlaysTheGameToItsEnd) {
  Begin(false);
  EXPECT_TRUE(Logged("Join code: 424242"));
  EXPECT_TRUE(Logged("seats: 1 Hráč po síti, 2 PC Profesionál, 3 Hráč po síti"));
  auto alice = Join("Alena", 1);
  ASSERT_TRUE(RunUntil([&] { return Logged("Seat 1: \"Alena\" joined"); }));
  // One seat is still free: nothing starts.
  EXPECT_EQ(server_->games_started(), 0);
  auto bob = Join("Bohouš", 2);
  // Bohouš takes the last free seat, which starts game 1. The test then waits until the server
  // reports its end and both players see the game over.
  ASSERT_TRUE(RunUntil([&] { return ended_ == 1 && alice->game_over() && bob->game_over(); }));
  EXPECT_EQ(server_->games_started(), 1);
  // Each player's copy of the game must hash the same as the server's state.
  EXPECT_EQ(StateHash(alice->game().state()), StateHash(server_->game().state()));
  EXPECT_EQ(StateHash(bob->game().state()), StateHash(server_->game().state()));
  EXPECT_TRUE(Logged("Game 1 starts"));
  EXPECT_TRUE(Logged("Game 1 move 1: seat 1 \"Alena\" ("));
  EXPECT_TRUE(Logged(QString("Game 1 over after %1 moves").arg(server_->game().state().moves_made)));
  // One line a move.
  EXPECT_EQ(log_.filter("Game 1 move ").size(), server_->game().state().moves_made);

  server_->Shutdown("the game is over");
  // Shutdown must both finish the server and make each remote player see it leave.
  ASSERT_TRUE(RunUntil([&] { return finished_ && alice->left() && bob->left(); }));
}

TEST_F(GameServerTest, RepeatStartsTheSameLineUpAgainForThePlayersWhoStay) {
  Begin(true);
  auto alice = Join("Alena", 3);
  auto bob = Join("Bohouš", 4);
  // Bohouš goes as the first game ends; after the pause his seat waits for anyone.
  QObject::connect(server_.get(), &GameServer::gameEnded, [&](int number) {
    if (number == 1) bob->Drop();
  });
  ASSERT_TRUE(RunUntil([&] { return Logged("Waiting for players"); }));
  EXPECT_EQ(server_->games_started(), 1);
  // The seat Bohouš left is free again for any remote player.
  EXPECT_EQ(server_->session().line_up().seats[2].state, net::SeatState::FreeRemote);
  auto cyril = Join("Cyril", 5);
  ASSERT_TRUE(RunUntil([&] { return ended_ == 2 && alice->game_over() && cyril->game_over(); }));
  // The repeated game carries Cyril's name on the seat Bohouš had.
  EXPECT_EQ(server_->game().state().players[2].name, "Cyril");
  EXPECT_EQ(StateHash(alice->game().state()), StateHash(server_->game().state()));
  EXPECT_EQ(StateHash(cyril->game().state()), StateHash(server_->game().state()));
  server_->Shutdown("enough");
  ASSERT_TRUE(RunUntil([&] { return finished_; }));
}

}  // namespace
}  // namespace ulmir
