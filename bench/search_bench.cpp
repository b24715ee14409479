// The searching player: positions per second, the time to a fixed depth on a small and the
// largest board, the default budget's cost on the largest, and how soon a thinking player stops.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/background_search.h"
#include "core/random.h"
#include "core/rules.h"
#include "core/search.h"

namespace ulmir {
namespace {

// A two-player game on a side x side board with `percent` % of the cells taken, some holes; the
// second seat another searching player or one whose moves the search works out (`rival`).
std::unique_ptr<GameState> MiddleGame(int side, int percent = 32, int rival = kMaster) {
  auto s = std::make_unique<GameState>();
  InitialiseState(*s);
  BuildCellTables(*s, GameType::Ulmir);
  s->board_width = s->board_height = static_cast<std::uint8_t>(side);
  s->player_count = 2;
  Random random(42);
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) {
      const double r = random.Next();
      const double taken = percent / 100.0;
      s->board(x, y) = r < 0.02 ? kBlocked : r < 0.02 + taken / 2 ? 1 : r < 0.02 + taken ? 2 : kEmpty;
    }
  }
  PlaceBlockedRing(*s);
  s->players[0].kind = kMaster;
  s->players[1].kind = rival;
  FillWeight(*s);
  return s;
}

// Args: the board's side and how full it is in %; counters: nodes per second and the positions
// the depth took.
void BM_SearchToDepth4(benchmark::State& state) {
  const auto s = MiddleGame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  SearchLimits limits;
  limits.nodes = 1LL << 40;
  limits.max_depth = 4;
  std::int64_t nodes = 0;
  for (auto _ : state) {
    Random random(1);
    SearchStats stats;
    benchmark::DoNotOptimize(SearchMove(*s, random, limits, &stats));
    nodes += stats.nodes;
  }
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes) / static_cast<double>(state.iterations()));
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchToDepth4)->Args({7, 32})->Args({48, 1})->Args({48, 4})->Unit(benchmark::kMillisecond);

// Searches `s` with the default budget again and again; counts the positions per second.
void SearchWithTheDefaultBudget(benchmark::State& state, const GameState& s) {
  std::int64_t nodes = 0;
  for (auto _ : state) {
    Random random(1);
    SearchStats stats;
    benchmark::DoNotOptimize(SearchMove(s, random, SearchLimits{}, &stats));
    nodes += stats.nodes;
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// The default budget on the largest board, Arg % full: the window's worst wait for a move.
void BM_DefaultBudget48(benchmark::State& state) {
  SearchWithTheDefaultBudget(state, *MiddleGame(48, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DefaultBudget48)->Arg(4)->Arg(32)->Unit(benchmark::kMillisecond);

// The default budget against a "PC Génius", whose moves are worked out instead of searched: Arg
// the board's side, 32 % full.
void BM_DefaultBudgetAgainstGenius(benchmark::State& state) {
  SearchWithTheDefaultBudget(state, *MiddleGame(static_cast<int>(state.range(0)), 32, kGenius));
}
BENCHMARK(BM_DefaultBudgetAgainstGenius)->Arg(17)->Arg(48)->Unit(benchmark::kMillisecond);

// A search on the largest board, Arg % full, with a budget of minutes, stopped after 20 ms as a
// close or an undo stops it: the time is the stop's, from the request until the thread is gone.
void BM_StopThinking48(benchmark::State& state) {
  const auto s = MiddleGame(48, static_cast<int>(state.range(0)));
  SearchLimits limits;
  limits.nodes = 1LL << 40;
  for (auto _ : state) {
    auto search = std::make_unique<BackgroundSearch>(*s, Random(1), limits, std::vector<std::uint64_t>{});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    search.reset();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_StopThinking48)->Arg(4)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulmir
