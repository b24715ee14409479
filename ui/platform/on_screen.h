// Work that waits until a window is first on screen.
#pragma once

#include <functional>

class QWidget;

namespace ulmir {

// Runs `then` once, from the event loop, after `window` has first been exposed and painted, or
// after `fallback_ms` at the latest (never, when it is negative). Watchers added later see the
// expose first, so their work runs first.
void WhenOnScreen(QWidget& window, std::function<void()> then, int fallback_ms = 1000);

}  // namespace ulmir
