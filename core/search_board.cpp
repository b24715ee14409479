/*
 * Keeps a copy of the board for the search: cells framed by a ring of walls, piece counts per
 * seat, the count of empty cells, the seat on turn, a bit mask of knocked-out seats, and a hash
 * key updated by XOR with every change. Make and Unmake play and take back a move, including its
 * captures. KnockOut, SaveTurn, SetSeat and MarkOut change whose turn it is, and UndoKnockOut
 * takes any of them back from the same MoveUndo. Moves lists the legal moves of the seat on turn.
 * ScoreMovesFrom and Predicted score moves the way the one-move-ahead kinds do. In a reach table,
 * 2 marks a step, 1 a jump and 0 a cell out of reach.
 */
#include "core/search_board.h"

#include <algorithm>

namespace ulmir {
namespace {

// Fixed pseudo-random keys: a mix of the number, so no table is needed and every run agrees.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
// Times 8 plus the code gives each pair of cell and code its own input, as long as codes stay
// below 8.
std::uint64_t CellKey(int index, std::uint8_t code) { return Mix(static_cast<std::uint64_t>(index) * 8 + code); }
std::uint64_t SeatKey(int seat) { return Mix(0x5ea7000000ULL + static_cast<std::uint64_t>(seat)); }
std::uint64_t OutKey(int seat) { return Mix(0x0a7000000ULL + static_cast<std::uint64_t>(seat)); }

bool IsPiece(std::uint8_t c) { return c != kEmpty && c != kBlocked; }

// The moves of the best score of `scored`, in the order given.
void BestScored(const std::vector<ScoredMove>& scored, std::vector<BoardMove>& out) {
  // Scores are sums of a few fixed weights: two that differ, differ by far more than this.
  constexpr double kSame = 1e-6;
  // Starts below any score; an empty list leaves `out` empty.
  double best = -10000;
  for (const ScoredMove& m : scored) best = std::max(best, m.score);
  out.clear();
  for (const ScoredMove& m : scored) {
    if (m.score >= best - kSame) out.push_back(m.move);
  }
}

}  // namespace

SearchBoard::SearchBoard(const GameState& s)
    : s_(s),
      width_(s.board_width),
      height_(s.board_height),
      stride_(s.board_width + 2 * kRing),
      player_count_(s.player_count),
      cells_(static_cast<std::size_t>((s.board_width + 2 * kRing) * (s.board_height + 2 * kRing)), kBlocked),
      seat_(s.current_player),
      listed_(cells_.size(), 0) {
  // Bit p is set for each seat that has a kind other than kNobody.
  for (int p = 0; p < player_count_ && p < kSeats; ++p) {
    if (s.players[p].kind != kNobody) playing_ |= 1u << p;
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t c = s.board(x, y);
      // Only the codes of seats in the game count as pieces; anything else stays a wall.
      const bool piece = c >= 1 && c <= kSeats && ((playing_ >> (c - 1)) & 1u);
      // Empty stays empty; codes of seats out of the game, and any other code, become kBlocked.
      const std::uint8_t code = c == kEmpty ? kEmpty : piece ? c : kBlocked;
      cells_[Index(x, y)] = code;
      // Only cells of the board proper are counted; the ring starts blocked.
      if (code == kEmpty) ++empty_;
      if (IsPiece(code)) {
        ++pieces_[code - 1];
        key_ ^= CellKey(Index(x, y), code);
      }
    }
  }
  // The seat on turn is part of the key, so one position with different movers is stored apart.
  key_ ^= SeatKey(seat_);
}

int SearchBoard::SeatsInGame() const {
  int n = 0;
  for (int p = 0; p < kSeats; ++p) n += InGame(p);
  return n;
}

void SearchBoard::Moves(std::vector<BoardMove>& out) const {
  out.clear();
  // A stamp per call replaces clearing `listed_` every time; only when the counter wraps to 0 is
  // the array cleared once.
  if (++stamp_ == 0) {
    std::fill(listed_.begin(), listed_.end(), 0);
    stamp_ = 1;
  }
  const std::uint8_t own = static_cast<std::uint8_t>(seat_ + 1);
  // Columns outer, rows inner: this is the column order in which moves are listed.
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) {
      if (cells_[Index(x, y)] != own) continue;
      const ReachTable& r = s_.reach(x, y);
      for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
          const int reach = r[ReachIndex(dx, dy)];
          if (reach == 0) continue;
          const int t = Index(x + dx, y + dy);
          // Targets past the edge land in the blocked ring and fail this test.
          if (cells_[t] != kEmpty) continue;
          // Steps from different pieces to one cell lead to the same position, so only the first
          // is listed. Jumps are listed for each source.
          if (reach == 2) {
            if (listed_[t] == stamp_) continue;
            listed_[t] = stamp_;
          }
          out.push_back(BoardMove{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                  static_cast<std::uint8_t>(x + dx), static_cast<std::uint8_t>(y + dy), reach == 1,
                                  static_cast<std::uint8_t>(seat_)});
        }
      }
    }
  }
}

