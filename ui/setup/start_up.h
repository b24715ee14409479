// The program's start: the setup window prepares itself and shows; what it does not show is
// prepared once it is on screen.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ulmir {

class FrmStart;
class FrmWork;

// The parts of the start that belong to windows built elsewhere. Both run after the setup window
// is on screen, in this order, so that nothing the setup window does not show delays it.
struct StartUpParts {
  std::function<void()> desktopIcon;   // the program's icon for the task bar
  std::function<void()> gameFormLoad;  // the game window prepares itself, hidden
  std::function<void()> musicStart;    // the music player starts the background music, hidden
};

// Shapes the splash for its later use as the loading window, prepares the setup window from
// `programDir` and shows it; the parts run from the event loop once the setup window has been
// exposed (or, on a window system that never says so, after a second). From then on the program
// runs on window events until the setup window's close button ends it.
void RunProgram(FrmWork& splash, FrmStart& setup, const QString& programDir, const StartUpParts& parts);

// Runs `then` once, from the event loop, after `window` has first been exposed on screen, or after
// `fallbackMs` at the latest.
void WhenOnScreen(QWidget& window, std::function<void()> then, int fallbackMs = 1000);

}  // namespace ulmir
