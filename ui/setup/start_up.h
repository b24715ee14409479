// The program's start: the splash while the windows prepare themselves, then the setup window.
#pragma once

#include <QString>
#include <functional>

namespace ulmir {

class FrmStart;
class FrmWork;

// The parts of the start that belong to windows built elsewhere.
struct StartUpParts {
  std::function<void()> gameFormLoad;  // the game window prepares itself, hidden
  std::function<void()> musicStart;    // the music player starts the background music, hidden
};

// Shapes and paints the splash, prepares the setup window from `programDir`, runs the other
// windows' parts, hides the splash and shows the setup window. From then on the program runs on
// window events until the setup window's close button ends it.
void RunProgram(FrmWork& splash, FrmStart& setup, const QString& programDir, const StartUpParts& parts);

}  // namespace ulmir
