// What the game procedures ask of a window. The game window implements it; tools use NullView and
// tests a recording fake. Every call is a request to draw or to let time pass; none changes the state.
#pragma once

#include <cstdint>

#include "core/board_pictures.h"
#include "core/rect.h"

namespace ulmir {

// The target markers around a selected piece, one for every offset (dx, dy), each -2..2.
inline constexpr int kTargetMarkers = 25;
constexpr int MarkerNumber(int dx, int dy) { return (dx + 2) * 5 + (dy + 2); }

// The size of a board cell in pixels, as the window's layout chose it.
struct CellSize {
  int width = 0;
  int height = 0;
};

// One finished move, for observers such as the arena's trace.
struct MoveRecord {
  int seat = 0;
  int from_x = 0, from_y = 0, to_x = 0, to_y = 0;
  bool jump = false;
  int taken = 0;
};

class GameView {
 public:
  virtual ~GameView() = default;

  // Board surface: cell (x, y) as the board holds it, a figure lit up, a take-over frame.
  virtual void PaintCell(int x, int y, CellPicture picture) = 0;
  virtual void PaintHighlight(int x, int y, FigurePicture picture) = 0;
  virtual void PaintTakeOver(int x, int y, TakeOverPicture picture) = 0;
  // Frame piece c (0 left or right side, 1 top or bottom) at (x, y) in cells.
  virtual void PaintFramePiece(double x, double y, int c) = 0;
  // Blocked cells painted from now on show the grey form of `figure`; -1 restores the hole.
  virtual void SetBlockedLook(int figure) = 0;
  // Repaints the board surface now, synchronously.
  virtual void RefreshBoard() = 0;

  // Target marker n, 0 .. kTargetMarkers - 1 (see MarkerNumber).
  virtual void PlaceMarker(int n, const Rect& box, int border_width, bool visible) = 0;
  virtual void HideMarker(int n) = 0;
  // Hides or shows marker n where it was placed: a hint's blink.
  virtual void SetMarkerShown(int /*n*/, bool /*shown*/) {}
  virtual void SetMarkerColour(int hue) = 0;

  // Player panel and score box.
  virtual void DrawScores() = 0;
  virtual void SetPlayerLook(int slot, bool on_turn) = 0;
  // The figure cell of a name box: grey (knocked out) or in colour (the winner).
  virtual void PaintNameFigure(int slot, bool grey) = 0;
  virtual void SetBoardCursor(int figure, bool computer) = 0;
  virtual void RefreshPlayerList() = 0;

  // Game start: the window side of the steps.
  virtual void ShowLoading(bool shown) = 0;
  virtual void ClearBoard() = 0;
  virtual void HideScoreLabel(int slot) = 0;
  // Lays out the board and the panel for the board and players of the state; returns the cell
  // size it chose, which the game keeps.
  virtual CellSize LayoutWindow() = 0;
  virtual void ShowGameWindow() = 0;
  // Closing: hide the game window and bring back the setup window.
  virtual void CloseGameWindow() = 0;

  // Time.
  virtual void Wait(int milliseconds) = 0;
  virtual void ProcessEvents() = 0;

  // The player's commands: what undo, redo and pause offer has changed.
  virtual void CommandsChanged() {}
  // Undo or redo presses wait and the engine is idle: call Game::RunWaitingCommands from the event
  // loop, not from inside this call.
  virtual void CommandsWaiting() {}
  // The board now shows an earlier or later position of the game, repainted where it differed.
  virtual void PositionRestored() {}

  // Observers of the game's course; nothing to draw.
  virtual void Moved(const MoveRecord&) {}
  virtual void KnockedOut(int /*slot*/) {}
  virtual void AutoPlayed(int /*slot*/) {}
  virtual void GameEnded(int /*winner*/) {}
};

// Draws nothing and never waits: for tools, benchmarks and tests of the rules.
class NullView : public GameView {
 public:
  void PaintCell(int, int, CellPicture) override {}
  void PaintHighlight(int, int, FigurePicture) override {}
  void PaintTakeOver(int, int, TakeOverPicture) override {}
  void PaintFramePiece(double, double, int) override {}
  void SetBlockedLook(int) override {}
  void RefreshBoard() override {}
  void PlaceMarker(int, const Rect&, int, bool) override {}
  void HideMarker(int) override {}
  void SetMarkerColour(int) override {}
  void DrawScores() override {}
  void SetPlayerLook(int, bool) override {}
  void PaintNameFigure(int, bool) override {}
  void SetBoardCursor(int, bool) override {}
  void RefreshPlayerList() override {}
  void ShowLoading(bool) override {}
  void ClearBoard() override {}
  void HideScoreLabel(int) override {}
  CellSize LayoutWindow() override { return {}; }
  void ShowGameWindow() override {}
  void CloseGameWindow() override {}
  void Wait(int) override {}
  void ProcessEvents() override {}
};

}  // namespace ulmir
