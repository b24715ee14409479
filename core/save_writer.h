// Writes the game in progress on a worker thread, so that a long game's file (megabytes on a large
// board with a long undo history) never holds up a move. Only the newest request counts: one still
// waiting when the next comes is dropped, and each write replaces the file atomically.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/saved_game.h"

namespace ulmir {

class SaveWriter {
 public:
  explicit SaveWriter(std::string path);
  // Finishes the request in hand and the one waiting.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  const std::string& path() const { return path_; }
  void Keep(SavedGame game);
  // The game ended: its file goes.
  void Remove();
  // Returns once every request made so far is done.
  void Flush();

  // Called on the worker thread with the reason a write failed.
  std::function<void(const std::string&)> on_failure;

 private:
  void Run();

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  // The request waiting: a game to keep, or no game for a removal.
  std::optional<std::optional<SavedGame>> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace ulmir
