// The game as the host sends it: what a client cannot use stays at home, a saved game's reader
// takes it, and each client gets its own human back with the others' humans remote.
#include "net/wire_game.h"

#include <gtest/gtest.h>

#include "tests/net/sample_saved_game.h"

namespace ulmir::net {
namespace {

// The sample at the host: seat 0 a player at another computer, seat 1 the host's "PC Génius".
SavedGame HostGame() {
  SavedGame g = ParseSavedGame(testing::SampleSavedGameText()).value();
  g.setup.board_path = "/home/hostitel/Boards/mala.ulm";
  g.setup.kinds[0] = kRemoteHuman;
  g.now.kinds[0] = kRemoteHuman;
  return g;
}

TEST(WireGame, TheHostSendsNeitherHistoryNorPathAndAReaderTakesIt) {
  const SavedGame host = HostGame();
  ASSERT_FALSE(host.history.empty());
  const std::string text = WireGameText(host);
  const Result<SavedGame> read = ParseSavedGame(text);
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(read->history.empty());
  EXPECT_EQ(read->setup.board_path, "");
  EXPECT_EQ(read->setup.kinds, (std::array<std::int32_t, kSeats>{kHuman, kGenius, kNobody, kNobody}));
  EXPECT_EQ(read->now.kinds, read->setup.kinds);
  EXPECT_EQ(read->now.cells, host.now.cells);
  EXPECT_EQ(read->setup.names, host.setup.names);
}

TEST(WireGame, EachClientKeepsItsOwnHumanAndSeesTheOthersRemote) {
  const std::string text = WireGameText(HostGame());
  struct Case {
    int own_seat;
    std::int32_t seat0;
  };
  for (const Case& c : {Case{0, kHuman}, Case{1, kRemoteHuman}}) {
    const Result<SavedGame> game = ReadWireGame(text, c.own_seat);
    ASSERT_TRUE(game) << game.error();
    EXPECT_EQ(game->setup.kinds[0], c.seat0) << c.own_seat;
    EXPECT_EQ(game->now.kinds[0], c.seat0) << c.own_seat;
    EXPECT_EQ(game->setup.kinds[1], kGenius);
  }
  const Result<SavedGame> broken = ReadWireGame(text.substr(0, text.size() / 2), 0);
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error().find("řádek"), std::string::npos) << broken.error();
}

}  // namespace
}  // namespace ulmir::net
