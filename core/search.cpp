#include "core/search.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/predicted_moves.h"
#include "core/search_board.h"
#include "core/transposition_table.h"

namespace ulmir {
namespace {

constexpr std::int32_t kWin = 1000000;
constexpr std::int32_t kInfinity = 2 * kWin;
// A forced result found this close to the top needs no deeper look.
constexpr std::int32_t kDecided = kWin - 1000;
constexpr int kMaxDepth = 64;
constexpr std::size_t kPicked = 3;
// Against seats whose moves are worked out, the mover tries only its most promising moves below the
// root: its own moves follow each other with no opponent's choice between them, so alpha-beta cuts
// nothing there, and on a large board a full second move would cost the whole budget. Measured
// against three "PC Génius" (40 games a board): from 65 % to 85 % on "Ostrovy", from 8 % to 58 % on
// the 48 x 48 board, no change beyond chance on the smaller ones.
constexpr std::size_t kMoverWidth = 16;
// A one-move-ahead seat's move worked out costs a position of the budget for so many of its pieces.
constexpr int kPiecesPerNode = 5;
// What the mover's jump costs for each of its pieces it leaves next to the empty cell, where an
// enemy can land and take them: a piece. The search on a large board sees too few rounds for the
// hole to be filled, and without this the mover jumped four times as often as the one-move-ahead
// kinds. Measured on the 48 x 48 board against three "PC Profesionál" (Ulmir, 40 games): from
// 7.5 % to 55 %; against three "PC Génius" from 70 % to 92.5 %. A cost for every jump, whether an
// enemy is near or not, won less (50 % in 40 games), and so did a cost for every piece of the
// mover's next to a cell an enemy can reach (0 % in 20).
constexpr std::int32_t kLeftOpenCost = 100;

// The strength of each seat other than the mover's that plays as one of the one-move-ahead kinds,
// 0 for the others.
std::array<int, kSeats> ModelledStrengths(const GameState& s) {
  std::array<int, kSeats> model{};
  for (int p = 0; p < kSeats && p < s.player_count; ++p) {
    const int strength = p == s.current_player ? 0 : StrengthOf(s.players[p].kind);
    if (strength >= 1 && strength <= 3) model[p] = strength;
  }
  return model;
}

class Searcher {
 public:
  Searcher(const GameState& s, const SearchLimits& limits)
      : board_(s),
        limits_(limits),
        table_(limits.table_bits),
        root_(s.current_player),
        model_(ModelledStrengths(s)),
        predicted_(board_, model_, s.weights),
        history_(static_cast<std::size_t>(kSeats * (s.board_width + 4) * (s.board_height + 4)), 0),
        // A line is at most max_depth moves of searched seats, each followed by at most one move
        // of every modelled seat, and one knock-out per seat long; the lists are made up front so
        // a reference to one stays valid while deeper plies use theirs.
        max_depth_(std::clamp(limits.max_depth, 1, kMaxDepth)),
        moves_(static_cast<std::size_t>((max_depth_ + 2) * kSeats)),
        keys_(moves_.size()),
        order_(moves_.size()),
        sorted_(moves_.size()) {
    if (limits.earlier) {
      earlier_ = *limits.earlier;
      std::sort(earlier_.begin(), earlier_.end());
    }
    for (int p = 0; p < kSeats; ++p) opponents_ += p != root_ && p < s.player_count && s.players[p].kind != kNobody;
    const bool modelled = std::any_of(model_.begin(), model_.end(), [](int m) { return m > 0; });
    best_reply_ = limits.rivals == Rivals::BestReply && !modelled;
    if (modelled) mover_width_ = kMoverWidth;
  }

  std::optional<Move> Run(Random& random, SearchStats* stats);

 private:
  // Makes m, and counts what a jump of the mover's leaves open along this line.
  void Make(const BoardMove& m, MoveUndo& undo, std::int32_t& left_open);
  void Unmake(const MoveUndo& undo, std::int32_t left_open);
  std::int32_t Search(int depth, std::int32_t alpha, std::int32_t beta, int ply);
  std::int32_t Evaluate(int extra_for_seat, int seat) const;
  std::int32_t Terminal(int ply, int filler) const;
  // Every move of every other seat still in the game, for a best-reply search.
  void Replies(std::vector<BoardMove>& out);
  int Strongest() const;
  bool Stopped();
  std::vector<BoardMove>& MovesAt(int ply);
  // The order in which a node tries its moves: captures and steps first, then what cut off before.
  std::int64_t OrderKey(const BoardMove& m) const;
  std::size_t HistoryIndex(const BoardMove& m) const {
    return static_cast<std::size_t>((m.seat * (board_.height() + 4) + m.ty) * (board_.width() + 4) + m.tx);
  }

