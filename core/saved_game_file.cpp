/*
 * Puts the saved game on disk and back, with messages in Czech for the player. KeepSavedGame
 * creates the folder and writes the text through WriteFileAtomically. ReadSavedGame loads the file
 * and parses it. SetAsideBadSave renames an unreadable file with kBadSaveEnding appended.
 * RemoveSavedGame deletes the file, and RemoveUnfinishedWrites deletes neighbours named like the
 * atomic writer's temporary files.
 */
#include "core/saved_game_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/atomic_file.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;

// The atomic writer's temporary files: the file's name, a dot and six characters.
constexpr std::size_t kTemporaryEnding = 7;

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

std::string KeepSavedGame(const std::string& path, const SavedGame& game) {
  std::error_code ec;
  // A failure to create the folder is ignored here; the write that follows reports it.
  fs::create_directories(fs::path(path).parent_path(), ec);
  const std::string failure = WriteFileAtomically(path, FormatSavedGame(game));
  if (failure.empty()) return {};
  return "Hru nelze uložit do '" + path + "': " + failure + ".";
}

Result<SavedGame> ReadSavedGame(const std::string& path) {
  using R = Result<SavedGame>;
  const std::string name = FileName(path);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return R::Fail("Uloženou hru '" + name + "' nelze otevřít.");
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading to the end sets eof, so only a failure without eof counts as unreadable.
  if (!in && !in.eof()) return R::Fail("Uloženou hru '" + name + "' nelze přečíst.");
  Result<SavedGame> game = ParseSavedGame(text);
  if (!game) return R::Fail("Uložená hra '" + name + "' je poškozená: " + game.error() + ".");
  return game;
}

std::string SetAsideBadSave(const std::string& path) {
  std::error_code ec;
  fs::rename(path, path + kBadSaveEnding, ec);
  if (!ec) return {};
  return "Soubor '" + FileName(path) + "' nelze přejmenovat: " + ec.message() + ".";
}

void RemoveSavedGame(const std::string& path) {
  std::error_code ec;
  // Errors are ignored, so a file that is already gone is no problem.
  fs::remove(path, ec);
}

void RemoveUnfinishedWrites(const std::string& path) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".";
  std::error_code ec;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Matches the file's name, a dot, and exactly six more characters: the prefix already holds
    // the dot, hence the minus one.
    if (name.size() != prefix.size() + kTemporaryEnding - 1 || name.compare(0, prefix.size(), prefix) != 0) continue;
    // A set-aside bad save whose name happens to have the same length is kept.
    if (name.ends_with(kBadSaveEnding)) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

}  // namespace ulmir
