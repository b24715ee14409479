/*
 * Turns a game into the text sent to clients, dropping host-only data, and reads it back on a
 * client, making the other humans remote again.
 */
#include "net/wire_game.h"

namespace ulmir::net {

std::string WireGameText(SavedGame game) {
  game.setup.board_path.clear();
  game.history.clear();
  game.history_current = 0;
  game.history_at_recorded = false;
  MakeRemoteSeatsLocal(game);
  return FormatSavedGame(game);
}

Result<SavedGame> ReadWireGame(std::string_view text, int own_seat) {
  Result<SavedGame> game = ParseSavedGame(text);
  if (!game) return game;
  SavedGame& g = game.value();
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seat == own_seat) continue;
    // Both setup.kinds and now.kinds change, so the starting line-up and the current one agree;
    // own_seat stays kHuman.
    if (g.setup.kinds[seat] == kHuman) g.setup.kinds[seat] = kRemoteHuman;
    if (g.now.kinds[seat] == kHuman) g.now.kinds[seat] = kRemoteHuman;
  }
  return game;
}

}  // namespace ulmir::net
