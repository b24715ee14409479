#include "tools/arena/arena.h"

#include <memory>

#include "core/board_file.h"
#include "core/game_view.h"
#include "core/procedures.h"
#include "core/random.h"

namespace ulmir {
namespace {

// A view that draws nothing and writes the course of the game as trace lines.
class TraceView : public NullView {
 public:
  explicit TraceView(std::ostream* out) : out_(out) {}
  long long moves = 0;
  int winner = -1;
  int moveInGame = 0;

  void Moved(const MoveRecord& m) override {
    ++moves;
    ++moveInGame;
    if (out_) {
      *out_ << "move " << moveInGame << " slot " << m.Slot << " from " << m.FromX << ' ' << m.FromY << " to " << m.ToX
            << ' ' << m.ToY << (m.Jump ? " jump" : " step") << " took " << m.Took << '\n';
    }
  }
  void KnockedOut(int slot) override {
    if (out_) *out_ << "out slot " << slot << '\n';
  }
  void AutoPlayed(int slot) override {
    if (out_) *out_ << "auto slot " << slot << '\n';
  }
  void GameEnded(int w) override { winner = w; }

 private:
  std::ostream* out_;
};

}  // namespace

ArenaResult PlayMatch(const ArenaOptions& options, std::ostream* trace, std::string& error) {
  ArenaResult result;
  const Result<BoardData> board = ReadBoard(options.board);
  if (!board) {
    error = board.error();
    return result;
  }
  result.slots = board->PlrCount;
  result.title = board->Title;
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

  Randomize(options.seed);
  auto s = std::make_unique<GameState>();
  FormLoad(*s);
  s->Speed = 100;
  TraceView view(trace);
  for (int g = 0; g < options.games; ++g) {
    SetupChoices setup;
    setup.FileName = options.board;
    setup.Type = options.type;
    setup.PlrFig = {0, 1, 2, 3};
    std::array<int, kSeats> entryOfSeat{};
    for (int i = 0; i < result.slots; ++i) {
      entryOfSeat[i] = options.rotate ? (i + g) % result.slots : i;
      setup.PlrKind[i] = kinds[static_cast<std::size_t>(entryOfSeat[i])];
    }
    if (trace) {
      *trace << "game " << g + 1 << " type " << (options.type == GameType::Ulmir ? "ulmir" : "dessavar") << " kinds";
      for (int k : setup.PlrKind) *trace << ' ' << k;
      *trace << '\n';
    }
    view.moveInGame = 0;
    view.winner = -1;
    const std::string failure = DRWField(*s, view, setup);
    if (!failure.empty()) {
      error = failure;
      return result;
    }
    if (trace) {
      *trace << "end winner " << view.winner << " scores";
      for (int i = 0; i < kSeats; ++i) *trace << ' ' << (i < result.slots ? s->Plr[i].Score : 0);
      *trace << '\n';
    }
    for (int i = 0; i < result.slots; ++i) {
      SeatTally& seat = result.bySeat[i];
      SeatTally& entry = result.byEntry[entryOfSeat[i]];
      const bool won = i == view.winner;
      seat.wins += won;
      entry.wins += won;
      seat.scoreSum += s->Plr[i].Score;
      entry.scoreSum += s->Plr[i].Score;
    }
    ++result.games;
  }
  result.moves = view.moves;
  return result;
}

}  // namespace ulmir
