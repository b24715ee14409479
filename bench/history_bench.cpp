// The undo history of whole games on a 48 x 48 board, with every human move played as the hint
// shows it: the memory the history holds at the end, reported as counters.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/corner_board.h"
#include "core/computer.h"
#include "core/game.h"

namespace ulmir {
namespace {

// Arg: how many of the four seats are human (the rest "PC Génius").
void BM_HistoryOf48Game(benchmark::State& state) {
  const int humans = static_cast<int>(state.range(0));
  SetupChoices setup;
  setup.board_path = WriteCornerBoard("ulmir-history-bench.ulm", 48);
  for (int i = 0; i < kSeats; ++i) setup.kinds[i] = i < humans ? kHuman : kGenius;
  std::size_t bytes = 0;
  std::size_t positions = 0;
  int moves = 0;
  for (auto _ : state) {
    Game game;
    PressableView view;
    game.Attach(view);
    game.state().speed = kFastestSpeed;
    game.random().Seed(1);
    if (!game.Start(setup).empty()) {
      state.SkipWithError("the board did not start");
      break;
    }
    PlayHintedToTheEnd(game);
    bytes = game.history().Bytes();
    positions = game.history().size();
    moves = game.state().moves_made;
  }
  state.counters["history_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["positions"] = static_cast<double>(positions);
  state.counters["moves"] = moves;
  std::filesystem::remove(setup.board_path);
}
BENCHMARK(BM_HistoryOf48Game)->Arg(1)->Arg(2)->Arg(4)->ArgName("humans")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulmir
