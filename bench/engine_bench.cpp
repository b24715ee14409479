// The engine's hot paths: the computer's choice, the movability scan, the score count, whole games.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/corner_board.h"
#include "core/computer.h"
#include "core/game.h"
#include "core/random.h"
#include "core/rules.h"

namespace ulmir {
namespace {

// A 48 x 48 board about half full: pieces of four players and some holes, placed at random.
std::unique_ptr<GameState> HalfFullBoard(GameType type) {
  auto s = std::make_unique<GameState>();
  InitialiseState(*s);
  BuildCellTables(*s, type);
  s->board_width = s->board_height = 48;
  s->player_count = 4;
  Random random(42);
  for (int x = 0; x < 48; ++x) {
    for (int y = 0; y < 48; ++y) {
      const double r = random.Next();
      s->board(x, y) = r < 0.5 ? kEmpty : r < 0.52 ? kBlocked : static_cast<std::uint8_t>(1 + (x * 7 + y * 3) % 4);
    }
  }
  PlaceBlockedRing(*s);
  for (int i = 0; i < kSeats; ++i) s->players[i].kind = kGenius;
  FillWeight(*s);
  return s;
}

void BM_ChooseMove48(benchmark::State& state) {
  const auto type = state.range(0) == 0 ? GameType::Ulmir : GameType::Dessavar;
  const auto s = HalfFullBoard(type);
  Random random;
  for (auto _ : state) benchmark::DoNotOptimize(ChooseComputerMove(*s, 3, random));
}
BENCHMARK(BM_ChooseMove48)->Arg(0)->Arg(1)->ArgName("dessavar")->Unit(benchmark::kMicrosecond);

void BM_Movability48(benchmark::State& state) {
  const auto s = HalfFullBoard(GameType::Ulmir);
  for (auto _ : state) benchmark::DoNotOptimize(Movability(*s));
}
BENCHMARK(BM_Movability48)->Unit(benchmark::kMicrosecond);

void BM_CountScores48(benchmark::State& state) {
  auto s = HalfFullBoard(GameType::Ulmir);
  for (auto _ : state) benchmark::DoNotOptimize(CountScores(*s));
}
BENCHMARK(BM_CountScores48)->Unit(benchmark::kMicrosecond);

// Whole games of four "PC Génius" at full speed without a window.
void BM_WholeGame(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  SetupChoices setup;
  setup.board_path = WriteCornerBoard("ulmir-bench-" + std::to_string(side) + ".ulm", side);
  setup.kinds = {kGenius, kGenius, kGenius, kGenius};
  Game game;
  game.state().speed = 100;
  game.random().Seed(1);
  for (auto _ : state) game.Start(setup);
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove(setup.board_path);
}
BENCHMARK(BM_WholeGame)->Arg(7)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulmir
