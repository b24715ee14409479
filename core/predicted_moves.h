// The moves a one-move-ahead seat would choose, worked out again in every position of a search
// without looking at the whole board: a move scores as it did when the search began unless a cell
// within three of its piece has changed since, so only the pieces near the search's own moves are
// scored again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/game_state.h"
#include "core/search_board.h"

namespace ulmir {

class PredictedMoves {
 public:
  // Scores the moves of every seat with strength[seat] 1..3 on `board`, which Make has not
  // changed yet; weights[seat] is what that seat's captures are worth to it.
  PredictedMoves(const SearchBoard& board, const std::array<int, kSeats>& strength,
                 const std::array<std::array<double, kSeats>, kSeats>& weights);

  // What SearchBoard::Predicted gives for the seat on turn of `board`, which must be the board
  // given above with moves made since, cut to the first `limit` moves. Returns the work done, in
  // pieces scored.
  int Find(const SearchBoard& board, std::vector<BoardMove>& out,
           std::size_t limit = std::numeric_limits<std::size_t>::max());

 private:
  std::size_t At(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_;
  int height_;
  std::array<int, kSeats> strength_;
  std::array<std::array<double, kSeats>, kSeats> weights_;
  // Every move of each seat when the search began, the best first, in column order among equals.
  std::array<std::vector<ScoredMove>, kSeats> first_;
  // Stamped per Find: cells within three of a change, and changed cells already looked round.
  std::vector<std::uint32_t> near_change_;
  std::vector<std::uint32_t> looked_round_;
  std::uint32_t stamp_ = 0;
  std::vector<ScoredMove> scored_;
};

}  // namespace ulmir
