// A game in progress as a text file a player can read: UTF-8, a version line first, then one
// "key value" a line. It holds everything to go on exactly where the game was left: the board, the
// seats, the position with its random generator, the speed and the undo history.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/history.h"
#include "core/result.h"

namespace ulmir {

inline constexpr int kSavedGameVersion = 1;

struct SavedGame {
  // What the setup chose: the board file (for "Hrát znovu"), the seats' kinds, names and figures,
  // the game type.
  SetupChoices setup;
  std::string title;
  int width = 0;
  int height = 0;
  int player_count = 0;
  int speed = kStartingSpeed;
  Position now;  // the game as it stands
  std::vector<Position> history;
  std::size_t history_current = 0;
  bool history_at_recorded = false;
};

std::string FormatSavedGame(const SavedGame& game);

// Seats played from another computer (kind 7) become humans at this one: a saved game goes on at
// one computer, and its reader takes no remote seat.
void MakeRemoteSeatsLocal(SavedGame& game);

// The saved game in `text`, or the fault that makes it unreadable (in Czech, for the player): a
// line that is not "key value", a key out of place or missing, a number out of range.
Result<SavedGame> ParseSavedGame(std::string_view text);

}  // namespace ulmir