// As the older kinds weigh leaving a cell by a jump: own step neighbours and nearby enemies exposed.
double SearchBoard::LeavePenalty(int x, int y, std::uint8_t own) const {
  // Example: one own piece a step away and one enemy a jump away give −0.5 − 0.5 = −1.0.
  const ReachTable& r = s_.reach(x, y);
  double penalty = 0;
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const std::uint8_t u = cells_[Index(x + dx, y + dy)];
      if (!IsPiece(u)) continue;
      const int reach = r[ReachIndex(dx, dy)];
      if (reach == 2) penalty -= u == own ? 0.5 : 0.25;
      if (reach == 1 && u != own) penalty -= 0.5;
    }
  }
  return penalty;
}

void SearchBoard::ScoreMovesFrom(int x, int y, const std::array<double, kSeats>& weights, int strength,
                                 std::vector<ScoredMove>& out) const {
  const std::uint8_t own = cells_[Index(x, y)];
  const ReachTable& r = s_.reach(x, y);
  bool left = false;
  double leave = 0;
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const int reach = r[ReachIndex(dx, dy)];
      if (reach == 0 || cells_[Index(x + dx, y + dy)] != kEmpty) continue;
      // A step starts at 1 and a jump at 0.
      double score = reach - 1;
      // Only jumps at strength 2 or more pay for the cell they leave. The penalty is worked out
      // once per source cell and then reused through `left`.
      if (reach == 1 && strength >= 2) {
        if (!left) leave = LeavePenalty(x, y, own);
        left = true;
        score += leave;
      }
      const ReachTable& t = s_.reach(x + dx, y + dy);
      for (int ax = -1; ax <= 1; ++ax) {
        for (int ay = -1; ay <= 1; ++ay) {
          // Pieces a step away from the target are the ones taken. Each enemy adds its seat's
          // weight; an own piece adds 0.125, at strength 2 only. Example: a step beside two
          // enemies of weight 1 scores 1 + 1 + 1 = 3.
          if (t[ReachIndex(ax, ay)] != 2) continue;
          const std::uint8_t v = cells_[Index(x + dx + ax, y + dy + ay)];
          if (!IsPiece(v)) continue;
          if (v == own) {
            if (strength == 2) score += 0.125;
          } else {
            score += weights[v - 1];
          }
        }
      }
      out.push_back(
          {BoardMove{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x + dx),
                     static_cast<std::uint8_t>(y + dy), reach == 1, static_cast<std::uint8_t>(own - 1)},
           score});
    }
  }
}

void SearchBoard::ScoreAllMoves(int seat, const std::array<double, kSeats>& weights, int strength,
                                std::vector<ScoredMove>& out) const {
  const std::uint8_t own = static_cast<std::uint8_t>(seat + 1);
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) {
      if (cells_[Index(x, y)] == own) ScoreMovesFrom(x, y, weights, strength, out);
    }
  }
}

void SearchBoard::Predicted(const std::array<double, kSeats>& weights, int strength,
                            std::vector<BoardMove>& out) const {
  std::vector<ScoredMove> scored;
  ScoreAllMoves(seat_, weights, strength, scored);
  BestScored(scored, out);
}

// Counts the enemy pieces a step away from the target, which is what Make converts.
int SearchBoard::Takes(const BoardMove& m) const {
  const ReachTable& t = s_.reach(m.tx, m.ty);
  const std::uint8_t own = static_cast<std::uint8_t>(m.seat + 1);
  int n = 0;
  for (int ax = -1; ax <= 1; ++ax) {
    for (int ay = -1; ay <= 1; ++ay) {
      if (t[ReachIndex(ax, ay)] != 2) continue;
      const std::uint8_t v = cells_[Index(m.tx + ax, m.ty + ay)];
      n += IsPiece(v) && v != own;
    }
  }
  return n;
}

// Counts the mover's pieces a step away from the cell a jump leaves, but only when some enemy
// still in the game can reach that cell. Reach is read from the enemy's cell toward the source
// with the offset reversed.
int SearchBoard::LeftOpenByJump(const BoardMove& m) const {
  if (!m.jump) return 0;
  const std::uint8_t own = static_cast<std::uint8_t>(m.seat + 1);
  bool reached = false;
  for (int dx = -2; dx <= 2 && !reached; ++dx) {
    for (int dy = -2; dy <= 2 && !reached; ++dy) {
      const std::uint8_t v = cells_[Index(m.sx + dx, m.sy + dy)];
      reached = IsPiece(v) && v != own && InGame(v - 1) && s_.reach(m.sx + dx, m.sy + dy)[ReachIndex(-dx, -dy)] > 0;
    }
  }
  if (!reached) return 0;
  const ReachTable& t = s_.reach(m.sx, m.sy);
  int n = 0;
  for (int ax = -1; ax <= 1; ++ax) {
    for (int ay = -1; ay <= 1; ++ay) {
      if ((ax != 0 || ay != 0) && t[ReachIndex(ax, ay)] == 2) n += cells_[Index(m.sx + ax, m.sy + ay)] == own;
    }
  }
  return n;
}

