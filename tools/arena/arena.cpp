#include "tools/arena/arena.h"

#include <memory>

#include "core/board_file.h"
#include "core/game_view.h"
#include "core/procedures.h"
#include "core/random.h"
#include "core/rounding.h"
#include "tools/arena/invariants.h"

namespace ulmir {
namespace {

// A view that draws nothing and writes the course of the game as trace lines; with `check`, it
// also checks the game's invariants and stops the game at the first that fails.
class TraceView : public NullView {
 public:
  TraceView(std::ostream* out, GameState& s, bool check) : out_(out), s_(s), check_(check) {}
  long long moves = 0;
  int winner = -1;
  int moveInGame = 0;
  int moveLimit = 0;
  std::string broken;

  void Moved(const MoveRecord& m) override {
    ++moves;
    ++moveInGame;
    if (check_) {
      if (outSlots_[m.seat]) Break("knocked-out slot " + std::to_string(m.seat) + " moved");
      Break(CheckBoard(s_));
      // Every step fills a cell; a game that runs far longer than the board could hold is stuck.
      if (moveInGame > moveLimit) Break("the game does not end");
    }
    if (out_) {
      *out_ << "move " << moveInGame << " slot " << m.seat << " from " << m.from_x << ' ' << m.from_y << " to " << m.to_x
            << ' ' << m.to_y << (m.jump ? " jump" : " step") << " took " << m.taken << '\n';
    }
  }
  void KnockedOut(int slot) override {
    if (out_) *out_ << "out slot " << slot << '\n';
    outSlots_[slot] = true;
  }
  void DrawScores() override {
    if (check_) Break(CheckScores(s_));
  }
  void NewGame(int limit) {
    moveInGame = 0;
    winner = -1;
    moveLimit = limit;
    outSlots_ = {};
  }
  void AutoPlayed(int slot) override {
    if (out_) *out_ << "auto slot " << slot << '\n';
  }
  void GameEnded(int w) override { winner = w; }

 private:
  void Break(const std::string& what) {
    if (what.empty() || !broken.empty()) return;
    broken = "after move " + std::to_string(moveInGame) + ": " + what;
    s_.game_over = true;  // the engine returns at its next step
  }

  std::ostream* out_;
  GameState& s_;
  bool check_;
  std::array<bool, kSeats> outSlots_{};
};

}  // namespace

ArenaResult PlayMatch(const ArenaOptions& options, std::ostream* trace, std::string& error) {
  std::string broken;
  ArenaResult r = PlayMatch(options, trace, error, broken);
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
  if (kinds.empty()) kinds.assign(static_cast<std::size_t>(result.slots), kAdvanced);
  if (static_cast<int>(kinds.size()) != result.slots) {
    error = "--kinds needs " + std::to_string(result.slots) + " entries, one per slot of the board";
    return result;
  }
  for (int k : kinds) {
    if (k < kBeginner || k > kGenius) {
      error = "--kinds takes computer kinds 2..5";
      return result;
    }
  }

  SeedRandom(options.seed);
  auto s = std::make_unique<GameState>();
  InitialiseState(*s);
  s->speed = 100;
  TraceView view(trace, *s, options.check);
  for (int g = 0; g < options.games; ++g) {
    SetupChoices setup;
    setup.board_path = options.board;
    setup.type = options.type;
    setup.figures = {0, 1, 2, 3};
    std::array<int, kSeats> entryOfSeat{};
    for (int i = 0; i < result.slots; ++i) {
      entryOfSeat[i] = options.rotate ? (i + g) % result.slots : i;
      setup.kinds[i] = options.randomKinds ? kBeginner + FloorToInt(NextRandom() * 4)
                                             : kinds[static_cast<std::size_t>(entryOfSeat[i])];
    }
    if (trace) {
      *trace << "game " << g + 1 << " type " << (options.type == GameType::Ulmir ? "ulmir" : "dessavar") << " kinds";
      for (int k : setup.kinds) *trace << ' ' << k;
      *trace << '\n';
    }
    view.NewGame(20 * board->width * board->height);
    const std::string failure = StartGame(*s, view, setup);
    if (!failure.empty()) {
      error = failure;
      return result;
    }
    if (options.check && view.broken.empty() && view.winner < 0) view.broken = "the game stopped without an end";
    if (!view.broken.empty()) {
      broken = "game " + std::to_string(g + 1) + " " + view.broken;
      return result;
    }
    if (trace) {
      *trace << "end winner " << view.winner << " scores";
      for (int i = 0; i < kSeats; ++i) *trace << ' ' << (i < result.slots ? s->players[i].score : 0);
      *trace << '\n';
    }
    for (int i = 0; i < result.slots; ++i) {
      SeatTally& seat = result.bySeat[i];
      SeatTally& entry = result.byEntry[entryOfSeat[i]];
      const bool won = i == view.winner;
      seat.wins += won;
      entry.wins += won;
      seat.scoreSum += s->players[i].score;
      entry.scoreSum += s->players[i].score;
    }
    ++result.games;
  }
  result.moves = view.moves;
  return result;
}

}  // namespace ulmir
