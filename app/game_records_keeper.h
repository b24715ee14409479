// Writes down every finished game that had a human in it, once: a redo to the end or the result
// shown again adds nothing, and an undo after the end followed by another end puts the new result
// in place of the game's first record. A failed write never stops the game; the game still counts
// in the statistics of this run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/game.h"
#include "core/game_records.h"
#include "core/player_stats.h"

namespace ulmir {

class GameRecordsKeeper {
 public:
  // `path` is the records file, "Players/games.txt".
  explicit GameRecordsKeeper(std::string path) : path_(std::move(path)) {}

  // `game` has ended and its result is about to be shown.
  void GameEnded(const Game& game);

  // The statistics of every name as the records stood at the last game's end.
  const PlayerStatsTable& stats() const { return stats_; }
  // The line under seat `seat` on the result of the game that ended last ("5. výhra z 12 her"):
  // empty for a computer, a default name, or a game without a human.
  const std::string& ResultLine(int seat) const { return result_lines_[static_cast<std::size_t>(seat)]; }
  // Why the last record could not be written, or empty.
  const std::string& write_failure() const { return write_failure_; }

  // The date and time a record gets; replaceable for tests.
  std::function<std::string()> clock = LocalDateTimeNow;

 private:
  std::string path_;
  PlayerStatsTable stats_;
  std::array<std::string, kSeats> result_lines_;
  std::string write_failure_;
  // The game recorded last: its generation, its line as written, and its date, which a later end
  // of the same game keeps.
  std::uint32_t generation_ = 0;
  std::string line_;
  std::string date_;
};

}  // namespace ulmir
