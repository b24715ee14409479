// The procedures of the game: selection, moves, the turn engine, the computer player, game start
// and close. They change the state step by step and ask `v` for everything a window does.
#pragma once

#include <string>

#include "core/game_state.h"
#include "core/game_view.h"

namespace ulmir {

// Repaints cell (x, y) from Board; nothing while GameOff is set.
void DRWP(GameState& s, GameView& v, int x, int y);

void MakeSelect(GameState& s, GameView& v, int x, int y);
void Unselect(GameState& s, GameView& v);

void MakeTurn(GameState& s, GameView& v, int x, int y);
void DRWAnim(GameState& s, GameView& v, int x, int y, int pr, int po, int p);

void ZjistiScore(GameState& s, GameView& v);
void ChangePlr(GameState& s, GameView& v);

void ThinkPCIQ(GameState& s, GameView& v, int intelekt);

// Starts a game from the setup's choices. Returns an empty string, or the message of a board file
// that cannot be played; then nothing has changed.
std::string DRWField(GameState& s, GameView& v, const SetupChoices& setup);

// A press on the board surface at (X, Y) pixels.
void Hra_MouseDown(GameState& s, GameView& v, double X, double Y);

// The game window's close button: stops the game and brings back the setup window.
void ZavriMain(GameState& s, GameView& v);

// Counts a running move or turn change; presses on the board wait until none runs.
class EngineScope {
 public:
  explicit EngineScope(GameState& s) : s_(s) { ++s_.EngineDepth; }
  ~EngineScope() { --s_.EngineDepth; }
  EngineScope(const EngineScope&) = delete;
  EngineScope& operator=(const EngineScope&) = delete;

 private:
  GameState& s_;
};

}  // namespace ulmir
