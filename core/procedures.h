// The procedures of the game: selection, moves, the turn engine and the computer player. They
// change the game's state step by step and ask its view for everything a window does. The windows
// go through Game's entry points; tools and tests may drive single steps from here.
#pragma once

#include "core/game.h"

namespace ulmir {

// Repaints cell (x, y) from the board; nothing once the game is over.
void PaintBoardCell(Game& g, int x, int y);
// Repaints cell (x, y) as the game that led there shows it: a blocked cell a knocked-out seat left
// in that seat's grey figure, any other blocked cell as the hole.
void RepaintCell(Game& g, int x, int y);
// The frame around the playing area.
void PaintBoardFrame(Game& g);

// The box of a target marker on cell (x, y), in board pixels; the preview outlines the same boxes.
Rect MarkerBox(const GameState& s, int x, int y);

void SelectPiece(Game& g, int x, int y);
void ClearSelection(Game& g);

void MakeMove(Game& g, int x, int y);
// Frame 1..3 of the piece on (x, y) turning from one figure into the other.
void AnimateTakeOver(Game& g, int x, int y, int from_figure, int to_figure, int frame);

void UpdateScores(Game& g);
// Passes the turn on and plays the computers' turns until a human is on turn or the game ends.
void PassTurn(Game& g);
// The same without passing first: the player on turn moves at once.
void PlayOn(Game& g);
// The end of the game on the board: the winner's figure in colour, the pieces it lost to the
// blocked cells lit up, the game over.
void ShowWinner(Game& g);

// A computer's move. False when the engine is to stop before it (a "PC Mistr" stopped thinking
// for a close, a new game, an undo or a pause); the player on turn then plays on later.
bool PlayComputerTurn(Game& g, int strength);
bool PlaySearchingTurn(Game& g);

// Counts a running move or turn change for as long as it lives.
class BusyScope {
 public:
  explicit BusyScope(Game& game) : game_(game) { ++game_.engine_.depth; }
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Game& game_;
};

}  // namespace ulmir
