// The rules window in the whole program: one window, opened by F1 and "Pravidla" in the setup and by
// F1 in the game, standing over the window the player is in and leaving the game as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QWindow>

#include "app/program.h"
#include "core/game.h"
#include "tests/music/fake_device.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/game/game_window.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/rules/rules_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

using testing::Click;

void Key(QWidget& w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &press);
}

int RulesWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<RulesWindow*>(w) != nullptr;
  return n;
}

bool StandsOver(const RulesWindow& rules, QWidget& owner) {
  return rules.windowHandle() != nullptr && rules.windowHandle()->transientParent() == owner.windowHandle();
}

// "Malá deska" with two players of these kinds, started from the setup's panel.
void StartOnTheSmallBoard(SetupWindow& setup, int first, int second) {
  Click(setup.new_game_command());
  setup.board_list()->setCurrentRow(1);
  Click(setup.next_page_arrow());
  setup.kind_boxes()[0]->setCurrentIndex(first);
  setup.kind_boxes()[1]->setCurrentIndex(second);
  Click(setup.start_check());
}

class ProgramRulesTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (const char* board : {"mala.ulm", "kriz.ulm"}) {
      std::filesystem::copy_file(std::filesystem::path(ULMIR_DATA_DIR) / "Boards" / board, dir_ / "Boards" / board);
    }
    std::filesystem::create_directories(dir_ / "Music");
  }
  FakeDeviceState music_;
};

TEST_F(ProgramRulesTest, F1AndPravidlaInTheSetupOpenOneRulesWindowOverIt) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  SetupWindow& setup = program.setup();
  EXPECT_EQ(program.rules(), nullptr) << "made when first asked for";

  Key(setup, Qt::Key_F1);
  RulesWindow* rules = program.rules();
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->isVisible());
  EXPECT_TRUE(StandsOver(*rules, setup));
  EXPECT_TRUE(setup.isVisible());

  rules->ShowPage(3);
  Click(setup.rules_command());  // open already: brought to the front as it is
  Key(setup, Qt::Key_F1);
  EXPECT_EQ(program.rules(), rules);
  EXPECT_EQ(RulesWindows(), 1);
  EXPECT_EQ(rules->page(), 3);

  Key(*rules, Qt::Key_Escape);
  EXPECT_FALSE(rules->isVisible());
  EXPECT_TRUE(setup.isVisible());
  Click(setup.rules_command());
  EXPECT_TRUE(rules->isVisible());
  EXPECT_EQ(RulesWindows(), 1);

  // The setup's close button takes it away with every other window.
  program.quit = [] {};
  setup.end_program();
  EXPECT_FALSE(rules->isVisible());
}

TEST_F(ProgramRulesTest, F1InTheGameOpensTheRulesOverTheGameAndChangesNothingInIt) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  Key(program.setup(), Qt::Key_F1);  // open over the setup first: the game takes it over
  StartOnTheSmallBoard(program.setup(), kHuman, kHuman);
  GameWindow& window = program.game_window();
  ASSERT_TRUE(window.isVisible());
  // A piece selected: the rules must not take the selection away either.
  const GameState& s = program.game().state();
  for (int x = 0; x < s.board_width && !s.has_selection; ++x) {
    for (int y = 0; y < s.board_height && !s.has_selection; ++y) {
      if (s.board(x, y) == s.players[s.current_player].code) {
        const QPointF at = window.CellRect(x, y).center();
        window.board()->on_press(at.x(), at.y());
      }
    }
  }
  ASSERT_TRUE(s.has_selection);
  window.Flush();
  const QImage board = window.board()->image().copy();
  const int on_turn = s.current_player;

  Key(window, Qt::Key_F1);
  RulesWindow* rules = program.rules();
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->isVisible());
  EXPECT_TRUE(StandsOver(*rules, window));
  EXPECT_EQ(RulesWindows(), 1);
  for (int key : {Qt::Key_Right, Qt::Key_H, Qt::Key_P, Qt::Key_Space, Qt::Key_Plus}) Key(*rules, key);
  Key(*rules, Qt::Key_Escape);
  EXPECT_FALSE(rules->isVisible());

  window.Flush();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.board()->image(), board);
  EXPECT_EQ(s.current_player, on_turn);
  EXPECT_EQ(s.moves_made, 0);
  EXPECT_TRUE(s.has_selection);
  EXPECT_FALSE(program.game().paused());
  EXPECT_EQ(s.speed, 49);
  program.game().Close();
}

TEST_F(ProgramRulesTest, AComputerGamePlaysOnWhileTheRulesAreOpen) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  GameWindow& window = program.game_window();
  program.game().state().speed = 94;
  int moves_when_opened = -1;
  // F1 from an event pump inside a computer's move, as a player would press it.
  auto* timer = new QTimer(&window);
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, &window, [&] {
    if (!window.isVisible() || !program.game().busy() || program.game().state().moves_made < 2) return;
    timer->stop();
    moves_when_opened = program.game().state().moves_made;
    Key(window, Qt::Key_F1);
  });
  timer->start();
  StartOnTheSmallBoard(program.setup(), kGenius, kGenius);  // returns at the end of the game

  const GameState& s = program.game().state();
  ASSERT_GE(moves_when_opened, 2);
  ASSERT_NE(program.rules(), nullptr);
  EXPECT_TRUE(program.rules()->isVisible());
  EXPECT_TRUE(s.game_over);
  EXPECT_GT(s.moves_made, moves_when_opened);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace ulmir
