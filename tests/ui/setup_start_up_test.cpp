#include <QListWidget>
#include <gtest/gtest.h>

#include "tests/ui/setup_program_dir.h"
#include "ui/setup/frm_start.h"
#include "ui/setup/frm_work.h"
#include "ui/setup/start_up.h"

namespace ulmir {
namespace {

using StartUp = testing::ProgramDir;

TEST_F(StartUp, SplashWhileLoadingThenTheSetupWindow) {
  AddBoard("a.ulm", testing::BoardBytes("Dva", "2", 2));
  FrmWork splash;
  FrmStart setup;
  std::vector<std::string> steps;
  auto during = [&](const char* step) {
    steps.push_back(step);
    EXPECT_TRUE(splash.isVisible()) << step;
    EXPECT_FALSE(setup.isVisible()) << step;
    EXPECT_EQ(setup.Combo1->count(), 1) << "the setup window is prepared first";
  };
  StartUpParts parts;
  parts.gameFormLoad = [&] { during("game"); };
  parts.musicStart = [&] { during("music"); };
  RunProgram(splash, setup, Dir(), parts);
  EXPECT_EQ(steps, (std::vector<std::string>{"game", "music"}));
  EXPECT_FALSE(splash.isVisible());
  EXPECT_TRUE(setup.isVisible());
  EXPECT_FALSE(splash.mask().contains(QPoint(2, 2)));
  EXPECT_TRUE(splash.mask().contains(QPoint(94, 94)));
}

TEST_F(StartUp, EmptyFoldersGiveAnEmptyBoardListAndTheDefaultName) {
  FrmWork splash;
  FrmStart setup;
  RunProgram(splash, setup, Dir() + "/nic", {});
  EXPECT_TRUE(setup.isVisible());
  EXPECT_EQ(setup.Combo1->count(), 0);
  EXPECT_EQ(setup.PlList.Entries.size(), 1u);
}

}  // namespace
}  // namespace ulmir