// Records the cell in `changed_` and keeps the counts and the key in step. Any old code that is
// not a piece counts as empty, so callers only write over empty cells or pieces.
void SearchBoard::SetCell(int x, int y, std::uint8_t code) {
  changed_.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
  const int index = Index(x, y);
  const std::uint8_t old = cells_[index];
  if (IsPiece(old)) {
    --pieces_[old - 1];
    key_ ^= CellKey(index, old);
  } else {
    --empty_;
  }
  if (IsPiece(code)) {
    ++pieces_[code - 1];
    key_ ^= CellKey(index, code);
  } else {
    ++empty_;
  }
  cells_[index] = code;
}

void SearchBoard::PassTurn() {
  key_ ^= SeatKey(seat_);
  // Like the turn engine: the next seat round the table that still plays.
  for (int i = 0; i < player_count_; ++i) {
    seat_ = (seat_ + 1) % player_count_;
    if (InGame(seat_)) break;
  }
  key_ ^= SeatKey(seat_);
}

void SearchBoard::Make(const BoardMove& m, MoveUndo& undo) {
  // The snapshot is taken before anything changes; Unmake restores counts, key, seat and
  // knock-outs from it in one go.
  undo.move = m;
  undo.key = key_;
  undo.pieces = pieces_;
  undo.seat = seat_;
  undo.out = out_;
  undo.taken = 0;
  undo.changed = changed_.size();
  // A move may be made for a seat other than the one on turn, as in a best-reply search. The turn
  // is switched first so `own` is the mover's code.
  if (m.seat != seat_) SetSeat(m.seat);
  const std::uint8_t own = static_cast<std::uint8_t>(seat_ + 1);
  SetCell(m.tx, m.ty, own);
  if (m.jump) SetCell(m.sx, m.sy, kEmpty);
  const ReachTable& t = s_.reach(m.tx, m.ty);
  for (int ax = -1; ax <= 1; ++ax) {
    for (int ay = -1; ay <= 1; ++ay) {
      if (t[ReachIndex(ax, ay)] != 2) continue;
      const int i = Index(m.tx + ax, m.ty + ay);
      const std::uint8_t v = cells_[i];
      if (!IsPiece(v) || v == own) continue;
      // Cell and old code are kept so Unmake gives each taken piece back to its own seat.
      undo.taken_cells[undo.taken] = i;
      undo.taken_codes[undo.taken] = v;
      ++undo.taken;
      SetCell(m.tx + ax, m.ty + ay, own);
    }
  }
  PassTurn();
}

void SearchBoard::Unmake(const MoveUndo& undo) {
  const std::uint8_t own = static_cast<std::uint8_t>(undo.move.seat + 1);
  // Cells are written directly rather than through SetCell, since counts and key come back from
  // the snapshot. `empty_` is worked out again: a step used up one empty cell, while a jump
  // emptied one and filled another.
  for (int k = 0; k < undo.taken; ++k) cells_[undo.taken_cells[k]] = undo.taken_codes[k];
  if (undo.move.jump) cells_[Index(undo.move.sx, undo.move.sy)] = own;
  cells_[Index(undo.move.tx, undo.move.ty)] = kEmpty;
  empty_ += undo.move.jump ? 0 : 1;
  pieces_ = undo.pieces;
  key_ = undo.key;
  seat_ = undo.seat;
  out_ = undo.out;
  // Drops the cells this move recorded.
  changed_.resize(undo.changed);
}

// No cell changes, so only key, seat and knock-outs are saved; UndoKnockOut needs nothing more.
void SearchBoard::KnockOut(MoveUndo& undo) {
  undo.key = key_;
  undo.seat = seat_;
  undo.out = out_;
  out_ |= 1u << seat_;
  key_ ^= OutKey(seat_);
  PassTurn();
}

void SearchBoard::UndoKnockOut(const MoveUndo& undo) {
  key_ = undo.key;
  seat_ = undo.seat;
  out_ = undo.out;
}

void SearchBoard::SaveTurn(MoveUndo& undo) const {
  undo.key = key_;
  undo.seat = seat_;
  undo.out = out_;
}

void SearchBoard::SetSeat(int seat) {
  key_ ^= SeatKey(seat_) ^ SeatKey(seat);
  seat_ = seat;
}

// Returns early for a seat already out, so its knock-out key is never XORed in twice.
void SearchBoard::MarkOut(int seat) {
  if ((out_ >> seat) & 1u) return;
  out_ |= 1u << seat;
  key_ ^= OutKey(seat);
}

}  // namespace ulmir
