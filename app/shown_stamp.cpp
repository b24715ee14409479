/*
 * Registers a one-shot on-screen callback, so the clock is read when the window first appears
 * rather than when this is called.
 */
#include "app/shown_stamp.h"

#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/platform/on_screen.h"

namespace ulmir {

void StampWhenShown(QWidget& window) {
  if (std::getenv("ULMIR_SHOWN_STAMP") == nullptr) return;
  WhenOnScreen(
      window,
      [&window] {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        // The casts match %lld and %llu, whatever the native types of the count and the window id.
        std::printf("shown %lld %llu\n", static_cast<long long>(ns), static_cast<unsigned long long>(window.winId()));
        // Flushed at once so a reader on a pipe gets the line while the program keeps running.
        std::fflush(stdout);
      },
      -1);
}

}  // namespace ulmir
