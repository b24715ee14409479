/*
 * Checks a game's state for consistency and returns an empty string when everything holds, or the
 * text of the first fault found. GameStateFault works in layers: speed, engine depth and seats
 * first; board size and BoardFault only once a board exists; then the seat on turn. RestFault runs
 * only when no engine scope is open, so a move caught halfway never counts as a fault. ScoreFault
 * stands apart and is meant for the moment right after a count. GameFault passes a Game's state
 * and engine through the same checks.
 */
#include "core/invariants.h"

#include <array>
#include <sstream>

namespace ulmir {
namespace {

std::string At(const char* what, int x, int y, int value) {
  std::ostringstream out;
  out << what << " at (" << x << ", " << y << ") is " << value;
  return out.str();
}

// All kSeats seats are checked, not just the first player_count. Later checks depend on each code
// being the seat index plus one to map a code back to its seat.
std::string SeatFault(const GameState& s) {
  for (int p = 0; p < kSeats; ++p) {
    const Player& r = s.players[p];
    if (r.code != p + 1) return "seat " + std::to_string(p) + " has code " + std::to_string(r.code);
    if (r.kind < kNobody || r.kind > kRemoteHuman)
      return "seat " + std::to_string(p) + " has kind " + std::to_string(r.kind);
    if (r.score < 0) return "seat " + std::to_string(p) + " has score " + std::to_string(r.score);
  }
  return {};
}

// A running game with no engine on the stack: a human is on turn, or a computer held by a pause or
// an undo, and nothing is half done.
std::string RestFault(const GameState& s, bool computer_held) {
  // Only a human or remote human may hold the turn while the game rests, unless a pause or an undo
  // is holding the computer.
  const Player& on = s.players[s.current_player];
  if (on.kind != kHuman && on.kind != kRemoteHuman && !computer_held)
    return "the game waits with seat " + std::to_string(s.current_player) + " of kind " + std::to_string(on.kind) +
           " on turn";
  // The counts are indexed by cell code. GameStateFault reaches this only after BoardFault has
  // rejected any code above kBlocked, so every index fits.
  std::array<int, kBlocked + 1> counts{};
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) ++counts[s.board(x, y)];
  }
  for (int p = 0; p < s.player_count; ++p) {
    // Knocked-out seats are skipped because their score counts the cells they left behind, which
    // ScoreFault checks instead.
    if (s.players[p].kind != kNobody && s.players[p].score != counts[s.players[p].code]) {
      return "seat " + std::to_string(p) + " scores " + std::to_string(s.players[p].score) + " with " +
             std::to_string(counts[s.players[p].code]) + " pieces";
    }
  }
  // The selected cell must hold a piece of the seat on turn.
  if (s.has_selection && s.board(s.selected_x, s.selected_y) != on.code)
    return At("the selected cell", s.selected_x, s.selected_y, s.board(s.selected_x, s.selected_y));
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) {
      // Any nonzero marker needs a selection and an empty cell under it.
      if (s.targets(x, y) == 0) continue;
      if (!s.has_selection) return At("a marker without a selection", x, y, s.targets(x, y));
      if (s.board(x, y) != kEmpty) return At("a marker over a taken cell", x, y, s.board(x, y));
    }
  }
  return {};
}

}  // namespace

std::string BoardFault(const GameState& s) {
  // The ring is two cells wide on every side. For a width of 7, x runs from -2 to 8, and only 0..6
  // are board cells.
  for (int x = -2; x <= s.board_width + 1; ++x) {
    for (int y = -2; y <= s.board_height + 1; ++y) {
      const int c = s.board(x, y);
      const bool ring = x < 0 || y < 0 || x >= s.board_width || y >= s.board_height;
      const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
      if (c > kBlocked) return "cell code " + std::to_string(c) + at;
      if (ring) {
        if (c != kBlocked) return "the ring is open" + at;
        continue;
      }
      // Pieces may carry only the codes 1..player_count.
      if (c != kEmpty && c != kBlocked && c > s.player_count) return "a piece beyond the seat count" + at;
      const int out = s.knocked_out_cells(x, y);
      if (out == 0) continue;
      if (out > kSeats) return "knocked-out code " + std::to_string(out) + at;
      if (c != kBlocked) return "a knocked-out piece moved" + at;
      // The piece code is the seat index plus one, which SeatFault has already checked.
      if (s.players[out - 1].kind != kNobody) return "a knocked-out piece of a seat still playing" + at;
    }
  }
  return {};
}

std::string ScoreFault(const GameState& s) {
  for (int i = 0; i < s.player_count; ++i) {
    int on_board = 0;
    int left = 0;
    for (int x = 0; x < s.board_width; ++x) {
      for (int y = 0; y < s.board_height; ++y) {
        on_board += s.board(x, y) == s.players[i].code;
        left += s.knocked_out_cells(x, y) == s.players[i].code;
      }
    }
    const bool out = s.players[i].kind == kNobody;
    if (out && on_board > 0) return "knocked-out slot " + std::to_string(i) + " still has pieces";
    // A seat knocked out that left 3 blocked cells must still score 3.
    const int expected = out ? left : on_board;
    if (s.players[i].score != expected) {
      return "slot " + std::to_string(i) + " scores " + std::to_string(s.players[i].score) + " but has " +
             std::to_string(expected) + (out ? " blocked cells" : " pieces");
    }
  }
  return {};
}

std::string GameStateFault(const GameState& s, const EngineGuard& engine, bool computer_held) {
  if (!IsOnSpeedScale(s.speed)) return "speed " + std::to_string(s.speed) + " is off the scale";
  // A depth beyond kMaxEngineDepth means scopes are nested deeper than one engine allows.
  if (engine.depth < 0 || engine.depth > kMaxEngineDepth) {
    return "engine depth " + std::to_string(engine.depth) + ": a second turn engine runs inside the first";
  }
  if (std::string f = SeatFault(s); !f.empty()) return f;
  // No board yet: before the first game, and inside its start until the board is read.
  if (engine.generation == 0 || (s.player_count == 0 && s.board_width == 0)) return {};
  if (s.player_count < 2 || s.player_count > kSeats) return "player_count " + std::to_string(s.player_count);
  if (s.board_width < 1 || s.board_width > kMaxBoardSide || s.board_height < 1 || s.board_height > kMaxBoardSide) {
    return "board size " + std::to_string(s.board_width) + " x " + std::to_string(s.board_height);
  }
  if (std::string f = BoardFault(s); !f.empty()) return f;
  // A finished game has no seat on turn to check.
  if (s.game_over) return {};
  if (s.current_player >= s.player_count)
    return "current_player " + std::to_string(s.current_player) + " of " + std::to_string(s.player_count);
  if (s.players[s.current_player].kind == kNobody)
    return "seat " + std::to_string(s.current_player) + " is on turn but out";
  // RestFault runs only when no engine scope is open.
  return engine.depth == 0 ? RestFault(s, computer_held) : std::string();
}

std::string GameFault(const Game& g) {
  // Stopping between moves, or following the host, lets a computer seat wait on turn.
  return GameStateFault(g.state(), g.engine(), g.StopsBetweenMoves() || g.follows_host());
}

}  // namespace ulmir
