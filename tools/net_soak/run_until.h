// Waiting on the event loop for network traffic: for the soak and the tests of games over the
// network, which all link this library.
#pragma once

#include <functional>

namespace ulmir {

// Runs the event loop until `done`, looking every millisecond; false when `milliseconds` pass
// first. Unlike QTest::qWaitFor it never sleeps between looks, so a game of many moves, each a few
// round trips, takes its own time.
bool RunUntil(const std::function<bool()>& done, int milliseconds = 10'000);

}  // namespace ulmir
