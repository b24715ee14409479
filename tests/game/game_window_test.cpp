// The game window driven as the program drives it, on the offscreen platform.
#include "ui/game/game_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "core/game.h"
#include "core/random.h"
#include "tests/game/shipped_choices.h"
#include "ui/game/player_panel.h"
#include "ui/game/score_box.h"
#include "ui/platform/board_surface.h"

namespace ulmir {
namespace {

using testing::ShippedChoices;

// The part of the board image that shows cell (x, y).
QImage CellImage(const GameWindow& w, int x, int y) {
  const QImage& img = const_cast<GameWindow&>(w).board()->image();
  const qreal dpr = img.devicePixelRatio();
  const QRect r = const_cast<GameWindow&>(w).CellRect(x, y);
  return img.copy(QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toRect());
}

QImage Plain(QImage i) {
  i.setDevicePixelRatio(1);
  return i.convertToFormat(QImage::Format_RGB32);
}

TEST(GameWindow, ComputerGamePlaysToItsEndAndTheBoardImageMatchesTheBoard) {
  Game game;
  game.random().Seed(5);
  GameWindow w(game);
  w.Load();
  game.state().speed = 100;
  bool closed = false;
  w.on_closed = [&] { closed = true; };
  ASSERT_EQ(game.Start(ShippedChoices("trojice.ulm", {kGenius, kProfessional, kBeginner, 0})), "");
  const GameState& s = game.state();
  ASSERT_TRUE(s.game_over);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Ulmir"));
  EXPECT_TRUE(w.isVisible());

  // Find the winner: its pieces are lit, every other cell shows its code's picture as it was
  // painted: the holes of the board, and each knocked-out player's grey figure.
  int winner = 0;
  for (int p = 0; p < s.player_count; ++p) {
    if (s.players[p].score > s.players[winner].score) winner = p;
  }
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) {
      const int shape = s.cell_shape(x, y);
      const int out = s.knocked_out_cells(x, y);
      QImage expected;
      if (out == s.players[winner].code) {
        expected = w.pictures().Highlight(FigurePicture{s.figures[winner], shape});
      } else if (out != 0) {
        expected = w.pictures().FigureCell(s.figures[out - 1], true);
        // The grey figure on this cell's shape.
        GamePictures probe = w.pictures();
        probe.SetBlockedLook(s.figures[out - 1]);
        expected = probe.Cell(CellPicture{kBlocked, shape});
      } else {
        GamePictures probe = w.pictures();
        probe.SetBlockedLook(-1);
        expected = probe.Cell(CellPicture{s.board(x, y), shape});
      }
      ASSERT_EQ(Plain(CellImage(w, x, y)), Plain(expected)) << x << "," << y;
    }
  }

  // The end reaches the screen by itself, without another move or refresh.
  QElapsedTimer waited;
  waited.start();
  while (w.present_pending() && waited.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  EXPECT_FALSE(w.present_pending());

  // Hidden and shown again, the window paints the same board.
  const QImage before = w.board()->grab().toImage();
  w.hide();
  w.show();
  EXPECT_EQ(w.board()->grab().toImage(), before);

  game.Close();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(w.isVisible());
}

TEST(GameWindow, ClosingDuringTheComputersPauseMakesNoMoveAndReturns) {
  Game game;
  game.random().Seed(9);
  GameWindow w(game);
  w.Load();
  game.state().speed = 49;
  // Close as soon as the first pause lets events through.
  QTimer::singleShot(0, &w, [&] { game.Close(); });
  ASSERT_EQ(game.Start(ShippedChoices("mala.ulm", {kGenius, kGenius, 0, 0})), "");
  const GameState& s = game.state();
  EXPECT_TRUE(s.game_over);
  EXPECT_FALSE(w.isVisible());
  int pieces = 0;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) pieces += s.board(x, y) == 1 || s.board(x, y) == 2;
  }
  EXPECT_EQ(pieces, 4);
  // A new game starts cleanly afterwards.
  game.state().speed = 100;
  ASSERT_EQ(game.Start(ShippedChoices("mala.ulm", {kHuman, kAdvanced, 0, 0})), "");
  EXPECT_FALSE(game.state().game_over);
  EXPECT_EQ(game.state().current_player, 0);
}

TEST(GameWindow, PanelShowsThePlayersAndTheOneOnTurn) {
  Game game;
  GameWindow w(game);
  w.Load();
  ASSERT_EQ(game.Start(ShippedChoices("ctverec.ulm", {kHuman, 0, kHuman, kHuman})), "");
  EXPECT_TRUE(w.name_box(0)->on_turn());
  EXPECT_FALSE(w.name_box(2)->on_turn());
  EXPECT_EQ(w.name_box(0)->NameColour(), QColor(192, 255, 255));  // light tint of figure 0
  EXPECT_EQ(w.name_box(2)->NameColour(), QColor(85, 254, 0));     // full colour of figure 2
  EXPECT_TRUE(w.name_box(3)->isVisible());
  w.Flush();
  // Slot 1 plays nobody: it is out at once and its score label reads 0 at the bottom.
  EXPECT_EQ(w.score_box()->ScoreText(1), QStringLiteral("0"));
  EXPECT_EQ(w.score_box()->ScoreText(0), QStringLiteral("1"));
  EXPECT_EQ(game.state().players[1].kind, kNobody);
  // The best scores' bars reach the top of the box: the first row of each column is lit.
  const QImage box = w.score_box()->image();
  const int column_mid = static_cast<int>(box.width() / 8.0);
  EXPECT_NE(box.pixelColor(column_mid, 1), QColor(Qt::black));
  // Slot 1 has no pieces: only the cap at the bottom of its column.
  const int cap_top = box.height() - box.width() / 8;
  EXPECT_EQ(box.pixelColor(column_mid * 3, cap_top / 2), QColor(Qt::black));
  EXPECT_NE(box.pixelColor(column_mid * 3, box.height() - 2), QColor(Qt::black));
}

TEST(GameWindow, SpeedKeysAndBoardPresses) {
  Game game;
  GameWindow w(game);
  w.Load();
  ASSERT_EQ(game.Start(ShippedChoices("mala.ulm", {kHuman, kHuman, 0, 0})), "");
  QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);
  QCoreApplication::sendEvent(&w, &plus);
  EXPECT_EQ(game.state().speed, 54);
  // The main keyboard's minus, then a key that is no speed key.
  QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &minus);
  EXPECT_EQ(game.state().speed, 49);
  QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &other);
  EXPECT_EQ(game.state().speed, 49);
  game.state().speed = 100;
  // A press in the middle of slot 0's piece selects it; a press on the next cell moves there.
  const QRect piece = w.CellRect(0, 0);
  const QRect target = w.CellRect(1, 1);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(piece.center()), QPointF(piece.center()), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w.board(), &press);
  EXPECT_TRUE(game.state().has_selection);
  QMouseEvent move(QEvent::MouseButtonPress, QPointF(target.center()), QPointF(target.center()), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w.board(), &move);
  EXPECT_EQ(game.state().board(1, 1), 1);
  EXPECT_EQ(game.state().current_player, 1);
}

}  // namespace
}  // namespace ulmir
