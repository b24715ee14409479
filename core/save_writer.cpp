/*
 * The constructor starts the worker on Run. Keep and Remove put one request in the single waiting
 * slot and wake the worker. Run takes the request, writes or removes the file outside the lock,
 * then wakes Flush once nothing waits. The destructor sets stopping and joins, and Run still
 * serves a waiting request first.
 */
#include "core/save_writer.h"

#include <utility>

#include "core/saved_game_file.h"

namespace ulmir {

// worker_ is the last member declared, so the thread starts only after the mutex, the condition
// variables and the flags exist.
SaveWriter::SaveWriter(std::string path) : path_(std::move(path)), worker_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void SaveWriter::Keep(SavedGame game) {
  {
    std::lock_guard lock(mutex_);
    // Replaces any request that was still waiting.
    waiting_.emplace(std::move(game));
  }
  wake_.notify_one();
}

void SaveWriter::Remove() {
  {
    std::lock_guard lock(mutex_);
    waiting_.emplace(std::nullopt);
  }
  wake_.notify_one();
}

void SaveWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SaveWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    // Stopping still writes what waits: the last move made is not lost on the way out.
    if (!waiting_) return;
    std::optional<SavedGame> game = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    // The lock is released during file work, so that Keep can queue a newer request meanwhile.
    lock.unlock();
    std::string failure;
    if (game) {
      failure = KeepSavedGame(path_, *game);
    } else {
      RemoveSavedGame(path_);
    }
    if (!failure.empty() && on_failure) on_failure(failure);
    lock.lock();
    writing_ = false;
    // Idle only if no new request arrived during the write.
    if (!waiting_) idle_.notify_all();
  }
}

}  // namespace ulmir
