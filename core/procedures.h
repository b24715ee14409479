// The procedures of the game: selection, moves, the turn engine, the computer player, game start
// and close. They change the state step by step and ask `v` for everything a window does.
#pragma once

#include <string>

#include "core/game_state.h"
#include "core/game_view.h"

namespace ulmir {

// Repaints cell (x, y) from Board; nothing while game_over is set.
void PaintBoardCell(GameState& s, GameView& v, int x, int y);

void SelectPiece(GameState& s, GameView& v, int x, int y);
void ClearSelection(GameState& s, GameView& v);

void MakeMove(GameState& s, GameView& v, int x, int y);
// Frame 1..3 of the piece on (x, y) turning from one figure into the other.
void AnimateTakeOver(GameState& s, GameView& v, int x, int y, int from_figure, int to_figure, int frame);

void UpdateScores(GameState& s, GameView& v);
void PassTurn(GameState& s, GameView& v);

void PlayComputerTurn(GameState& s, GameView& v, int strength);

// Starts a game from the setup's choices. Returns an empty string, or the message of a board file
// that cannot be played; then nothing has changed.
std::string StartGame(GameState& s, GameView& v, const SetupChoices& setup);

// A press on the board surface at (X, Y) pixels.
void PressBoard(GameState& s, GameView& v, double X, double Y);

// The game window's close button: stops the game and brings back the setup window.
void CloseGame(GameState& s, GameView& v);

// Counts a running move or turn change; presses on the board wait until none runs.
class BusyScope {
 public:
  explicit BusyScope(GameState& s) : s_(s) { ++s_.engine_depth; }
  ~BusyScope() { --s_.engine_depth; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  GameState& s_;
};

}  // namespace ulmir
