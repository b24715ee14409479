#include "app/game_records_keeper.h"

#include <algorithm>

#include "core/game_result.h"

namespace ulmir {

void GameRecordsKeeper::GameEnded(const Game& game) {
  result_lines_ = {};
  const std::array<std::int32_t, kSeats>& kinds = game.setup().kinds;
  if (std::find(kinds.begin(), kinds.end(), kHuman) == kinds.end()) return;

  // The same game ending again (a redo, or an undo and a new end) keeps its one record.
  const bool same_game = !line_.empty() && game.generation() == generation_;
  const std::string old_line = same_game ? line_ : std::string();
  const std::string date = same_game ? date_ : clock();
  const GameRecord record = RecordOfGame(game.state(), kinds, game.title(), game.setup().type, date);
  const std::string line = FormatGameRecord(record);
  if (!same_game || line != old_line) {
    write_failure_ = PutRecordLine(path_, old_line, line);
    GameRecords records = ReadGameRecords(path_);
    if (!write_failure_.empty()) {
      // Not on disk, but played: this run's statistics count it all the same.
      auto it = std::find_if(records.games.rbegin(), records.games.rend(),
                             [&](const GameRecord& r) { return !old_line.empty() && FormatGameRecord(r) == old_line; });
      if (it != records.games.rend()) {
        *it = record;
      } else {
        records.games.push_back(record);
      }
    }
    stats_ = PlayerStatsTable(records.games);
    generation_ = game.generation();
    line_ = line;
    date_ = date;
  }

  const GameState& s = game.state();
  for (const RankedPlayer& p : ResultOf(s).ranking) {
    if (kinds[p.seat] != kHuman) continue;
    result_lines_[static_cast<std::size_t>(p.seat)] = ResultRecordText(stats_.Of(p.name), p.place == 1);
  }
}

}  // namespace ulmir
