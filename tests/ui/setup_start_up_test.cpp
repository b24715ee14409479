/*
 * Tests RunProgram's start-up order with a LoadingWindow and a SetupWindow over a temporary
 * program folder. The setup window is loaded and shown before RunProgram returns, with the splash
 * hidden and given the eight-sided mask, while the game window's preparation and the music start
 * come later through the event loop, each once. A setup window built with true as its second
 * argument waits to build its panel until the first press, and a folder that does not exist gives
 * an empty board list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include "app/start_up.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/platform/text_label.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

using StartUp = testing::ProgramFolderTest;

TEST_F(StartUp, TheSetupWindowFirstThenWhatItDoesNotShow) {
  AddBoard("a.ulm", testing::BoardBytes("Dva", "2", 2));
  LoadingWindow splash;
  SetupWindow setup;
  std::vector<std::string> steps;
  // Runs inside each later part and checks that by then the splash is gone and the setup window
  // shows its one board.
  auto after = [&](const char* step) {
    steps.push_back(step);
    EXPECT_FALSE(splash.isVisible()) << step;
    EXPECT_TRUE(setup.isVisible()) << step;
    EXPECT_EQ(setup.board_list()->count(), 1) << "the setup window is prepared first";
  };
  StartUpParts parts;
  parts.prepare_game_window = [&] { after("game"); };
  parts.music_start = [&] { after("music"); };
  RunProgram(splash, setup, Dir(), parts);
  // Empty right after the return, so both parts only run from events processed afterwards.
  EXPECT_TRUE(steps.empty()) << "nothing the setup window does not show comes before it";
  EXPECT_FALSE(splash.isVisible());
  EXPECT_TRUE(setup.isVisible());
  EXPECT_FALSE(splash.mask().contains(QPoint(2, 2)));
  EXPECT_TRUE(splash.mask().contains(QPoint(94, 94)));

  QElapsedTimer waited;
  waited.start();
  while (steps.size() < 2 && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(steps, (std::vector<std::string>{"game", "music"}));
  // One more round of events shows neither part is queued a second time.
  QCoreApplication::processEvents();
  EXPECT_EQ(steps.size(), 2u) << "each part runs once";
}

TEST_F(StartUp, APressBeforeTheLoadingLoadsFirst) {
  AddBoard("a.ulm", testing::BoardBytes("Dva", "2", 2));
  LoadingWindow splash;
  SetupWindow setup(nullptr, true);
  RunProgram(splash, setup, Dir(), {});
  // Built with true, the window has no board list until its panel is first needed.
  ASSERT_EQ(setup.board_list(), nullptr) << "the panel waits until the main page is on screen";
  emit setup.new_game_command()->clicked();
  ASSERT_NE(setup.board_list(), nullptr);
  EXPECT_EQ(setup.board_list()->count(), 1);
  EXPECT_EQ(setup.PanelState(), 1);
  // The loading put off runs no second time.
  QCoreApplication::processEvents();
  EXPECT_EQ(setup.board_list()->count(), 1);
}

TEST_F(StartUp, EmptyFoldersGiveAnEmptyBoardListAndTheDefaultName) {
  LoadingWindow splash;
  SetupWindow setup;
  bool loaded = false;
  StartUpParts parts;
  parts.prepare_game_window = [&] { loaded = true; };
  // "/nic" is never created, so neither "Boards" nor "Players" exists there.
  RunProgram(splash, setup, Dir() + "/nic", parts);
  EXPECT_TRUE(setup.isVisible());
  QElapsedTimer waited;
  waited.start();
  while (!loaded && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(setup.board_list()->count(), 0);
  // Even with no names file the list holds one entry, the default name.
  EXPECT_EQ(setup.player_names.entries.size(), 1u);
}

}  // namespace
}  // namespace ulmir
