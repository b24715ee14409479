// The searching player's own copy of a position: the playing area with a two-cell ring of blocked
// cells, piece counts and a hash key kept up to date move by move, so a move is made and taken back
// without copying the board.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/game_state.h"

namespace ulmir {

struct BoardMove {
  std::uint8_t sx = 0, sy = 0, tx = 0, ty = 0;
  bool jump = false;
  std::uint8_t seat = 0;  // who moves: a best-reply search lists several seats' moves together
  bool operator==(const BoardMove& o) const = default;
};

struct ScoredMove {
  BoardMove move;
  double score = 0;
};

struct BoardCell {
  std::uint8_t x = 0, y = 0;
};

// What Make changed, for Unmake.
struct MoveUndo {
  BoardMove move;
  std::array<int, 8> taken_cells{};
  std::array<std::uint8_t, 8> taken_codes{};
  int taken = 0;
  std::uint64_t key = 0;
  std::array<int, kSeats> pieces{};
  int seat = 0;
  unsigned out = 0;
  std::size_t changed = 0;
};

class SearchBoard {
 public:
  // Copies the board of `s` with slot current_player on turn. Seats below player_count whose kind
  // is not kNobody play; `s` must outlive the board (its reach tables are read, never copied).
  explicit SearchBoard(const GameState& s);

  int width() const { return width_; }
  int height() const { return height_; }
  int seat() const { return seat_; }
  std::uint64_t key() const { return key_; }
  int pieces(int seat) const { return pieces_[seat]; }
  int empty_cells() const { return empty_; }
  // Seats still in the game: playing and not found without a move in this line.
  bool InGame(int seat) const { return ((playing_ & ~out_) >> seat) & 1u; }
  int SeatsInGame() const;
  std::uint8_t At(int x, int y) const { return cells_[Index(x, y)]; }

  // The moves of the seat on turn; a step to a cell reached by several pieces leads to the same
  // position, so it is listed once (from the first such piece in column order).
  void Moves(std::vector<BoardMove>& out) const;
  // The move the one-move-ahead computer kinds choose for the seat on turn, scored as they score
  // it with `weights` (what each seat's pieces are worth to it) at `strength` 1..3: every move of
  // the best score, between which they draw, in column order. Empty when the seat has no move.
  // Looks at the whole board: the search asks PredictedMoves, which looks near the changes only.
  void Predicted(const std::array<double, kSeats>& weights, int strength, std::vector<BoardMove>& out) const;
  // Appends every move of every piece of `seat`, scored as those kinds score it, in column order.
  void ScoreAllMoves(int seat, const std::array<double, kSeats>& weights, int strength,
                     std::vector<ScoredMove>& out) const;
  // Appends every move of the piece on (x, y) with the score those kinds give it; the score reads
  // no cell further than three from the piece.
  void ScoreMovesFrom(int x, int y, const std::array<double, kSeats>& weights, int strength,
                      std::vector<ScoredMove>& out) const;
  // The cells Make changed since the board was copied, oldest first; a cell changed twice is
  // listed twice.
  const std::vector<BoardCell>& changed() const { return changed_; }
  // Pieces of other seats the move would take.
  int Takes(const BoardMove& m) const;
  // Pieces of m.seat next to the cell a jump leaves empty, when a piece of another seat in the game
  // can land there and take them; 0 for a step.
  int LeftOpenByJump(const BoardMove& m) const;
  // Makes the move of m.seat, whoever is on turn, and passes the turn on from m.seat.
  void Make(const BoardMove& m, MoveUndo& undo);
  void Unmake(const MoveUndo& undo);
  // The seat on turn has no move: it is out of this line of play and the turn passes on.
  void KnockOut(MoveUndo& undo);
  void UndoKnockOut(const MoveUndo& undo);
  // For a search that does not follow the order round the table: puts `seat` on turn, or takes
  // it out of this line; UndoKnockOut with an undo filled by SaveTurn puts both back.
  void SaveTurn(MoveUndo& undo) const;
  void SetSeat(int seat);
  void MarkOut(int seat);

 private:
  static constexpr int kRing = 2;
  int Index(int x, int y) const { return (y + kRing) * stride_ + x + kRing; }
  void SetCell(int x, int y, std::uint8_t code);
  double LeavePenalty(int x, int y, std::uint8_t own) const;
  void PassTurn();

  const GameState& s_;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  int player_count_ = 0;
  std::vector<std::uint8_t> cells_;
  std::array<int, kSeats> pieces_{};
  int empty_ = 0;
  int seat_ = 0;
  unsigned playing_ = 0;
  unsigned out_ = 0;
  std::uint64_t key_ = 0;
  std::vector<BoardCell> changed_;
  // Marks targets already listed by Moves; a stamp per call avoids clearing it.
  mutable std::vector<std::uint32_t> listed_;
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace ulmir
