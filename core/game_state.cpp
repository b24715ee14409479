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

void FormLoad(GameState& s) {
  if (s.GameOff) return;
  for (int i = 0; i < kSeats; ++i) s.Plr[i].Code = static_cast<std::uint8_t>(i + 1);
  s.Speed = 49;
  s.MarginX = 0.2;
  s.MarginY = 0.2;
}

void MakeCells(GameState& s, GameType type) {
  for (int x = ShapeGrid::kLo; x <= ShapeGrid::kHi; ++x) {
    for (int y = ShapeGrid::kLo; y <= ShapeGrid::kHi; ++y) {
      // (x + y) % 2 is -1 for odd negative sums, so test against 0.
      const bool full = type == GameType::Dessavar || (x + y) % 2 == 0;
      s.CellShape(x, y) = full ? 1 : 0;
      s.Reach(x, y) = full ? kReachFull : kReachSquare;
    }
  }
}

void PlaceBoard(GameState& s, const BoardData& board) {
  s.PlrCount = board.PlrCount;
  s.BoardW = static_cast<std::uint8_t>(board.Width);
  s.BoardH = static_cast<std::uint8_t>(board.Height);
  for (int y = 0; y < board.Height; ++y) {
    for (int x = 0; x < board.Width; ++x) s.Board(x, y) = board.At(x, y);
  }
}

void SetRing(GameState& s) {
  const int w = s.BoardW;
  const int h = s.BoardH;
  for (int i = -2; i <= w + 1; ++i) {
    s.Board(i, -1) = s.Board(i, h) = s.Board(i, -2) = s.Board(i, h + 1) = kBlocked;
  }
  for (int i = -2; i <= h + 1; ++i) {
    s.Board(-1, i) = s.Board(w, i) = s.Board(-2, i) = s.Board(w + 1, i) = kBlocked;
  }
}

}  // namespace ulmir
