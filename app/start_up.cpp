#include "app/start_up.h"

#include "app/shown_stamp.h"
#include "ui/platform/on_screen.h"
#include "ui/platform/window_outline.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
void RunProgram(LoadingWindow& loading_window, SetupWindow& setup, const QString& program_dir,
                const StartUpParts& parts) {
  // The loading window is shaped now, for the games and the editor later. At start-up the
  // little loading there is (the board list, the names) takes less than showing it would.
  SetOctagonOutline(loading_window);
  CentreOnScreen(loading_window);
  // The main page shows nothing of what the setup window loads (the board list and the names
  // live in the new-game panel): it loads once on screen, or at the first press that needs it.
  setup.LoadLater(program_dir);
  WhenOnScreen(setup, [&setup, parts] {
    setup.EnsureLoaded();
    if (parts.desktop_icon) parts.desktop_icon();
    if (parts.prepare_game_window) parts.prepare_game_window();
    if (parts.music_start) parts.music_start();
  });
  // Watched after the work above (the last filter installed sees the expose first), so the stamp
  // tells when the painted window reached the screen, not when that work was done.
  StampWhenShown(setup);
  setup.show();
}

}  // namespace ulmir