  SearchBoard board_;
  const SearchLimits& limits_;
  TranspositionTable table_;
  int root_;
  int opponents_ = 0;
  bool best_reply_ = false;
  // How many moves the mover tries below the root.
  std::size_t mover_width_ = std::numeric_limits<std::size_t>::max();
  std::array<int, kSeats> model_;
  PredictedMoves predicted_;
  // Of equal moves a modelled seat might draw, how many are searched. It draws one at random, so
  // taking the worst of many for the mover is too gloomy: on the 48 x 48 board against three
  // "PC Génius" (40 games) the worst of 4 won 57.5 %, of 2 70 %.
  static constexpr std::size_t kTies = 2;
  std::vector<BoardMove> seat_moves_;
  std::vector<std::int64_t> history_;
  std::vector<std::uint64_t> earlier_;  // sorted
  int max_depth_;
  std::vector<std::vector<BoardMove>> moves_;
  std::vector<std::vector<std::int64_t>> keys_;
  std::vector<std::vector<std::size_t>> order_;
  std::vector<std::vector<BoardMove>> sorted_;
  std::int64_t nodes_ = 0;
  // Pieces the mover's jumps along this line left open (kLeftOpenCost). The score of a position so
  // depends a little on the way to it, which the transposition table does not tell apart.
  std::int32_t left_open_ = 0;
  bool stop_ = false;
  bool cancelled_ = false;
};

std::vector<BoardMove>& Searcher::MovesAt(int ply) { return moves_[static_cast<std::size_t>(ply)]; }

void Searcher::Make(const BoardMove& m, MoveUndo& undo, std::int32_t& left_open) {
  left_open = m.seat == root_ ? board_.LeftOpenByJump(m) : 0;
  left_open_ += left_open;
  board_.Make(m, undo);
}

void Searcher::Unmake(const MoveUndo& undo, std::int32_t left_open) {
  board_.Unmake(undo);
  left_open_ -= left_open;
}

bool Searcher::Stopped() {
  if (stop_) return true;
  ++nodes_;
  // A node on a large board lists thousands of moves, so a stop is looked for at every one; the
  // clock, dearer to read, every 64.
  if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) {
    cancelled_ = true;
    stop_ = true;
  } else if (limits_.deadline && (nodes_ & 63) == 0 && nodes_ >= limits_.min_nodes &&
             std::chrono::steady_clock::now() >= *limits_.deadline) {
    stop_ = true;
  }
  if (nodes_ >= limits_.nodes) stop_ = true;
  return stop_;
}

// Pieces of the player on top against the others: two players the difference. With more players,
// half the mover's lead over the others' average, so a piece taken from anyone counts, and half its
// lead over the strongest, whom it has to outnumber to win. Less what its jumps left open.
std::int32_t Searcher::Evaluate(int extra_for_seat, int seat) const {
  std::int32_t others = 0;
  std::int32_t strongest = 0;
  std::int32_t own = 0;
  for (int p = 0; p < kSeats; ++p) {
    const int n = board_.pieces(p) + (p == seat ? extra_for_seat : 0);
    if (p == root_) {
      own = n;
    } else {
      others += n;
      strongest = std::max(strongest, n);
    }
  }
  const int k = std::max(1, opponents_);
  return (100 * (own * k - others) / k + 100 * (own - strongest)) / 2 - kLeftOpenCost * left_open_;
}

// The game is decided: `filler` (or nobody, -1) takes the empty cells, and the highest count wins.
std::int32_t Searcher::Terminal(int ply, int filler) const {
  const int last = filler;
  const int extra = board_.empty_cells();
  auto score = [&](int p) { return board_.pieces(p) + (p == last ? extra : 0); };
  bool won = true;
  for (int p = 0; p < kSeats; ++p) {
    if (p == root_ || board_.pieces(p) == 0) continue;
    // The lower slot wins a tie, as on the board.
    if (score(p) > score(root_) || (score(p) == score(root_) && p < root_)) won = false;
  }
  const std::int32_t base = Evaluate(extra, last);
  return won ? kWin - ply + base / 1000 : -kWin + ply + base / 1000;
}

void Searcher::Replies(std::vector<BoardMove>& out) {
  out.clear();
  MoveUndo turn;
  board_.SaveTurn(turn);
  for (int p = 0; p < kSeats; ++p) {
    if (p == root_ || !board_.InGame(p)) continue;
    board_.SetSeat(p);
    board_.Moves(seat_moves_);
    out.insert(out.end(), seat_moves_.begin(), seat_moves_.end());
  }
  board_.UndoKnockOut(turn);
}

// The seat in the game with the most pieces, the lowest on a tie; -1 when nobody is left.
int Searcher::Strongest() const {
  int best = -1;
  for (int p = 0; p < kSeats; ++p) {
    if (board_.InGame(p) && (best < 0 || board_.pieces(p) > board_.pieces(best))) best = p;
  }
  return best;
}

std::int64_t Searcher::OrderKey(const BoardMove& m) const {
  const std::int64_t gain = 2 * board_.Takes(m) + (m.jump ? 0 : 1);
  return (gain << 40) + std::min<std::int64_t>(history_[HistoryIndex(m)], (std::int64_t{1} << 40) - 1);
}

std::int32_t Searcher::Search(int depth, std::int32_t alpha, std::int32_t beta, int ply) {
  if (Stopped()) return 0;
  if (!earlier_.empty()) {
    const auto [from, to] = std::equal_range(earlier_.begin(), earlier_.end(), board_.key());
    const auto seen = static_cast<std::int32_t>(to - from);
    // A third time round the same circle is worse than losing: the game has to end somehow.
    if (seen >= kRepeatsAllowed) return -kWin - 1;
    if (seen > 0) return Evaluate(0, -1) - kRepeatPenalty * seen;
  }
  if (ply >= static_cast<int>(moves_.size())) return Evaluate(0, -1);
  // A seat known to look one move ahead makes its move without using up depth, so every line
  // ends with the mover's or a searched seat's turn.
  if (const int strength = model_[static_cast<std::size_t>(board_.seat())]; strength > 0) {
    // The mover is out and its count is fixed: the strongest of the others takes what is left.
    if (!board_.InGame(root_)) return Terminal(ply, Strongest());
    std::vector<BoardMove>& moves = MovesAt(ply);
    // Working the move out looks round the seat's pieces near the moves made in this line, far
    // more than scoring a position: the budget pays for it, so a busy line takes no longer.
    nodes_ += predicted_.Find(board_, moves, kTies) / kPiecesPerNode;
    MoveUndo undo;
    std::int32_t v = kInfinity;
    if (!moves.empty()) {
      // Which of equal moves the seat draws is not known: the worst of the first few for the mover.
      const std::size_t n = std::min(moves.size(), kTies);
      for (std::size_t i = 0; i < n && alpha < beta; ++i) {
        board_.Make(moves[i], undo);
        const std::int32_t t = Search(depth, alpha, beta, ply + 1);
        board_.Unmake(undo);
        if (stop_) return 0;
        v = std::min(v, t);
        beta = std::min(beta, t);
      }
    } else {
      board_.KnockOut(undo);
      v = board_.SeatsInGame() <= 1 ? Terminal(ply, Strongest()) : Search(depth, alpha, beta, ply + 1);
      board_.UndoKnockOut(undo);
    }
    return v;
  }
  // Leaves are scored without listing moves: listing looks at every cell.
  if (depth <= 0) return Evaluate(0, -1);
  const bool maximising = board_.seat() == root_;
  const bool replies = best_reply_ && !maximising;
  std::vector<BoardMove>& moves = MovesAt(ply);
  if (replies) {
    Replies(moves);
  } else {
    board_.Moves(moves);
  }
  if (moves.empty()) {
    MoveUndo undo;
    std::int32_t v = 0;
    if (best_reply_) {
      // Best-reply has no order round the table to go on with: whoever is stuck is out, and
      // the strongest of those left takes what remains.
      board_.SaveTurn(undo);
      if (replies) {
        for (int p = 0; p < kSeats; ++p) {
          if (p != root_) board_.MarkOut(p);
        }
      } else {
        board_.MarkOut(root_);
      }
      v = Terminal(ply, Strongest());
    } else {
      board_.KnockOut(undo);
      v = board_.SeatsInGame() <= 1 ? Terminal(ply, Strongest()) : Search(depth, alpha, beta, ply + 1);
    }
    board_.UndoKnockOut(undo);
    return v;
  }
  const std::int32_t alpha0 = alpha;
  const std::int32_t beta0 = beta;
  const TableEntry* entry = table_.Find(board_.key());
  std::size_t first = moves.size();
  if (entry) {
    if (entry->depth >= depth) {
      if (entry->bound == Bound::Exact) return entry->value;
      if (entry->bound == Bound::Lower) alpha = std::max(alpha, entry->value);
      if (entry->bound == Bound::Upper) beta = std::min(beta, entry->value);
      if (alpha >= beta) return entry->value;
    }
    if (entry->has_move) first = std::find(moves.begin(), moves.end(), entry->move) - moves.begin();
  }
  std::vector<std::int64_t>& keys = keys_[static_cast<std::size_t>(ply)];
  keys.resize(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    keys[i] = i == first ? std::numeric_limits<std::int64_t>::max() : OrderKey(moves[i]);
  }

  std::int32_t best = maximising ? -kInfinity : kInfinity;
  BoardMove best_move = moves[0];
  const std::size_t tried = maximising ? std::min(moves.size(), mover_width_) : moves.size();
  for (std::size_t n = 0; n < tried; ++n) {
    // The most promising move not tried yet: picked one at a time for the first few, since one of
    // them usually cuts off, and the rest sorted at once (a large board has thousands).
    if (n < kPicked) {
      std::size_t pick = n;
      for (std::size_t i = n + 1; i < moves.size(); ++i) {
        if (keys[i] > keys[pick]) pick = i;
      }
      std::swap(moves[n], moves[pick]);
      std::swap(keys[n], keys[pick]);
    } else if (n == kPicked) {
      std::vector<std::size_t>& order = order_[static_cast<std::size_t>(ply)];
      order.resize(moves.size() - n);
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = n + i;
      std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(tried - n), order.end(),
                        [&](std::size_t a, std::size_t b) { return keys[a] != keys[b] ? keys[a] > keys[b] : a < b; });
      std::vector<BoardMove>& sorted = sorted_[static_cast<std::size_t>(ply)];
      sorted.clear();
      for (std::size_t i : order) sorted.push_back(moves[i]);
      std::copy(sorted.begin(), sorted.end(), moves.begin() + static_cast<std::ptrdiff_t>(n));
    }
    const BoardMove m = moves[n];
    MoveUndo undo;
    std::int32_t left_open = 0;
    Make(m, undo, left_open);
    // Between two moves of the mover only the one reply.
    if (replies) board_.SetSeat(root_);
    const std::int32_t v = Search(depth - 1, alpha, beta, ply + 1);
    Unmake(undo, left_open);
    if (stop_) return 0;
    if (maximising ? v > best : v < best) {
      best = v;
      best_move = m;
    }
    if (maximising) alpha = std::max(alpha, v);
    if (!maximising) beta = std::min(beta, v);
    if (alpha >= beta) {
      history_[HistoryIndex(m)] += static_cast<std::int64_t>(depth) * depth;
      break;
    }
  }
  TableEntry e;
  e.key = board_.key();
  e.value = best;
  e.depth = static_cast<std::int16_t>(depth);
  e.bound = best <= alpha0 ? Bound::Upper : best >= beta0 ? Bound::Lower : Bound::Exact;
  e.has_move = true;
  e.move = best_move;
  table_.Store(e);
  return best;
}

std::optional<Move> Searcher::Run(Random& random, SearchStats* stats) {
  std::vector<BoardMove> moves;
  board_.Moves(moves);
  if (moves.empty()) return std::nullopt;
  // The draws settle the order of moves that promise the same.
  struct RootMove {
    BoardMove move;
    std::int64_t key;
    double draw;
  };
  std::vector<RootMove> root;
  root.reserve(moves.size());
  for (const BoardMove& m : moves) root.push_back({m, OrderKey(m), random.Next()});
  std::stable_sort(root.begin(), root.end(), [](const RootMove& a, const RootMove& b) {
    return a.key != b.key ? a.key > b.key : a.draw < b.draw;
  });

  std::size_t chosen = 0;
  std::int32_t chosen_value = 0;
  int completed = 0;
  for (int depth = 1; depth <= max_depth_; ++depth) {
    std::int32_t alpha = -kInfinity;
    std::size_t best = 0;
    std::int32_t best_value = -kInfinity;
    std::size_t searched = 0;
    for (std::size_t i = 0; i < root.size(); ++i) {
      MoveUndo undo;
      std::int32_t left_open = 0;
      Make(root[i].move, undo, left_open);
      const std::int32_t v = Search(depth - 1, alpha, kInfinity, 1);
      Unmake(undo, left_open);
      if (stop_) break;
      ++searched;
      if (v > best_value) {
        best_value = v;
        best = i;
      }
      alpha = std::max(alpha, v);
    }
    if (cancelled_) return std::nullopt;
    // A cut-short depth still counts: the last best move comes first, so once it has been searched
    // again, whatever beat it since is better for sure.
    if (searched > 0) {
      chosen = best;
      chosen_value = best_value;
    }
    if (stop_) break;
    completed = depth;
    std::rotate(root.begin(), root.begin() + static_cast<std::ptrdiff_t>(best),
                root.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    chosen = 0;
    if (best_value >= kDecided || best_value <= -kDecided) break;
  }
  const BoardMove& m = root[chosen].move;
  if (stats) {
    stats->nodes = nodes_;
    stats->depth = completed;
    stats->value = chosen_value;
    MoveUndo undo;
    board_.Make(m, undo);
    stats->key_after = board_.key();
    board_.Unmake(undo);
  }
  return Move{m.sx, m.sy, m.tx, m.ty, static_cast<double>(chosen_value)};
}

}  // namespace

std::optional<Move> SearchMove(const GameState& s, Random& random, const SearchLimits& limits, SearchStats* stats) {
  if (limits.cancel && limits.cancel->load()) return std::nullopt;
  Searcher searcher(s, limits);
  return searcher.Run(random, stats);
}

}  // namespace ulmir
