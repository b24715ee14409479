/*
 * Polls `done` from a 1 ms timer inside a nested event loop; `done` is checked once more after the
 * loop, so a success at the deadline still counts.
 */
#include "tools/net_soak/run_until.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace ulmir {

bool RunUntil(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done() || clock.elapsed() > milliseconds) loop.quit();
  });
  look.start(1);
  if (!done()) loop.exec();
  return done();
}

}  // namespace ulmir
