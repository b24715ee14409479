// The program's start: the setup window prepares itself and shows; what it does not show is
// prepared once it is on screen.
#pragma once

#include <QString>
#include <functional>

namespace ulmir {

class SetupWindow;
class LoadingWindow;

// The parts of the start that belong to windows built elsewhere. They run after the setup window
// is on screen and has loaded, in this order, so that nothing it does not show delays it.
struct StartUpParts {
  std::function<void()> desktop_icon;         // the program's icon for the task bar
  std::function<void()> prepare_game_window;  // the game window prepares itself, hidden
  std::function<void()> music_start;          // the music player starts the background music, hidden
};

// Shapes the loading window for its later use and shows the setup window; once it
// has been exposed (or, on a window system that never says so, after a second) the setup window
// loads from `program_dir` and the parts run, from the event loop. From then on the program runs
// on window events until the setup window's close button ends it.
void RunProgram(LoadingWindow& loading_window, SetupWindow& setup, const QString& program_dir,
                const StartUpParts& parts);

}  // namespace ulmir
