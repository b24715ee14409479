/*
 * Tests the per-name totals a PlayerStatsTable builds from game records, and the Czech texts made
 * from them. Game builds records that differ only in their seats, so the table can depend on
 * nothing else. Each PlayerStats holds games, wins and best score, and StatsText and
 * ResultRecordText turn it into a tooltip and into a line for a winner or a loser.
 */
#include "core/player_stats.h"

#include <gtest/gtest.h>

namespace ulmir {
namespace {

GameRecord Game(std::vector<SeatRecord> seats) {
  return GameRecord{"2026-12-13T20:41:05", GameType::Ulmir, "T", std::move(seats)};
}

// Only the seats a human played count; a name is one player in any letter case; first places
// shared in a tie are wins; the default names stand for nobody.
TEST(PlayerStats, CountsTheHumanSeatsOfEachName) {
  // A seat gives kind, a number, score, place and name; only the score, the place and whether the
  // kind is kHuman decide the totals.
  const PlayerStatsTable table({
      Game({{kHuman, 0, 40, 1, "Eva"}, {kHuman, 1, 12, 2, "Adam"}}),
      Game({{kHuman, 1, 25, 1, "adam"}, {kHuman, 0, 25, 1, "EVA"}, {kGenius, 2, 3, 3, "Karel"}}),
      Game({{kGenius, 2, 50, 1, "PC Génius"}, {kHuman, 0, 7, 2, "Eva"}, {kBeginner, 3, 1, 3, "Adam"}}),
      Game({{kHuman, 2, 99, 1, "Hráč"}, {kHuman, 3, 5, 2, "Hráč 2"}, {kHuman, 1, 4, 3, "Karel"}}),
  });
  struct Case {
    const char* name;
    PlayerStats stats;
  };
  // For Adam: the first game counts with place 2 and score 12, the second as "adam" with place 1
  // and score 25, and the third is played by a computer, so the result is 2 games, 1 win and best
  // 25.
  const std::vector<Case> cases = {
      {"Eva", {3, 2, 40}}, {"eva", {3, 2, 40}},   {"Adam", {2, 1, 25}}, {"Karel", {1, 0, 4}}, {"PC Génius", {0, 0, 0}},
      {"Hráč", {0, 0, 0}}, {"hráč 2", {0, 0, 0}}, {"Jana", {0, 0, 0}},  {"", {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(table.Of(c.name), c.stats) << c.name;
}

TEST(PlayerStats, TextsCountInCzech) {
  struct Case {
    PlayerStats stats;
    const char* tooltip;
    const char* as_winner;
    const char* as_loser;
  };
  // The forms follow Czech number agreement: 1 takes "hra" and "výhra", 2 to 4 take "hry" and
  // "výhry", and 0, 5 and up, 21 included, take "her" and "výher".
  const std::vector<Case> cases = {
      {{0, 0, 0}, "", "", ""},
      {{1, 1, 17}, "1 hra, 1 výhra, nejlepší skóre 17", "1. výhra z 1 hry", "první hra"},
      {{1, 0, 3}, "1 hra, 0 výher, nejlepší skóre 3", "", "první hra"},
      {{2, 2, 5}, "2 hry, 2 výhry, nejlepší skóre 5", "2. výhra z 2 her", "2 výhry z 2 her"},
      {{4, 0, 0}, "4 hry, 0 výher, nejlepší skóre 0", "", "žádná výhra z 4 her"},
      {{5, 1, 60}, "5 her, 1 výhra, nejlepší skóre 60", "1. výhra z 5 her", "1 výhra z 5 her"},
      {{12, 5, 431}, "12 her, 5 výher, nejlepší skóre 431", "5. výhra z 12 her", "5 výher z 12 her"},
      {{21, 3, 9}, "21 her, 3 výhry, nejlepší skóre 9", "3. výhra z 21 her", "3 výhry z 21 her"},
      {{22, 21, 2304}, "22 her, 21 výher, nejlepší skóre 2304", "21. výhra z 22 her", "21 výher z 22 her"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooltip);
    EXPECT_EQ(StatsText(c.stats), c.tooltip);
    // A player who has just won has at least one win, so the winner text is checked only then and
    // for the empty record.
    if (c.stats.wins > 0 || c.stats.games == 0) {
      EXPECT_EQ(ResultRecordText(c.stats, true), c.as_winner);
    }
    // The loser text reads "první hra" after a single game and "žádná výhra" when there are no
    // wins.
    EXPECT_EQ(ResultRecordText(c.stats, false), c.as_loser);
  }
}

}  // namespace
}  // namespace ulmir
