// What must hold on screen whenever the user can act: the windows shown make sense together. The
// game state's own checks are core's (core/invariants.h).
#pragma once

#include <string>

namespace ulmir::monkey {

// Which windows are on screen (a minimised window counts as shown: it waits in the task bar).
struct WindowsSeen {
  bool setup = false;
  bool game = false;
  bool loading = false;
  bool editor = false;
  bool chooser = false;         // the figure chooser or a message box of the setup window
  bool start_pending = false;   // a game start waits for a closed game's engine to unwind
  bool editor_opening = false;  // the editor is being built behind the loading window
  int engine_depth = 0;
};

// Empty when the combination is one the program can be in.
std::string WindowsFault(const WindowsSeen& w);

}  // namespace ulmir::monkey
