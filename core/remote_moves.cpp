// Moves that come over the network: a remote player's on the host, every move on a client.
#include <cstdlib>

#include "core/computer.h"
#include "core/game.h"
#include "core/procedures.h"

namespace ulmir {

bool Game::TakesMoves() const { return !busy() && !paused_ && !closed_ && !state_->game_over; }

// Checks run in this order and the first failure's message is returned; an empty string means the
// move was played. A client following a host plays any seat's move, and a host plays only remote
// seats. The target must lie within two cells in each direction, have a nonzero reach and be
// empty.
std::string Game::PlayMove(int seat, int from_x, int from_y, int to_x, int to_y) {
  GameState& s = *state_;
  if (!TakesMoves()) return "the game takes no move now";
  const auto cell = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
  if (seat != s.current_player) return "seat " + std::to_string(seat) + " is not on turn";
  if (!follows_host_ && s.players[seat].kind != kRemoteHuman) {
    return "seat " + std::to_string(seat) + " is not played from another computer";
  }
  const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < s.board_width && y < s.board_height; };
  if (!inside(from_x, from_y) || !inside(to_x, to_y)) return "a move off the board";
  if (s.board(from_x, from_y) != s.players[seat].code) {
    return "no piece of seat " + std::to_string(seat) + " on " + cell(from_x, from_y);
  }
  const int dx = to_x - from_x;
  const int dy = to_y - from_y;
  // The bounds on dx and dy come before ReachOf, so it is asked only for offsets in -2..2.
  if (std::abs(dx) > 2 || std::abs(dy) > 2 || s.ReachOf(from_x, from_y, dx, dy) == 0) {
    return cell(to_x, to_y) + " is out of reach of " + cell(from_x, from_y);
  }
  if (s.board(to_x, to_y) != kEmpty) return cell(to_x, to_y) + " is not empty";
  move_sent_ = false;
  // Counts the move as running through selection, move and turn change, until this function
  // returns.
  BusyScope busy(*this);
  SelectPiece(*this, from_x, from_y);
  MakeMove(*this, to_x, to_y);
  PassTurn(*this);
  return {};
}

// Only a remote seat can be handed over, and only to a kind that StrengthOf rates above zero. If
// that seat is on turn, its cursor is updated and the computer plays at once.
std::string Game::HandSeatToComputer(int seat, int kind) {
  GameState& s = *state_;
  if (seat < 0 || seat >= s.player_count || s.players[seat].kind != kRemoteHuman) {
    return "seat " + std::to_string(seat) + " is not played from another computer";
  }
  if (StrengthOf(kind) == 0) return "kind " + std::to_string(kind) + " is not a computer";
  s.players[seat].kind = kind;
  if (seat == s.current_player) view_->SetBoardCursor(s.figures[seat], true);
  view_->RefreshPlayerList();
  PlayOnIfComputerOnTurn();
  return {};
}

}  // namespace ulmir
