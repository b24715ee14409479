// For measuring start-up from outside: with ULMIR_SHOWN_STAMP set in the environment, the first time
// the window is on screen and painted one line "shown <ns> <window id>" goes to standard output, <ns>
// being the monotonic clock (CLOCK_MONOTONIC) in nanoseconds. Without the variable it does nothing.
#pragma once

class QWidget;

namespace ulmir {

void StampWhenShown(QWidget& window);

}  // namespace ulmir
