/*
 * Runs SearchMove on a std::async thread over this object's own copies of the position, generator
 * and earlier positions. The destructor sets the cancel flag and waits, so the thread never
 * outlives those copies.
 */
#include "core/background_search.h"

namespace ulmir {

BackgroundSearch::BackgroundSearch(const GameState& s, const Random& random, const SearchLimits& limits,
                                   const std::vector<std::uint64_t>& earlier)
    : state_(s), random_(random), earlier_(earlier), limits_(limits) {
  // The limits point into this object's members, which is why copying is deleted.
  limits_.cancel = &cancel_;
  limits_.earlier = &earlier_;
  // The results are written before the future is made ready, which publishes them to WaitFor.
  done_ = std::async(std::launch::async, [this] { move_ = SearchMove(state_, random_, limits_, &stats_); });
}

BackgroundSearch::~BackgroundSearch() {
  cancel_ = true;
  done_.wait();
}

bool BackgroundSearch::WaitFor(std::chrono::milliseconds wait) {
  return done_.wait_for(wait) == std::future_status::ready;
}

bool BackgroundSearch::FinishWhileEventsRun(GameView& view, const std::function<bool()>& wanted) {
  while (!WaitFor(kPoll)) {
    view.ProcessEvents();
    if (!wanted()) return false;
  }
  return true;
}

}  // namespace ulmir
