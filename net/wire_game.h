// The game as the host sends it in Start and Snapshot: a saved game's text, so a client builds the
// game through the same reader and Resume as a game from disk. A saved game knows no seat played
// from another computer, so on the wire every human is kHuman, and each client makes the others'
// humans remote again, keeping its own.
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/saved_game.h"

namespace ulmir::net {

// The host's side: `game` (Game::Save) without its undo history, which a client cannot use and
// which would outgrow a message in a long game, and without the host's path of the board file.
std::string WireGameText(SavedGame game);

// A client's side: the game in `text`, with `own_seat` its human's and every other human remote.
// The fault is the saved game reader's (Czech).
Result<SavedGame> ReadWireGame(std::string_view text, int own_seat);

}  // namespace ulmir::net
