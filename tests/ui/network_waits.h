// Waiting on the event loop in the network windows' tests: their sessions talk over this
// computer's loopback.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace ulmir::testing {

// Long enough for a loaded machine; a passing test never waits for it.
inline constexpr int kNetworkWaitMs = 10'000;

// Handles events until `done` holds; false after `ms`.
inline bool WaitUntil(const std::function<bool()>& done, int ms = kNetworkWaitMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return done();
}

}  // namespace ulmir::testing
