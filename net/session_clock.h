// The time the sessions measure with: a wrong code's block and a silent game's age. Tests put in a
// clock of their own, so they need not wait a minute.
#pragma once

#include <chrono>
#include <functional>

namespace ulmir::net {

using SessionTime = std::chrono::steady_clock::time_point;
using SessionClock = std::function<SessionTime()>;

inline SessionClock SteadyClock() {
  return [] { return std::chrono::steady_clock::now(); };
}

}  // namespace ulmir::net
