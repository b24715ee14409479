// Keeping the game on disk after every move of a whole game on a 48 x 48 board, as counters: the
// longest snapshot the move itself waits for (Game::Save), the longest write the worker thread then
// does (format, write, flush to disk, rename), and the file's size at its largest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bench/corner_board.h"
#include "core/computer.h"
#include "core/game.h"
#include "core/saved_game_file.h"

namespace ulmir {
namespace {

// Arg: how many of the four seats are human (the rest "PC Génius"); more humans, a longer history.
void BM_KeepGameAfterEveryMoveOf48Game(benchmark::State& state) {
  const int humans = static_cast<int>(state.range(0));
  SetupChoices setup;
  setup.board_path = WriteCornerBoard("ulmir-save-bench.ulm", 48);
  for (int i = 0; i < kSeats; ++i) setup.kinds[i] = i < humans ? kHuman : kGenius;
  const std::string path = (std::filesystem::temp_directory_path() / "ulmir-save-bench" / kSavedGameFile).string();
  double longest_snapshot_ms = 0;
  double longest_ms = 0;
  double total_ms = 0;
  std::uintmax_t largest = 0;
  int saves = 0;
  for (auto _ : state) {
    Game game;
    PressableView view;
    game.Attach(view);
    game.state().speed = kFastestSpeed;
    game.random().Seed(1);
    game.on_settled = [&] {
      if (game.state().game_over) return;
      const auto start = std::chrono::steady_clock::now();
      const SavedGame snapshot = game.Save();
      const auto taken = std::chrono::steady_clock::now();
      if (!KeepSavedGame(path, snapshot).empty()) state.SkipWithError("the game could not be kept");
      const auto kept = std::chrono::steady_clock::now();
      longest_snapshot_ms =
          std::max(longest_snapshot_ms, std::chrono::duration<double, std::milli>(taken - start).count());
      const double ms = std::chrono::duration<double, std::milli>(kept - taken).count();
      longest_ms = std::max(longest_ms, ms);
      total_ms += ms;
      largest = std::max(largest, std::filesystem::file_size(path));
      ++saves;
    };
    if (!game.Start(setup).empty()) {
      state.SkipWithError("the board did not start");
      break;
    }
    PlayHintedToTheEnd(game);
  }
  state.counters["longest_snapshot_ms"] = longest_snapshot_ms;
  state.counters["longest_write_ms"] = longest_ms;
  state.counters["mean_write_ms"] = saves > 0 ? total_ms / saves : 0;
  state.counters["largest_file_MB"] = static_cast<double>(largest) / (1024.0 * 1024.0);
  state.counters["saves"] = saves;
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
  std::filesystem::remove(setup.board_path);
}
BENCHMARK(BM_KeepGameAfterEveryMoveOf48Game)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("humans")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulmir
