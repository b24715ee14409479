// Many games in a row in the game window must not make it grow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/random.h"
#include "ui/game/game_window.h"

namespace ulmir {
namespace {

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(Memory, TwoHundredComputerGamesInTheWindowDoNotGrowIt) {
  Game game;
  game.random().Seed(17);
  GameWindow w(game);
  w.Load();
  game.state().speed = 100;
  SetupChoices setup;
  setup.board_path = std::string(ULMIR_DATA_DIR) + "/Boards/trojice.ulm";
  setup.kinds = {kGenius, kProfessional, kAdvanced, 0};
  setup.figures = {3, 4, 5, 0};
  ASSERT_EQ(game.Start(setup), "");
  w.Flush();
  const long after_first = ResidentKiB();
  for (int round = 1; round < 200; ++round) {
    // The game type and the figures change, so the board, its pictures and the panel are redone.
    setup.type = round % 2 ? GameType::Dessavar : GameType::Ulmir;
    setup.figures = {static_cast<std::uint8_t>(round % 6), static_cast<std::uint8_t>((round + 1) % 6),
                     static_cast<std::uint8_t>((round + 2) % 6), 0};
    ASSERT_EQ(game.Start(setup), "");
    ASSERT_TRUE(game.state().game_over);
    w.Flush();
  }
  const long grown = ResidentKiB() - after_first;
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine (grown " << grown
               << " KiB); LeakSanitizer checks for leaks instead";
#else
  RecordProperty("grown_kib", static_cast<int>(grown));
  EXPECT_LT(grown, 5 * 1024);
#endif
}

}  // namespace
}  // namespace ulmir
