// A "PC Mistr"'s turn: it thinks on a worker thread while the window goes on, then shows its choice
// and moves. In the window it thinks for as long as the computer's pause lasts; elsewhere, and at
// the fastest speed, for a number of positions, so the same position always gets the same move.
#include <algorithm>
#include <chrono>

#include "core/background_search.h"
#include "core/game.h"
#include "core/procedures.h"

namespace ulmir {
namespace {

// A bound the clock makes moot: the longest pause ends long before.
constexpr std::int64_t kThinkingNodesCap = 1'000'000'000;

}  // namespace

bool PlaySearchingTurn(Game& g) {
  using Clock = std::chrono::steady_clock;
  const GameState& s = g.state();
  GameView& v = g.view();
  const std::uint32_t generation = g.generation();
  const Clock::time_point start = Clock::now();
  const int pause = ComputerPauseSteps(s.speed) * ComputerPauseStepWait(s.speed);

  SearchLimits limits;
  limits.nodes = g.search_nodes();
  if (g.thinks_for_the_pause() && s.speed != kFastestSpeed) {
    // A short pause still buys the fastest speed's budget: a quicker game never gets a weaker player.
    limits.min_nodes = limits.nodes;
    limits.nodes = kThinkingNodesCap;
    limits.deadline = start + std::chrono::milliseconds(pause);
  }
  std::optional<Move> move;
  {
    BackgroundSearch search(s, g.random(), limits, g.searched_from());
    // Closed or restarted (the state may be another game's now), undone or paused: the search
    // stops on the way out and the move is not made.
    if (!search.FinishWhileEventsRun(
            v, [&] { return g.generation() == generation && !g.StopsBetweenMoves() && !s.game_over; })) {
      return false;
    }
    move = search.move();
    if (!move) return true;
    g.random() = search.random();
    g.SearchedFrom(search.stats().key_after);
  }

  // A search done before the pause is over waits for the rest of it.
  const auto thought = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  const int step = std::max(1, ComputerPauseStepWait(s.speed));
  for (auto left = pause - thought; left > 0; left -= step) {
    v.Wait(static_cast<int>(std::min<decltype(left)>(step, left)));
    v.ProcessEvents();
    if (g.generation() != generation || s.game_over) return false;
  }
  SelectPiece(g, move->sx, move->sy);
  MakeMove(g, move->tx, move->ty);
  return true;
}

}  // namespace ulmir
