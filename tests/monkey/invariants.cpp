#include "tests/monkey/invariants.h"

namespace ulmir::monkey {

std::string WindowsFault(const WindowsSeen& w) {
  if (w.setup && w.game) return "the setup and the game window are both shown";
  if (w.editor && (w.setup || w.game)) return "the board editor is shown beside another main window";
  // A game start in progress, or the editor's opening, shows the loading window.
  const bool starting = w.start_pending || w.engine_depth > 0 || w.editor_opening;
  if (!w.setup && !w.game && !w.editor && !(w.loading && starting)) return "no window is shown";
  if (w.chooser && !w.setup) return "a dialog of the setup window is open without it";
  if (w.loading && !starting) return "the loading window stays after the game start";
  return {};
}

}  // namespace ulmir::monkey
