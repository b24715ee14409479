// How fast board files are parsed and formatted: the setup list reads every board at start-up.
#include <benchmark/benchmark.h>

#include "core/board_file.h"
#include "core/game_state.h"

namespace ulmir {
namespace {

// Every seventh of the 2500 cells gets code 1 + i % 5, so cells 0, 7, 14 and 21 hold 1, 3, 5 and
// 2; the rest stay 0.
BoardData LargestBoard() {
  BoardData b{"Velká deska", 0, 50, 50, std::vector<std::uint8_t>(2500, 0)};
  for (std::size_t i = 0; i < b.cells.size(); i += 7) b.cells[i] = static_cast<std::uint8_t>(1 + i % 5);
  return b;
}

void BM_ParseLargestBoard(benchmark::State& state) {
  // Formatted once outside the loop, so only parsing is timed.
  const std::string bytes = *FormatBoard(LargestBoard());
  for (auto _ : state) benchmark::DoNotOptimize(ParseBoard(bytes, "b.ulm", BoardReader::Game));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseLargestBoard);

void BM_FormatLargestBoard(benchmark::State& state) {
  const BoardData b = LargestBoard();
  for (auto _ : state) benchmark::DoNotOptimize(FormatBoard(b));
}
BENCHMARK(BM_FormatLargestBoard);

void BM_MakeCells(benchmark::State& state) {
  // Static, so each run of the benchmark rebuilds the tables in one shared state.
  static GameState s;
  for (auto _ : state) {
    BuildCellTables(s, GameType::Ulmir);
    // Makes the table writes count as used, so the build is not dropped as dead work.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MakeCells);

}  // namespace
}  // namespace ulmir
