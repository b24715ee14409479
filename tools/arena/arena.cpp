/*
 * Plays whole computer matches through a Game with no window. PlayMatch reads and checks the board
 * and the line-up, then for each game fills a SetupChoices, resets the TraceView and runs
 * game.Start, which returns once the game is over or stopped. The TraceView stays attached to the
 * game for the whole match. It writes each move, knock-out and end as a trace line and, with
 * checking on, turns the first broken invariant into a message and stops the game. After each game
 * the winner and the scores are added up both per seat and per line-up entry.
 */
#include "tools/arena/arena.h"

#include "core/board_file.h"
#include "core/game.h"
#include "core/invariants.h"
#include "core/random.h"
#include "core/rounding.h"

namespace ulmir {
namespace {

// A view that draws nothing and writes the course of the game as trace lines; with `check`, it
// also checks the game's invariants and stops the game at the first that fails.
class TraceView : public NullView {
 public:
  // Attached here and detached in the destructor, so one view serves every game of a match;
  // copying is deleted so that only one object ever detaches the game.
  TraceView(std::ostream* out, Game& game, bool check) : out_(out), game_(game), s_(game.state()), check_(check) {
    game_.Attach(*this);
  }
  ~TraceView() override { game_.Detach(); }
  TraceView(const TraceView&) = delete;
  TraceView& operator=(const TraceView&) = delete;
  // moves counts over the whole match; move_in_game, winner, move_limit and the knocked-out slots
  // are reset by NewGame before each game.
  long long moves = 0;
  int winner = -1;
  int move_in_game = 0;
  int move_limit = 0;
  std::string broken;

  void Moved(const MoveRecord& m) override {
    ++moves;
    ++move_in_game;
    if (check_) {
      // Each failed check goes through Break, which keeps only the first message; an empty string
      // from BoardFault means nothing failed.
      if (out_slots_[m.seat]) Break("knocked-out slot " + std::to_string(m.seat) + " moved");
      Break(BoardFault(s_));
      // Every step fills a cell; a game that runs far longer than the board could hold is stuck.
      if (move_in_game > move_limit) Break("the game does not end");
    }
    if (out_) {
      *out_ << "move " << move_in_game << " slot " << m.seat << " from " << m.from_x << ' ' << m.from_y << " to "
            << m.to_x << ' ' << m.to_y << (m.jump ? " jump" : " step") << " took " << m.taken << '\n';
    }
  }
  void KnockedOut(int slot) override {
    if (out_) *out_ << "out slot " << slot << '\n';
    // Recorded even when checking is off, so that with checking on a later move by this slot is
    // caught.
    out_slots_[slot] = true;
  }
  void DrawScores() override {
    if (check_) Break(ScoreFault(s_));
  }
  // Must run before each game.Start; otherwise move_in_game carries over from the last game and
  // the move limit fires early.
  void NewGame(int limit) {
    move_in_game = 0;
    winner = -1;
    move_limit = limit;
    out_slots_ = {};
  }
  void AutoPlayed(int slot) override {
    if (out_) *out_ << "auto slot " << slot << '\n';
  }
  void GameEnded(int w) override { winner = w; }

 private:
  // An empty message is no fault, and any fault after the first is dropped, so `broken` names the
  // earliest one with its move number.
  void Break(const std::string& what) {
    if (what.empty() || !broken.empty()) return;
    broken = "after move " + std::to_string(move_in_game) + ": " + what;
    game_.Stop();  // the engine returns at its next step
  }

  std::ostream* out_;
  Game& game_;
  const GameState& s_;
  bool check_;
  std::array<bool, kSeats> out_slots_{};
};

}  // namespace

ArenaResult PlayMatch(const ArenaOptions& options, std::ostream* trace, std::string& error) {
  std::string broken;
  ArenaResult r = PlayMatch(options, trace, error, broken);
  // Folds a broken invariant into `error` only when there is no other error, so callers of this
  // overload still learn of it.
  if (error.empty() && !broken.empty()) error = broken;
  return r;
}

ArenaResult PlayMatch(const ArenaOptions& options, std::ostream* trace, std::string& error, std::string& broken) {
  ArenaResult result;
  const Result<BoardData> board = ReadBoard(options.board);
  if (!board) {
    error = board.error();
    return result;
  }
  result.slots = board->player_count;
  result.title = board->title;
  if (result.slots < 2) {
    error = "the board has fewer than two player slots";
    return result;
  }
  std::vector<int> kinds = options.kinds;
  // An empty list means kAdvanced on every slot; a list of any other length than the board's slot
  // count is refused.
  if (kinds.empty()) kinds.assign(static_cast<std::size_t>(result.slots), kAdvanced);
  if (static_cast<int>(kinds.size()) != result.slots) {
    error = "--kinds needs " + std::to_string(result.slots) + " entries, one per slot of the board";
    return result;
  }
  // Every entry is checked, even when random_kinds will draw other kinds.
  for (int k : kinds) {
    if (k < kBeginner || k > kMaster) {
      error = "--kinds takes computer kinds 2..6";
      return result;
    }
  }

  Game game;
  // The random line-ups below are drawn from this same seeded generator, so they repeat for the
  // same seed.
  game.random().Seed(options.seed);
  game.set_search_nodes(options.nodes);
  const GameState& s = game.state();
  game.state().speed = 100;
  TraceView view(trace, game, options.check);
  for (int g = 0; g < options.games; ++g) {
    SetupChoices setup;
    setup.board_path = options.board;
    setup.type = options.type;
    setup.figures = {0, 1, 2, 3};
    std::array<int, kSeats> entry_of_seat{};
    for (int i = 0; i < result.slots; ++i) {
      // With rotate, seat i plays entry (i + g) % slots. With 3 slots, game g = 1 puts entries 1,
      // 2, 0 on seats 0, 1, 2, so each entry sits on each seat once every 3 games. A random kind's
      // multiplier is the number of kinds from kBeginner to random_top_kind.
      entry_of_seat[i] = options.rotate ? (i + g) % result.slots : i;
      setup.kinds[i] = options.random_kinds
                           ? kBeginner + FloorToInt(game.random().Next() * (options.random_top_kind - kBeginner + 1))
                           : kinds[static_cast<std::size_t>(entry_of_seat[i])];
    }
    if (trace) {
      *trace << "game " << g + 1 << " type " << (options.type == GameType::Ulmir ? "ulmir" : "dessavar") << " kinds";
      for (int k : setup.kinds) *trace << ' ' << k;
      *trace << '\n';
    }
    // Twenty moves per cell: a 10 x 10 board allows 2000 moves in one game before the check calls
    // it stuck.
    view.NewGame(20 * board->width * board->height);
    const std::string failure = game.Start(setup);
    if (!failure.empty()) {
      error = failure;
      return result;
    }
    // With checking, a game that came back from Start without GameEnded setting a winner also
    // counts as broken.
    if (options.check && view.broken.empty() && view.winner < 0) view.broken = "the game stopped without an end";
    if (!view.broken.empty()) {
      broken = "game " + std::to_string(g + 1) + " " + view.broken;
      return result;
    }
    if (trace) {
      *trace << "end winner " << view.winner << " scores";
      for (int i = 0; i < kSeats; ++i) *trace << ' ' << (i < result.slots ? s.players[i].score : 0);
      *trace << '\n';
    }
    // won adds 1 or 0; both the seat's tally and the tally of the entry sitting there get the win
    // and the final score.
    for (int i = 0; i < result.slots; ++i) {
      SeatTally& seat = result.by_seat[i];
      SeatTally& entry = result.by_entry[entry_of_seat[i]];
      const bool won = i == view.winner;
      seat.wins += won;
      entry.wins += won;
      seat.score_sum += s.players[i].score;
      entry.score_sum += s.players[i].score;
    }
    ++result.games;
  }
  // Set only here, so a match cut short by an error or a broken invariant reports 0 moves, while
  // games still counts the games finished before it.
  result.moves = view.moves;
  return result;
}

}  // namespace ulmir
