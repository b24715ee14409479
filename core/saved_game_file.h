// The game in progress on disk: written whole after every move, read back to go on with it, and set
// aside, never deleted, when it cannot be read.
#pragma once

#include <string>

#include "core/result.h"
#include "core/saved_game.h"

namespace ulmir {

inline constexpr char kSavedGameFile[] = "current.ulmh";
// A saved game that could not be read is kept under its name with this ending.
inline constexpr char kBadSaveEnding[] = ".bad";

// Writes the game atomically to `path`, creating its folder. Returns an empty string, or why it
// could not be written (Czech).
std::string KeepSavedGame(const std::string& path, const SavedGame& game);

// The saved game at `path`, or a message naming the file and its fault.
Result<SavedGame> ReadSavedGame(const std::string& path);

// Moves the file at `path` to `path` + ".bad", replacing an older one. Returns an empty string, or
// why it could not be moved.
std::string SetAsideBadSave(const std::string& path);

// The game ended: its file goes. A file that is not there is fine.
void RemoveSavedGame(const std::string& path);

// Removes the temporary files a write stopped halfway (a killed program) left beside `path`.
void RemoveUnfinishedWrites(const std::string& path);

}  // namespace ulmir
