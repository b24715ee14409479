// The game window: frameless and full screen while a game runs, the board on the right and the
// panel column on the left. It is the view through which the game's procedures draw and wait: it
// attaches itself to the game it is given, reads its state and passes the player's input to it.
#pragma once

#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "core/game.h"
#include "core/game_view.h"
#include "core/preview.h"
#include "ui/game/game_pictures.h"

class QLabel;
class QTimer;

namespace ulmir {

class BoardSurface;
class NameBox;
class ImageButton;
class ResultBox;
class ScoreBox;

class GameWindow : public QWidget, public GameView {
  Q_OBJECT

 public:
  explicit GameWindow(Game& game, QWidget* parent = nullptr);
  ~GameWindow() override;

  // Once at program start.
  void Load();

  std::function<void(bool shown)> on_loading;  // the loading window
  std::function<void()> on_closed;             // the setup window comes back
  std::function<void()> on_play_again;         // the same board, game type and line-up once more
  std::function<void()> open_rules;            // F1
  // The game has ended: called before its result is shown, each time it ends (a redo to the end too).
  std::function<void()> on_game_ended;
  // The line under a seat's name on the result, e.g. "5. výhra z 12 her"; empty for none.
  std::function<QString(int seat)> result_note;

  Game& game() const { return game_; }
  BoardSurface* board() const { return board_; }
  ScoreBox* score_box() const { return score_; }
  NameBox* name_box(int slot) const { return names_[static_cast<std::size_t>(slot)]; }
  const GamePictures& pictures() const { return pictures_; }
  ImageButton* close_button() const { return close_; }
  ImageButton* minimise_button() const { return minimise_; }
  ImageButton* undo_button() const { return undo_; }
  ImageButton* redo_button() const { return redo_; }
  ImageButton* hint_button() const { return hint_; }
  QLabel* status_line() const { return status_; }
  ResultBox* result_box() const { return result_; }
  // The rectangle of cell (x, y) on the board surface.
  QRect CellRect(int x, int y) const;
  // Shows every change made so far on the screen now.
  void Flush() { Present(true); }
  // Some change is not on the screen yet (it will be within a screen frame).
  bool present_pending() const { return pending_; }

  // GameView
  void PaintCell(int x, int y, CellPicture picture) override;
  void PaintHighlight(int x, int y, FigurePicture picture) override;
  void PaintTakeOver(int x, int y, TakeOverPicture picture) override;
  void PaintFramePiece(double x, double y, int c) override;
  void SetBlockedLook(int figure) override;
  void RefreshBoard() override;
  void PlaceMarker(int n, const Rect& box, int border_width, bool visible) override;
  void HideMarker(int n) override;
  void SetMarkerColour(int hue) override;
  void DrawScores() override;
  void SetPlayerLook(int slot, bool on_turn) override;
  void PaintNameFigure(int slot, bool grey) override;
  void SetBoardCursor(int figure, bool computer) override;
  void RefreshPlayerList() override;
  void ShowLoading(bool shown) override;
  void ClearBoard() override;
  void HideScoreLabel(int slot) override;
  CellSize LayoutWindow() override;
  void ShowGameWindow() override;
  void CloseGameWindow() override;
  void Wait(int milliseconds) override;
  void ProcessEvents() override;
  void SetMarkerShown(int n, bool shown) override;
  void CommandsChanged() override;
  void CommandsWaiting() override;
  void PositionRestored() override;
  void GameEnded(int winner) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The game's state, to read: the window never writes it.
  const GameState& state() const { return std::as_const(game_).state(); }
  // Repaints the board, the names and the score box where they changed, at most once a screen
  // frame: the game may change the board far more often than a screen can show it.
  void Present(bool now);
  // Something was painted: it reaches the screen at the next presentation, at the latest when the
  // timer fires, also when the game itself asks for no refresh afterwards.
  void Changed();
  // The take-over preview for the pointer at (x, y) on the board; none for (-1, -1).
  void UpdatePreview(double x, double y);
  // "Pauza" while paused, else the previewed move's gain.
  void UpdateStatus();
  void PressBoard(double x, double y);
  // The result of the finished game over the board, or hidden so the board can be studied.
  void ShowResult(bool shown);

  Game& game_;
  QElapsedTimer since_present_;
  QElapsedTimer clock_;
  qint64 deadline_ = 0;  // when the last wait was due to end, on clock_, in nanoseconds
  QTimer* present_timer_ = nullptr;
  bool pending_ = false;
  GamePictures pictures_;
  BoardSurface* board_ = nullptr;
  QWidget* players_ = nullptr;  // the player list: the name boxes
  std::array<NameBox*, 4> names_{};
  ScoreBox* score_ = nullptr;
  QLabel* title_ = nullptr;
  ImageButton* close_ = nullptr;
  ImageButton* minimise_ = nullptr;
  std::array<QCursor, 12> cursors_;  // a human's and a computer's cursor per figure
  int cursor_ = -1;
  ImageButton* undo_ = nullptr;
  ImageButton* redo_ = nullptr;
  ImageButton* hint_ = nullptr;
  QLabel* status_ = nullptr;
  std::optional<TakeOverPreview> preview_;
  ResultBox* result_ = nullptr;
  bool result_due_ = false;  // the game has ended: the result is shown, or hidden by the player
};

}  // namespace ulmir
