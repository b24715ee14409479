// Drawing the pictures: what one game needs at the largest cell size, and what the first
// window shows at start-up. Every iteration starts from an empty cache.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

#include "assets/pictures.h"

namespace {

using ulmir::FigurePicture;
using ulmir::kTakeOverFrames;
using ulmir::Pic;
using ulmir::Picture;
using ulmir::TakeOverPicture;

// Every cell picture of a game with these figures: empty cells, holes, frame pieces, pieces,
// grey figures, highlight tiles, and the take-over frames of each ordered pair in play.
void PrepareGame(const std::array<int, 4>& figures, int count, QSize cell) {
  for (int shape = 0; shape < 2; ++shape) {
    benchmark::DoNotOptimize(Picture(Pic::Empty, shape, cell));
    benchmark::DoNotOptimize(Picture(Pic::Hole, shape, cell));
    benchmark::DoNotOptimize(Picture(Pic::Frame, shape, cell));
  }
  for (int i = 0; i < count; ++i) {
    const int f = figures[static_cast<std::size_t>(i)];
    for (int shape = 0; shape < 2; ++shape) {
      benchmark::DoNotOptimize(Picture(Pic::Piece, FigurePicture{f, shape}, cell));
      benchmark::DoNotOptimize(Picture(Pic::Grey, FigurePicture{f, shape}, cell));
      benchmark::DoNotOptimize(Picture(Pic::Highlight, FigurePicture{f, shape}, cell));
    }
    for (int j = 0; j < count; ++j) {
      const int g = figures[static_cast<std::size_t>(j)];
      if (f == g) continue;
      for (int frame = 1; frame <= kTakeOverFrames; ++frame) {
        for (int shape = 0; shape < 2; ++shape) {
          benchmark::DoNotOptimize(Picture(TakeOverPicture{frame, shape, f, g}, cell));
        }
      }
    }
  }
}

// Four players (102 pictures); the argument is the cell side in pixels.
void BM_PrepareGamePictures(benchmark::State& state) {
  const QSize cell(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ulmir::ClearPictureCache();
    PrepareGame({3, 1, 5, 2}, 4, cell);
  }
  state.counters["pictures"] = static_cast<double>(ulmir::CachedPictureCount());
}
BENCHMARK(BM_PrepareGamePictures)->Arg(35)->Arg(70)->Arg(255)->Unit(benchmark::kMillisecond);

// A second game at the same size with other figures: only what is new gets drawn.
void BM_PrepareNextGameCached(benchmark::State& state) {
  const QSize cell(255, 255);
  ulmir::ClearPictureCache();
  PrepareGame({3, 1, 5, 2}, 4, cell);
  for (auto _ : state) PrepareGame({3, 1, 5, 2}, 4, cell);
}
BENCHMARK(BM_PrepareNextGameCached)->Unit(benchmark::kMicrosecond);

// All 180 take-over frames at 255 px, for comparison: a game never needs more than 72.
void BM_AllTakeOverFrames(benchmark::State& state) {
  const QSize cell(255, 255);
  for (auto _ : state) {
    ulmir::ClearPictureCache();
    for (int index : ulmir::PictureIndices(Pic::TakeOver))
      benchmark::DoNotOptimize(Picture(Pic::TakeOver, index, cell));
  }
}
BENCHMARK(BM_AllTakeOverFrames)->Unit(benchmark::kMillisecond);

// One cell picture of a kind at 255 px, averaged over the kind's indices (pieces, grey figures
// and highlights over all six figures; take-over frames over the first pair).
void BM_CellPicture(benchmark::State& state) {
  const Pic kind = static_cast<Pic>(state.range(0));
  const QSize cell(255, 255);
  std::vector<int> indices = ulmir::PictureIndices(kind);
  if (kind == Pic::TakeOver) indices = {401, 501, 601, 101, 201, 301};
  for (auto _ : state) {
    state.PauseTiming();
    ulmir::ClearPictureCache();
    // The empty cells every cell picture starts from.
    benchmark::DoNotOptimize(Picture(Pic::Empty, 0, cell));
    benchmark::DoNotOptimize(Picture(Pic::Empty, 1, cell));
    state.ResumeTiming();
    for (int index : indices) benchmark::DoNotOptimize(Picture(kind, index, cell));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * indices.size()));
  state.SetLabel(ulmir::PicName(kind));
}
BENCHMARK(BM_CellPicture)
    ->Arg(static_cast<int>(Pic::Hole))
    ->Arg(static_cast<int>(Pic::Piece))
    ->Arg(static_cast<int>(Pic::Grey))
    ->Arg(static_cast<int>(Pic::Highlight))
    ->Arg(static_cast<int>(Pic::TakeOver))
    ->Arg(static_cast<int>(Pic::Frame))
    ->Unit(benchmark::kMillisecond);

// What the splash and the setup window show first.
void BM_StartUpPictures(benchmark::State& state) {
  for (auto _ : state) {
    ulmir::ClearPictureCache();
    benchmark::DoNotOptimize(Picture(Pic::Splash));
    benchmark::DoNotOptimize(Picture(Pic::SetupBackground));
    benchmark::DoNotOptimize(Picture(Pic::Title, 0, QSize(288, 85)));
    benchmark::DoNotOptimize(Picture(Pic::SetupClose, 0));
    benchmark::DoNotOptimize(Picture(Pic::SetupClose, 1));
  }
}
BENCHMARK(BM_StartUpPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
