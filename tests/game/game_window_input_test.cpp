// The game window's keys and presses beyond the board: undo and redo (the board on screen is the one
// the player saw, pixel for pixel), pause, and the result of a finished game.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "core/computer.h"
#include "core/game.h"
#include "tests/game/human_moves.h"
#include "tests/game/shipped_choices.h"
#include "ui/game/game_window.h"
#include "ui/game/result_box.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/image_button.h"

namespace ulmir {
namespace {

using testing::PlayHumanMove;
using testing::ShippedChoices;

// Sends only a key press, at once, through the window's own handler; no release follows.
void Key(GameWindow& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(&w, &press);
}

// A shipped board file, the kind of player in each of the four slots (0 where a slot is left
// empty), and the game type.
struct Case {
  const char* board;
  std::array<int, 4> kinds;
  GameType type;
};

// Names each parameter by its board in gtest's output.
void PrintTo(const Case& c, std::ostream* out) { *out << c.board; }

class UndoInTheWindow : public ::testing::TestWithParam<Case> {};

// A whole game, the human playing hints; then back to the first move with Ctrl+Z and forward to the
// end with Ctrl+Y and Ctrl+Shift+Z, comparing the board with what it was at every human turn. The
// games go through knock-outs (grey blocked cells) and end with the winner's pieces lit.
TEST_P(UndoInTheWindow, EveryPositionComesBackPixelForPixel) {
  Game game;
  // A fixed seed makes the game, and so the images compared, the same on every run.
  game.random().Seed(11);
  GameWindow w(game);
  w.Load();
  game.state().speed = kFastestSpeed;
  ASSERT_EQ(game.Start(ShippedChoices(GetParam().board, GetParam().kinds, GetParam().type)), "");
  const GameState& s = game.state();
  std::vector<QImage> seen;
  int knocked_out = 0;
  // Each pass keeps the board image at a human's turn and then plays that human's move; the loop
  // stops when the game ends.
  while (!s.game_over) {
    w.Flush();
    seen.push_back(w.board()->image().copy());
    PlayHumanMove(w);
  }
  // An out_after_move entry of 0 or more counts as a knock-out.
  for (int out : s.out_after_move) knocked_out += out >= 0;
  EXPECT_GT(knocked_out, 0) << "the case should cover a knock-out";
  EXPECT_GT(seen.size(), 3u);
  w.Flush();
  const QImage end = w.board()->image().copy();

  // Counts from seen.size() - 1 down to 0, and testing i-- > 0 keeps the unsigned index from
  // wrapping below zero. Each Ctrl+Z must land on the image seen at that human turn.
  for (std::size_t i = seen.size(); i-- > 0;) {
    ASSERT_TRUE(game.CanUndo());
    Key(w, Qt::Key_Z, Qt::ControlModifier);
    w.Flush();
    ASSERT_TRUE(w.board()->image() == seen[i]) << "after undoing back to human turn " << i;
    ASSERT_FALSE(s.game_over);
  }
  EXPECT_FALSE(game.CanUndo());
  // Odd steps use Ctrl+Y and even steps Ctrl+Shift+Z, so both redo keys are tried. With 5 images
  // kept, steps 1 to 4 must match seen[1] to seen[4], and step 5 must match the final board.
  for (std::size_t i = 1; i <= seen.size(); ++i) {
    ASSERT_TRUE(game.CanRedo());
    Key(w, i % 2 ? Qt::Key_Y : Qt::Key_Z, i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    w.Flush();
    const QImage& expected = i < seen.size() ? seen[i] : end;
    ASSERT_TRUE(w.board()->image() == expected) << "after redoing to human turn " << i;
  }
  EXPECT_TRUE(s.game_over);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, UndoInTheWindow,
    ::testing::Values(Case{"kriz.ulm", {kHuman, kGenius, kProfessional, kAdvanced}, GameType::Ulmir},
                      Case{"trojice.ulm", {kGenius, kHuman, kBeginner, 0}, GameType::Dessavar}));

TEST(PauseInTheWindow, ThePanelSaysPauzaAndTheKeysTurnItOnAndOff) {
  Game game;
  GameWindow w(game);
  w.Load();
  game.state().speed = kFastestSpeed;
  ASSERT_EQ(game.Start(ShippedChoices("mala.ulm", {kHuman, kGenius, 0, 0}, GameType::Ulmir)), "");
  // P pauses and Space resumes, and the status line follows each change.
  Key(w, Qt::Key_P);
  EXPECT_TRUE(game.paused());
  EXPECT_EQ(w.status_line()->text(), "Pauza");
  Key(w, Qt::Key_Space);
  EXPECT_FALSE(game.paused());
  EXPECT_EQ(w.status_line()->text(), "");
}

// Sends only a press, with the left button held.
void Click(QWidget& w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &press);
}

TEST(ResultInTheWindow, ShownAtTheEndHiddenForTheBoardAndBroughtBackByAKeyOrThePanel) {
  Game game;
  GameWindow w(game);
  w.Load();
  game.state().speed = kFastestSpeed;
  int again = 0;
  int closed = 0;
  w.on_play_again = [&] { ++again; };
  w.on_closed = [&] { ++closed; };
  // Two computers and no human: Start returns with the game already over and the result box up,
  // one row per player.
  ASSERT_EQ(game.Start(ShippedChoices("mala.ulm", {kGenius, kAdvanced, 0, 0}, GameType::Ulmir)), "");
  ASSERT_TRUE(game.state().game_over);
  ResultBox& box = *w.result_box();
  EXPECT_TRUE(box.isVisible());
  EXPECT_TRUE(w.board()->geometry().contains(box.geometry()));
  EXPECT_EQ(box.rows().size(), 2u);

  const QPointF corner = w.CellRect(0, 0).center();
  // A press on the board hides the box and A brings it back. After it is hidden again, a press on
  // the status line shows it too; none of these starts a new game or closes the window.
  w.board()->on_press(corner.x(), corner.y());  // beside the box: the board to study
  EXPECT_FALSE(box.isVisible());
  Key(w, Qt::Key_A);
  EXPECT_TRUE(box.isVisible());
  w.board()->on_press(corner.x(), corner.y());
  Click(w, w.status_line()->geometry().center());  // the panel
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(again + closed, 0);

  // Return asks for another game and Escape closes the window.
  Key(w, Qt::Key_Return);
  EXPECT_EQ(again, 1);
  Key(w, Qt::Key_Escape);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(w.isVisible());
}

TEST(ResultInTheWindow, TheButtonsGreyWhenThereIsNothingToUndoOrRedo) {
  Game game;
  GameWindow w(game);
  w.Load();
  game.state().speed = kFastestSpeed;
  // Before any move nothing can be undone or redone. One move enables undo, one undo swaps which
  // button is enabled, and pausing greys the hint button.
  ASSERT_EQ(game.Start(ShippedChoices("mala.ulm", {kHuman, kGenius, 0, 0}, GameType::Ulmir)), "");
  EXPECT_FALSE(w.undo_button()->isEnabled());
  EXPECT_FALSE(w.redo_button()->isEnabled());
  EXPECT_TRUE(w.hint_button()->isEnabled());
  PlayHumanMove(w);
  EXPECT_TRUE(w.undo_button()->isEnabled());
  EXPECT_FALSE(w.redo_button()->isEnabled());
  w.undo_button()->clicked();
  EXPECT_FALSE(w.undo_button()->isEnabled());
  EXPECT_TRUE(w.redo_button()->isEnabled());
  Key(w, Qt::Key_P);
  EXPECT_FALSE(w.hint_button()->isEnabled());
}

}  // namespace
}  // namespace ulmir
