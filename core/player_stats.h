// What the records say of each player: games played, games won and the best score, counted over
// the seats a human played, and the Czech lines that tell it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_records.h"

namespace ulmir {

struct PlayerStats {
  int games = 0;
  int wins = 0;  // games finished in first place, shared first places included
  int best_score = 0;

  bool operator==(const PlayerStats&) const = default;
};

class PlayerStatsTable {
 public:
  PlayerStatsTable() = default;
  explicit PlayerStatsTable(const std::vector<GameRecord>& games);

  // The stats of `name`, spelt in any letter case; none for the default names ("Hráč", "Hráč 2"),
  // which stand for nobody in particular.
  PlayerStats Of(std::string_view name) const;

 private:
  std::map<std::u32string, PlayerStats> by_name_;
};

// "12 her, 5 výher, nejlepší skóre 431"; empty for a player with no game.
std::string StatsText(const PlayerStats& stats);

// The line under a player's name on the result, the game just finished included: "5. výhra z 12
// her" for a winner, "3 výhry z 12 her" for the others ("žádná výhra z 4 her", "první hra").
// Empty for a player with no game.
std::string ResultRecordText(const PlayerStats& stats, bool won);

}  // namespace ulmir
