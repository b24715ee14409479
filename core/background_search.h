// A "PC Mistr" thinking on its own thread, so the window keeps painting and answering meanwhile.
// It searches copies of the position, the random generator and the positions to avoid, so the game
// may change under it; destroying it stops the search and waits for the thread (at most about a
// thousand positions' work).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "core/computer.h"
#include "core/game_state.h"
#include "core/game_view.h"
#include "core/random.h"
#include "core/search.h"

namespace ulmir {

class BackgroundSearch {
 public:
  BackgroundSearch(const GameState& s, const Random& random, const SearchLimits& limits,
                   const std::vector<std::uint64_t>& earlier);
  ~BackgroundSearch();
  BackgroundSearch(const BackgroundSearch&) = delete;
  BackgroundSearch& operator=(const BackgroundSearch&) = delete;

  // Waits up to `wait` for the search to finish; true once it has.
  bool WaitFor(std::chrono::milliseconds wait);
  // Waits for the search to finish, letting the view's events through every kPoll; false, and the
  // search abandoned, as soon as `wanted` says it is not any more.
  bool FinishWhileEventsRun(GameView& view, const std::function<bool()>& wanted);
  static constexpr std::chrono::milliseconds kPoll{10};
  // After WaitFor has returned true: the move (nothing when the player has none), the generator as
  // the search left it (the game takes it over with the move), and what the search saw.
  const std::optional<Move>& move() const { return move_; }
  const Random& random() const { return random_; }
  const SearchStats& stats() const { return stats_; }

 private:
  GameState state_;
  Random random_;
  std::vector<std::uint64_t> earlier_;
  SearchLimits limits_;
  std::atomic<bool> cancel_{false};
  std::optional<Move> move_;
  SearchStats stats_;
  std::future<void> done_;
};

}  // namespace ulmir
