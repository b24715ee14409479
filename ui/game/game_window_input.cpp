// The game window's keys and presses beyond the board's own: undo, redo, the hint, pause, the
// take-over preview under the pointer.
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "assets/colors.h"
#include "core/game_result.h"
#include "core/procedures.h"
#include "ui/game/game_window.h"
#include "ui/game/result_box.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_button.h"
#include "ui/platform/rect_qt.h"

namespace ulmir {

void GameWindow::ShowResult(bool shown) {
  if (!shown) {
    result_->hide();
    return;
  }
  const GameResult result = ResultOf(state());
  std::vector<QString> notes;
  for (const RankedPlayer& r : result.ranking) notes.push_back(result_note ? result_note(r.seat) : QString());
  result_->ShowResult(result, board_->geometry(), notes);
  result_->raise();
}

void GameWindow::PressBoard(double x, double y) {
  // A click beside the result hides it: the final board is there to be studied.
  if (result_->isVisible()) {
    ShowResult(false);
    return;
  }
  preview_.reset();
  board_->SetPreview({}, QColor());
  game_.PressBoard(x, y);
  UpdateStatus();
}

void GameWindow::UpdatePreview(double x, double y) {
  // Nothing is previewed while a move runs: the targets still marked are the move's own.
  std::optional<TakeOverPreview> preview = game_.busy() || x < 0 ? std::nullopt : PreviewAt(state(), x, y);
  const bool same = preview.has_value() == preview_.has_value() &&
                    (!preview || (preview->target.x == preview_->target.x && preview->target.y == preview_->target.y));
  if (same) return;
  preview_ = std::move(preview);
  std::vector<QRectF> cells;
  QColor colour;
  if (preview_) {
    for (const Cell& c : preview_->cells) cells.push_back(ToQt(MarkerBox(state(), c.x, c.y)));
    const Rgb rgb = Unpack(HueColor(state().players[preview_->seat].hue, 255, 160));
    colour = QColor(rgb.r, rgb.g, rgb.b);
  }
  board_->SetPreview(cells, colour);
  UpdateStatus();
}

void GameWindow::UpdateStatus() {
  QString text;
  QColor colour(Qt::white);
  if (game_.paused()) {
    text = QStringLiteral("Pauza");
  } else if (preview_) {
    text = QStringLiteral("+%1").arg(preview_->gain);
    const Rgb rgb = Unpack(HueColor(state().players[preview_->seat].hue, 255, 200));
    colour = QColor(rgb.r, rgb.g, rgb.b);
  }
  if (status_->text() == text) return;
  QPalette pal = status_->palette();
  pal.setColor(QPalette::WindowText, colour);
  status_->setPalette(pal);
  status_->setText(text);
}

void GameWindow::SetMarkerShown(int n, bool shown) {
  board_->SetMarkerShown(n, shown);
  Changed();
}

void GameWindow::CommandsChanged() {
  const GameState& s = state();
  undo_->setEnabled(game_.CanUndo());
  redo_->setEnabled(game_.CanRedo());
  hint_->setEnabled(!s.game_over && !game_.paused() && s.players[s.current_player].kind == kHuman);
  // A selection ended or the game went elsewhere: the preview goes with it.
  if (!state().has_selection && preview_) {
    preview_.reset();
    board_->SetPreview({}, QColor());
  }
  UpdateStatus();
}

void GameWindow::CommandsWaiting() {
  QTimer::singleShot(0, this, [this] { game_.RunWaitingCommands(); });
}

void GameWindow::PositionRestored() {
  result_due_ = false;
  ShowResult(false);
  preview_.reset();
  board_->SetPreview({}, QColor());
  UpdateStatus();
}

void GameWindow::GameEnded(int /*winner*/) {
  if (on_game_ended) on_game_ended();
  UpdateStatus();
  result_due_ = true;
  ShowResult(true);
}

void GameWindow::keyPressEvent(QKeyEvent* e) {
  const bool control = e->modifiers() & Qt::ControlModifier;
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  // The rules open over the game, whatever it is doing, and change nothing in it.
  if (e->key() == Qt::Key_F1) {
    if (open_rules) open_rules();
    return;
  }
  if (result_due_) {
    const bool undo_or_redo = control && (e->key() == Qt::Key_Z || e->key() == Qt::Key_Y);
    if (result_->isVisible() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
      if (on_play_again) on_play_again();
      return;
    }
    if (result_->isVisible() && e->key() == Qt::Key_Escape) {
      game_.Close();
      return;
    }
    // Any other key brings a hidden result back; undo and redo go to the game.
    if (!result_->isVisible() && !undo_or_redo && !e->isAutoRepeat()) {
      ShowResult(true);
      return;
    }
  }
  switch (e->key()) {
    // The numeric keypad's plus and minus, and the same keys of the main keyboard.
    case Qt::Key_Plus:
      game_.PressSpeedKey(SpeedKey::Faster);
      return;
    case Qt::Key_Minus:
      game_.PressSpeedKey(SpeedKey::Slower);
      return;
    case Qt::Key_Z:
      if (!control) break;
      if (shift) {
        game_.Redo();
      } else {
        game_.Undo();
      }
      return;
    case Qt::Key_Y:
      if (!control) break;
      game_.Redo();
      return;
    case Qt::Key_H:
      if (control) break;
      game_.ShowHint();
      return;
    case Qt::Key_P:
    case Qt::Key_Space:
      if (control) break;
      game_.TogglePause();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(e);
}

void GameWindow::mousePressEvent(QMouseEvent* e) {
  // A click on the panel brings a hidden result back.
  if (result_due_ && !result_->isVisible() && e->button() == Qt::LeftButton) ShowResult(true);
  QWidget::mousePressEvent(e);
}

}  // namespace ulmir
