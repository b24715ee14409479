// What must hold whenever the user can act: the game state is sound, at most one turn engine
// runs, and the windows on screen make sense together. Each check names the first fault it finds.
#pragma once

#include <string>

#include "core/game.h"
#include "core/game_state.h"

namespace ulmir::monkey {

// One game's engine nests at most three scopes: the start or the board press, the turn change,
// and a move inside it. More means a second engine runs inside the first.
inline constexpr int kMaxEngineDepth = 3;

// Empty when the state is sound. Beyond the grids and seats it checks, while no engine runs, that
// a running game waits for a human, with scores and markers that match the board.
std::string GameStateFault(const GameState& s, const EngineGuard& engine);

// Which windows are on screen (a minimised window counts as shown: it waits in the task bar).
struct WindowsSeen {
  bool setup = false;
  bool game = false;
  bool splash = false;
  bool editor = false;
  bool chooser = false;  // the figure chooser or a message box of the setup window
  bool start_pending = false;  // a game start waits for a closed game's engine to unwind
  bool editor_opening = false;  // the editor is being built behind the loading window
  int engine_depth = 0;
};

// Empty when the combination is one the program can be in.
std::string WindowsFault(const WindowsSeen& w);

}  // namespace ulmir::monkey
