/*
 * Builds the result: the rules' winner, then each seat that took part, sorted by score and placed.
 */
#include "core/game_result.h"

#include <algorithm>

#include "core/rules.h"

namespace ulmir {

GameResult ResultOf(const GameState& s) {
  GameResult r;
  r.winner = FindWinner(s);
  for (int seat = 0; seat < s.player_count; ++seat) {
    if (!s.took_part[seat]) continue;
    const Player& p = s.players[seat];
    r.ranking.push_back({seat, 0, p.name, s.figures[seat], p.hue, p.score, s.out_after_move[seat]});
  }
  // Stable sort: equal scores keep seat order.
  std::stable_sort(r.ranking.begin(), r.ranking.end(),
                   [](const RankedPlayer& a, const RankedPlayer& b) { return a.score > b.score; });
  for (std::size_t i = 0; i < r.ranking.size(); ++i) {
    const bool tied = i > 0 && r.ranking[i].score == r.ranking[i - 1].score;
    // Ties copy the place above, so scores 9, 9, 4 get places 1, 1, 3.
    r.ranking[i].place = tied ? r.ranking[i - 1].place : static_cast<int>(i) + 1;
  }
  return r;
}

}  // namespace ulmir
