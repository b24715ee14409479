// What must hold in a game at every moment, checked by the arena's soak runs, the monkey test and
// the whole-game tests. Each check returns an empty string when all holds, or names the first fault.
#pragma once

#include <string>

#include "core/game.h"
#include "core/game_state.h"

namespace ulmir {

// One game's engine nests at most three scopes: the start or the board press, the turn change,
// and a move inside it. More means a second engine runs inside the first.
inline constexpr int kMaxEngineDepth = 3;

// The board of a game: cell codes 0..5, no piece beyond the seat count, the blocked ring around
// the board intact, and every cell a knocked-out player left behind still blocked.
std::string BoardFault(const GameState& s);

// Right after a count: every playing slot's score is its number of pieces, and every knocked-out
// slot keeps the number of blocked cells it left.
std::string ScoreFault(const GameState& s);

// The whole state at any moment the user can act: the speed, the engine's depth, the seats and,
// once a board is read, BoardFault. While no engine runs, a running game waits for a human (or,
// `computer_held`, for a pause or an undo to let the computer on turn go on), with scores and
// markers that match the board.
std::string GameStateFault(const GameState& s, const EngineGuard& engine, bool computer_held = false);

// The same for a game as its engine knows it.
std::string GameFault(const Game& g);

}  // namespace ulmir
