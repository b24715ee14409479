/*
 * Two checks over a GameState, each returning a message that names the first fault it finds, or an
 * empty string when all holds. CheckBoard walks the board together with a two-cell ring around it,
 * and CheckScores counts each slot's pieces and blocked cells and compares the count with the
 * slot's score.
 */
#include "tools/arena/invariants.h"

namespace ulmir {

std::string CheckBoard(const GameState& s) {
  // From -2 to width + 1 covers the board and two cells on every side; each of those ring cells
  // must read kBlocked.
  for (int x = -2; x <= s.board_width + 1; ++x) {
    for (int y = -2; y <= s.board_height + 1; ++y) {
      const int c = s.board(x, y);
      const bool ring = x < 0 || y < 0 || x >= s.board_width || y >= s.board_height;
      const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
      if (c > kBlocked) return "cell code " + std::to_string(c) + at;
      if (ring && c != kBlocked) return "the ring is open" + at;
      if (s.knocked_out_cells(x, y) != 0 && c != kBlocked) return "a knocked-out piece moved" + at;
    }
  }
  return {};
}

std::string CheckScores(const GameState& s) {
  for (int i = 0; i < s.player_count; ++i) {
    int on_board = 0;
    int left = 0;
    for (int x = 0; x < s.board_width; ++x) {
      for (int y = 0; y < s.board_height; ++y) {
        on_board += s.board(x, y) == s.players[i].code;
        left += s.knocked_out_cells(x, y) == s.players[i].code;
      }
    }
    // A slot of kind kNobody is knocked out: it must have no pieces left, and its score must equal
    // the cells still marked with its code, so 4 such cells require a score of 4.
    const bool out = s.players[i].kind == kNobody;
    if (out && on_board > 0) return "knocked-out slot " + std::to_string(i) + " still has pieces";
    const int expected = out ? left : on_board;
    if (s.players[i].score != expected) {
      return "slot " + std::to_string(i) + " scores " + std::to_string(s.players[i].score) + " but has " +
             std::to_string(expected) + (out ? " blocked cells" : " pieces");
    }
  }
  return {};
}

}  // namespace ulmir
