/*
 * Builds a small two-player game in progress on a 3 x 2 board, with a human on seat 0 and a
 * computer on seat 1, and returns it as saved-game text.
 */
#include "tests/net/sample_saved_game.h"

#include <memory>

#include "core/saved_game.h"

namespace ulmir::net::testing {

std::string SampleSavedGameText() {
  SavedGame g;
  g.setup.board_path = "Boards/mala.ulm";
  g.setup.kinds = {kHuman, kGenius, kNobody, kNobody};
  g.setup.names = {"Žofie", "PC Génius", "", ""};
  g.title = "Malá deska";
  g.width = 3;
  g.height = 2;
  g.player_count = 2;
  Position p;
  // Six cells, one for each cell of the 3 x 2 board.
  p.cells = {1, 0, 0, 0, 5, 2};
  p.kinds = {kHuman, kGenius, kNobody, kNobody};
  p.scores = {1, 1, 0, 0};
  p.out_after_move = {-1, -1, -1, -1};
  p.waits_for_human = true;
  p.random = std::make_shared<const Random>(7);
  g.now = p;
  // The history holds only the current position, so it and `now` agree.
  g.history = {p};
  g.history_at_recorded = true;
  return FormatSavedGame(g);
}

}  // namespace ulmir::net::testing
