// The rules window under a real window manager: F1 in a full-screen game brings it up above the
// game, with the keys; Escape gives them back to the game, still full screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QThread>
#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include "app/program.h"
#include "core/game_state.h"
#include "tests/music/fake_device.h"
#include "tests/ui/setup_program_dir.h"
#include "tests/ui/x_session.h"
#include "ui/game/game_window.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/rules/rules_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

using testing::Click;
using testing::Hex;
using testing::LookOf;
using testing::RunTool;
using testing::XWindowLook;

// Runs the event loop for `ms` in short slices, sleeping 5 ms between them so the X server and the
// window manager get time to act.
void Pump(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

// Handles events until `done` holds, for at most five seconds, then a moment longer.
bool PumpUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) Pump(20);
  Pump(250);
  return done();
}

// The window manager's stacking order of the top-level windows, bottom first.
std::vector<std::string> Stacking() {
  // xprop prints the ids after a '#', separated by commas. The text after '#' is split on commas
  // and each id is trimmed. A failed tool or output without '#' gives an empty list.
  std::string list = RunTool({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).value_or("");
  const std::size_t at = list.find('#');
  std::vector<std::string> ids;
  if (at == std::string::npos) return ids;
  std::istringstream in(list.substr(at + 1));
  for (std::string id; std::getline(in, id, ',');) {
    id.erase(0, id.find_first_not_of(" \n"));
    id.erase(id.find_last_not_of(" \n") + 1);
    ids.push_back(id);
  }
  return ids;
}

// The ids are compared as strings, so Hex must spell them as xprop does. Both windows must be
// listed, and since the list runs bottom first, a later position means higher.
bool Above(unsigned long upper, unsigned long lower) {
  const std::vector<std::string> ids = Stacking();
  const auto up = std::find(ids.begin(), ids.end(), Hex(upper));
  const auto low = std::find(ids.begin(), ids.end(), Hex(lower));
  return up != ids.end() && low != ids.end() && up > low;
}

class WindowManagerRulesTest : public testing::ProgramFolderTest {
 protected:
  // Without an X session the test is skipped, and it fails where the session is broken. The copied
  // board becomes row 0 of the board list, and the Music folder is created.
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
  FakeDeviceState music_;
};

TEST_F(WindowManagerRulesTest, F1StandsTheRulesAboveTheFullScreenGameAndEscapeGivesTheKeysBack) {
  // Music goes to a fake device, so nothing plays.
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  SetupWindow& setup = program.setup();
  GameWindow& game = program.game_window();
  Click(setup.new_game_command());
  setup.board_list()->setCurrentRow(0);
  Click(setup.next_page_arrow());
  setup.kind_boxes()[0]->setCurrentIndex(kHuman);
  setup.kind_boxes()[1]->setCurrentIndex(kBeginner);
  Click(setup.start_check());
  const unsigned long game_id = game.winId();
  // The rules check only makes sense once the game is both active and full screen.
  ASSERT_TRUE(PumpUntil([&] { return LookOf(game_id).active && LookOf(game_id).full_screen; }))
      << LookOf(game_id).Describe();

  // The key as the player presses it, through the X server to the active window.
  ASSERT_TRUE(RunTool({"xdotool", "key", "F1"}));
  // Waits until the rules window exists and is the active window.
  ASSERT_TRUE(PumpUntil([&] { return program.rules() != nullptr && LookOf(program.rules()->winId()).active; }));
  const unsigned long rules_id = program.rules()->winId();
  EXPECT_TRUE(LookOf(rules_id).viewable);
  EXPECT_TRUE(Above(rules_id, game_id)) << "stacking: "
                                        << RunTool({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).value_or("");

  ASSERT_TRUE(RunTool({"xdotool", "key", "Right"}));
  // Right turning the rules to page 1 shows the key reached the rules, not the game.
  EXPECT_TRUE(PumpUntil([&] { return program.rules()->page() == 1; })) << "the keys reach the rules";
  ASSERT_TRUE(RunTool({"xdotool", "key", "Escape"}));
  EXPECT_TRUE(PumpUntil([&] { return !program.rules()->isVisible() && LookOf(game_id).active; }))
      << LookOf(game_id).Describe();
  const XWindowLook look = LookOf(game_id);
  EXPECT_TRUE(look.full_screen && look.viewable) << look.Describe();
  // The game is not over, so Escape did not close the game.
  EXPECT_FALSE(game.game().state().game_over) << "Escape went to the rules, not to the game";
  game.game().Close();
}

}  // namespace
}  // namespace ulmir
