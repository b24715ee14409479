/*
 * The constructor tallies the games, wins and best score for every human seat with a non-default
 * name, keyed by the upper-cased name so different spellings merge. Of looks a player up by that
 * key, and the text functions build Czech lines from the result.
 */
#include "core/player_stats.h"

#include <algorithm>

#include "core/names_file.h"

namespace ulmir {
namespace {

// Czech counts: 1, 2 to 4, and the rest (0 and 5 on, 21 included) each take their own form.
std::string Count(int n, const char* one, const char* few, const char* many) {
  // Counts of 2 to 4 take the "few" form. Zero and anything from 5 up, 21 included, take the
  // "many" form.
  const char* word = n == 1 ? one : (n >= 2 && n <= 4 ? few : many);
  return std::to_string(n) + " " + word;
}

// "z 1 hry", "z 12 her": after "z" every count but one takes the same form.
std::string OutOf(int games) { return "z " + std::to_string(games) + (games == 1 ? " hry" : " her"); }

}  // namespace

PlayerStatsTable::PlayerStatsTable(const std::vector<GameRecord>& games) {
  for (const GameRecord& game : games) {
    for (const SeatRecord& seat : game.seats) {
      if (seat.kind != kHuman || IsDefaultName(seat.name)) continue;
      // NameKey upper-cases the name, so "Petr" and "PETR" share one entry.
      PlayerStats& stats = by_name_[NameKey(seat.name)];
      ++stats.games;
      if (seat.place == 1) ++stats.wins;
      // The best score starts at 0, so a negative score would never show.
      stats.best_score = std::max(stats.best_score, seat.score);
    }
  }
}

PlayerStats PlayerStatsTable::Of(std::string_view name) const {
  if (IsDefaultName(name)) return {};
  const auto it = by_name_.find(NameKey(name));
  return it == by_name_.end() ? PlayerStats{} : it->second;
}

std::string StatsText(const PlayerStats& stats) {
  if (stats.games == 0) return {};
  return Count(stats.games, "hra", "hry", "her") + ", " + Count(stats.wins, "výhra", "výhry", "výher") +
         ", nejlepší skóre " + std::to_string(stats.best_score);
}

std::string ResultRecordText(const PlayerStats& stats, bool won) {
  if (stats.games == 0) return {};
  // The game just won is already counted, so wins is this win's ordinal.
  if (won) return std::to_string(stats.wins) + ". výhra " + OutOf(stats.games);
  // A loser with a single recorded game has just played their first.
  if (stats.games == 1) return "první hra";
  if (stats.wins == 0) return "žádná výhra " + OutOf(stats.games);
  return Count(stats.wins, "výhra", "výhry", "výher") + " " + OutOf(stats.games);
}

}  // namespace ulmir
