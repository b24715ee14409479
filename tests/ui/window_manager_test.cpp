// The game window under a real window manager: whatever the player, the desktop or the window
// manager did to the window during a game, the next game starts on screen, full screen and active.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QThread>
#include <QWindow>
#include <functional>
#include <vector>

#include "app/program.h"
#include "core/game_state.h"
#include "tests/music/fake_device.h"
#include "tests/ui/setup_program_dir.h"
#include "tests/ui/x_session.h"
#include "ui/game/game_window.h"
#include "ui/platform/image_button.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

using testing::Click;
using testing::Hex;
using testing::LookOf;
using testing::RunTool;
using testing::XWindowLook;

// What happens to the game window while a game runs, in the order given.
enum class Step {
  MinimiseButton,     // the blue button in the panel
  MinimiseByDesktop,  // a task bar or a shortcut iconifies the window
  RestoreByDesktop,   // a task bar brings the window back
  LeaveFullScreen,    // the window manager takes the window out of full screen
  CloseButton,        // the red button in the panel
  CloseByDesktop,     // a task bar's close, also while the window is minimised
};

struct Case {
  const char* name;
  std::vector<Step> steps;  // the last one closes the game
};

const Case kCases[] = {
    {"ClosedAsItCame", {Step::CloseButton}},
    {"MinimisedRestoredAndClosed", {Step::MinimiseButton, Step::RestoreByDesktop, Step::CloseButton}},
    {"MinimisedAndClosedFromTheTaskBar", {Step::MinimiseButton, Step::CloseByDesktop}},
    {"MinimisedByTheDesktopRestoredAndClosed", {Step::MinimiseByDesktop, Step::RestoreByDesktop, Step::CloseButton}},
    {"OutOfFullScreenAndClosed", {Step::LeaveFullScreen, Step::CloseButton}},
    {"OutOfFullScreenMinimisedRestoredAndClosed",
     {Step::LeaveFullScreen, Step::MinimiseButton, Step::RestoreByDesktop, Step::CloseButton}},
};

// Names the case in test listings.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr int kScreenW = 1280;
constexpr int kScreenH = 1024;

bool OnScreen(const XWindowLook& l) {
  return l.viewable && !l.iconic && !l.hidden && l.full_screen && l.active && l.width == kScreenW &&
         l.height == kScreenH;
}

class WindowManagerTest : public testing::ProgramFolderTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    const auto& status = testing::CurrentSession();
    if (!status.session) {
      if (status.broken) FAIL() << status.why;
      GTEST_SKIP() << status.why;
    }
    std::filesystem::copy_file(std::filesystem::path(ULMIR_DATA_DIR) / "Boards" / "mala.ulm",
                               dir_ / "Boards" / "mala.ulm");
    std::filesystem::create_directories(dir_ / "Music");
  }

  // Handles events until the game window looks as `wanted` says, for at most five seconds, then
  // a moment longer for what the program and the window manager still have queued (a player
  // is never faster than that), and returns how it looks then.
  XWindowLook WaitFor(const std::function<bool(const XWindowLook&)>& wanted) {
    QElapsedTimer clock;
    clock.start();
    while (!wanted(LookOf(window_)) && clock.elapsed() < 5000) Pump(20);
    Pump(250);
    return LookOf(window_);
  }

  static void Pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
  }

  void Do(Step step, GameWindow& game, SetupWindow& setup) {
    const std::string id = Hex(window_);
    switch (step) {
      case Step::MinimiseButton:
        Click(game.minimise_button());
        break;
      case Step::MinimiseByDesktop:
        ASSERT_TRUE(RunTool({"xdotool", "windowminimize", id}));
        break;
      case Step::RestoreByDesktop:
        ASSERT_TRUE(RunTool({"xdotool", "windowactivate", id}));
        break;
      case Step::LeaveFullScreen:
        ASSERT_TRUE(RunTool({"wmctrl", "-i", "-r", id, "-b", "remove,fullscreen"}));
        break;
      case Step::CloseButton:
        Click(game.close_button());
        break;
      case Step::CloseByDesktop:
        ASSERT_TRUE(RunTool({"wmctrl", "-i", "-c", id}));
        break;
    }
    XWindowLook look;
    switch (step) {
      case Step::MinimiseButton:
      case Step::MinimiseByDesktop:
        look = WaitFor([](const XWindowLook& l) { return l.iconic && !l.viewable; });
        EXPECT_TRUE(look.iconic && !look.viewable) << look.Describe();
        break;
      case Step::RestoreByDesktop:
        look = WaitFor([](const XWindowLook& l) { return l.viewable && !l.iconic; });
        EXPECT_TRUE(look.viewable && !look.iconic) << look.Describe();
        break;
      case Step::LeaveFullScreen:
        look = WaitFor([](const XWindowLook& l) { return !l.full_screen; });
        EXPECT_FALSE(look.full_screen) << look.Describe();
        break;
      case Step::CloseButton:
      case Step::CloseByDesktop:
        look = WaitFor([&](const XWindowLook& l) { return !l.viewable && setup.isVisible(); });
        EXPECT_FALSE(look.viewable) << look.Describe();
        EXPECT_FALSE(game.isVisible());
        EXPECT_TRUE(setup.isVisible());
        break;
    }
  }

  unsigned long window_ = 0;
  FakeDeviceState music_;
};

TEST_P(WindowManagerTest, TheNextGameStartsOnScreenFullScreenAndActive) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  SetupWindow& setup = program.setup();
  GameWindow& game = program.game_window();
  // "Malá deska", a human against a beginner: the start returns with the human on turn.
  Click(setup.new_game_command());
  setup.board_list()->setCurrentRow(0);
  Click(setup.next_page_arrow());
  setup.kind_boxes()[0]->setCurrentIndex(kHuman);
  setup.kind_boxes()[1]->setCurrentIndex(kBeginner);
  Click(setup.start_check());
  window_ = game.winId();
  XWindowLook look = WaitFor(OnScreen);
  ASSERT_TRUE(OnScreen(look)) << "first game: " << look.Describe();

  // Twice round: what one game leaves behind must not reach the game after the next either.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    for (Step step : GetParam().steps) {
      Do(step, game, setup);
      if (HasFatalFailure()) return;
    }
    Click(setup.start_check());
    EXPECT_FALSE(setup.isVisible());
    look = WaitFor(OnScreen);
    EXPECT_TRUE(OnScreen(look)) << look.Describe();
    EXPECT_TRUE(game.isVisible());
    EXPECT_EQ(game.windowHandle()->visibility(), QWindow::FullScreen);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowManagerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ulmir
