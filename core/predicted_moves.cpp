#include "core/predicted_moves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace ulmir {
namespace {

// Scores are sums of a few fixed weights, all multiples of 0.005, added in varying order: put on a
// grid of a millionth, equal scores are equal to the bit and sort in column order.
double OnGrid(double score) { return std::round(score * 1e6); }
// How far from its piece a move's score reads the board.
constexpr int kReadsWithin = 3;

auto ColumnOrder(const BoardMove& m) { return std::tie(m.sx, m.sy, m.tx, m.ty); }

}  // namespace

PredictedMoves::PredictedMoves(const SearchBoard& board, const std::array<int, kSeats>& strength,
                               const std::array<std::array<double, kSeats>, kSeats>& weights)
    : width_(board.width()),
      height_(board.height()),
      strength_(strength),
      weights_(weights),
      near_change_(static_cast<std::size_t>(width_ * height_), 0),
      looked_round_(near_change_.size(), 0) {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (strength_[seat] == 0 || !board.InGame(seat)) continue;
    std::vector<ScoredMove>& moves = first_[seat];
    board.ScoreAllMoves(seat, weights_[seat], strength_[seat], moves);
    for (ScoredMove& m : moves) m.score = OnGrid(m.score);
    std::stable_sort(moves.begin(), moves.end(),
                     [](const ScoredMove& a, const ScoredMove& b) { return a.score > b.score; });
  }
}

int PredictedMoves::Find(const SearchBoard& board, std::vector<BoardMove>& out, std::size_t limit) {
  const int seat = board.seat();
  const std::uint8_t own = static_cast<std::uint8_t>(seat + 1);
  if (++stamp_ == 0) {
    std::fill(near_change_.begin(), near_change_.end(), 0);
    std::fill(looked_round_.begin(), looked_round_.end(), 0);
    stamp_ = 1;
  }
  // The seat's pieces near a change are scored on the board as it is now.
  scored_.clear();
  int work = 0;
  for (const BoardCell& c : board.changed()) {
    if (looked_round_[At(c.x, c.y)] == stamp_) continue;
    looked_round_[At(c.x, c.y)] = stamp_;
    for (int x = std::max(0, c.x - kReadsWithin); x <= std::min(width_ - 1, c.x + kReadsWithin); ++x) {
      for (int y = std::max(0, c.y - kReadsWithin); y <= std::min(height_ - 1, c.y + kReadsWithin); ++y) {
        if (near_change_[At(x, y)] == stamp_) continue;
        near_change_[At(x, y)] = stamp_;
        if (board.At(x, y) != own) continue;
        board.ScoreMovesFrom(x, y, weights_[seat], strength_[seat], scored_);
        ++work;
      }
    }
  }
  // The others score as they did: the best of them is the first one not near a change.
  const std::vector<ScoredMove>& first = first_[seat];
  auto unchanged = [&](std::size_t from) {
    while (from < first.size() && near_change_[At(first[from].move.sx, first[from].move.sy)] == stamp_) ++from;
    return from;
  };
  const std::size_t top = unchanged(0);
  double best = top < first.size() ? first[top].score : -std::numeric_limits<double>::infinity();
  for (ScoredMove& m : scored_) {
    m.score = OnGrid(m.score);
    best = std::max(best, m.score);
  }
  out.clear();
  for (const ScoredMove& m : scored_) {
    if (m.score == best) out.push_back(m.move);
  }
  // Equal moves of the unchanged list come in column order: the first `limit` of them will do.
  std::size_t passed = top;
  std::size_t taken = 0;
  for (std::size_t i = top; i < first.size() && first[i].score == best && taken < limit; i = unchanged(i + 1)) {
    out.push_back(first[i].move);
    passed = i;
    ++taken;
  }
  std::sort(out.begin(), out.end(),
            [](const BoardMove& a, const BoardMove& b) { return ColumnOrder(a) < ColumnOrder(b); });
  if (out.size() > limit) out.resize(limit);
  // Passing over 64 listed moves costs about what scoring one piece's moves does.
  return work + static_cast<int>(passed / 64);
}

}  // namespace ulmir
