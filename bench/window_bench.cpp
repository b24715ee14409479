// The game window's own cost: whole games in the window against the null view, the pacing of a
// computer's move against the waits it is made of, and the start of a game on the largest board.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "bench/corner_board.h"
#include "core/procedures.h"
#include "core/random.h"
#include "ui/game/game_window.h"

namespace ulmir {
namespace {

SetupChoices Setup(int side, std::array<int, 4> kinds) {
  SetupChoices s;
  s.board_path = WriteCornerBoard("ulmir-wbench-" + std::to_string(side) + ".ulm", side);
  s.kinds = kinds;
  return s;
}

// Four "PC Génius" on 48 x 48 at full speed: in the window, and with the null view for comparison.
void BM_GeniusGame48(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  const SetupChoices setup = Setup(48, {kGenius, kGenius, kGenius, kGenius});
  Game in_window;
  GameWindow w(in_window);
  w.Load();
  in_window.state().speed = 100;
  Game without_window;
  without_window.state().speed = 100;
  for (auto _ : state) {
    in_window.random().Seed(1);
    without_window.random().Seed(1);
    if (window) {
      in_window.Start(setup);
    } else {
      without_window.Start(setup);
    }
  }
}
BENCHMARK(BM_GeniusGame48)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMillisecond)->Iterations(3);

// One computer move at Speed 49 takes 51 x 2 + 50 x 10 + 4 x 76 = 906 ms of waits.
void BM_ComputerMovePacing(benchmark::State& state) {
  Game game;
  GameWindow w(game);
  w.Load();
  game.Start(Setup(9, {kHuman, kGenius, kGenius, kGenius}));
  GameState& s = game.state();
  s.speed = 49;
  for (auto _ : state) {
    s.current_player = 1;
    PlayComputerTurn(game, 3);
  }
  state.counters["waits_ms"] = 906;
}
BENCHMARK(BM_ComputerMovePacing)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// From the start command to the first turn on 48 x 48 with four humans, pictures included: the
// figures change from game to game, so every picture is drawn anew.
void BM_StartGame48(benchmark::State& state) {
  SetupChoices setup = Setup(48, {kHuman, kHuman, kHuman, kHuman});
  Game game;
  GameWindow w(game);
  w.Load();
  std::uint8_t shift = 0;
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) setup.figures[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i + shift) % 6);
    ++shift;
    game.Start(setup);
  }
}
BENCHMARK(BM_StartGame48)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulmir

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
