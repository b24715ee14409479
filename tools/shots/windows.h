// Screenshots of the windows other than the game's: the setup window and its panel pages (the
// player rows' figures with a kind's tooltip), a question box, the figure chooser, the loading
// window, the board editor, the music window, every page of the rules, and the network game's
// waiting and join windows.
#pragma once

#include <QString>

namespace ulmir {

// Writes DIR/PREFIXsetup.png and the others at the windows' device pixels; false when one of
// them could not be written. `program_dir` holds the Boards, Players and Music folders.
bool ShootWindows(const QString& dir, const QString& prefix, const QString& program_dir);

}  // namespace ulmir
