#include "core/game_state.h"

#include "core/board_file.h"

namespace ulmir {
namespace {

// Reach of an eight-sided (full) cell: 8 neighbours, and a jump to every cell two away.
constexpr ReachTable kReachFull = {
    1, 1, 1, 1, 1,  //
    1, 2, 2, 2, 1,  //
    1, 2, 0, 2, 1,  //
    1, 2, 2, 2, 1,  //
    1, 1, 1, 1, 1,  //
};

// Reach of a small square: 4 neighbours; jumps to its diagonals and the ring without its corners.
constexpr ReachTable kReachSquare = {
    0, 1, 1, 1, 0,  //
    1, 1, 2, 1, 1,  //
    1, 2, 0, 2, 1,  //
    1, 1, 2, 1, 1,  //
    0, 1, 1, 1, 0,  //
};

}  // namespace

const char* KindName(int kind) {
  switch (kind) {
    case kNobody:
      return "(nikdo)";
    case kBeginner:
      return "PC Začátečník";
    case kAdvanced:
      return "PC Pokročilý";
    case kProfessional:
      return "PC Profesionál";
    case kGenius:
      return "PC Génius";
    case kMaster:
      return "PC Mistr";
    default:
      return nullptr;
  }
}

void InitialiseState(GameState& s) {
  for (int i = 0; i < kSeats; ++i) s.players[i].code = static_cast<std::uint8_t>(i + 1);
  s.speed = kStartingSpeed;
  s.margin_x = kBoardMargin;
  s.margin_y = kBoardMargin;
}

void BuildCellTables(GameState& s, GameType type) {
  for (int x = ShapeGrid::kLo; x <= ShapeGrid::kHi; ++x) {
    for (int y = ShapeGrid::kLo; y <= ShapeGrid::kHi; ++y) {
      // (x + y) % 2 is -1 for odd negative sums, so test against 0.
      const bool full = type == GameType::Dessavar || (x + y) % 2 == 0;
      s.cell_shape(x, y) = full ? 1 : 0;
      s.reach(x, y) = full ? kReachFull : kReachSquare;
    }
  }
}

void PlaceBoard(GameState& s, const BoardData& board) {
  s.player_count = board.player_count;
  s.board_width = static_cast<std::uint8_t>(board.width);
  s.board_height = static_cast<std::uint8_t>(board.height);
  for (int y = 0; y < board.height; ++y) {
    for (int x = 0; x < board.width; ++x) s.board(x, y) = board.At(x, y);
  }
}

void PlaceBlockedRing(GameState& s) {
  const int w = s.board_width;
  const int h = s.board_height;
  for (int i = -2; i <= w + 1; ++i) {
    s.board(i, -1) = s.board(i, h) = s.board(i, -2) = s.board(i, h + 1) = kBlocked;
  }
  for (int i = -2; i <= h + 1; ++i) {
    s.board(-1, i) = s.board(w, i) = s.board(-2, i) = s.board(w + 1, i) = kBlocked;
  }
}

}  // namespace ulmir
