/*
 * Checks ResultOf, which turns a finished GameState into a ranking of the seats that took part.
 * Seats are ranked by score, highest first, with ties broken by seat number. Tied players share a
 * place and the next place is skipped, as in 1, 1, 3. Each ranked entry also carries the player's
 * score, name, figure, hue and the move after which they went out, and the winner is the first
 * seat of the ranking.
 */
#include "core/game_result.h"

#include <gtest/gtest.h>

#include <vector>

namespace ulmir {
namespace {

struct RankingCase {
  const char* what;
  std::array<int, kSeats> scores;
  std::array<bool, kSeats> took_part;
  std::vector<int> seats;   // expected order
  std::vector<int> places;  // expected places, in that order
};

// Builds a finished four-seat state with only scores and took_part filled in, which is all the
// ranking cases need.
GameState Finished(const std::array<int, kSeats>& scores, const std::array<bool, kSeats>& took_part) {
  GameState s;
  s.player_count = kSeats;
  s.game_over = true;
  for (int seat = 0; seat < kSeats; ++seat) {
    s.players[seat].score = static_cast<std::int16_t>(scores[static_cast<std::size_t>(seat)]);
    s.took_part[static_cast<std::size_t>(seat)] = took_part[static_cast<std::size_t>(seat)];
  }
  return s;
}

TEST(ResultOf, RanksByScoreThenSeatWithSharedPlaces) {
  // In "seats left empty are absent" seat 0 is dropped although its score of 0 equals seat 2's:
  // took_part, not the score, decides who is ranked.
  const std::vector<RankingCase> cases = {
      {"distinct scores", {3, 9, 1, 5}, {true, true, true, true}, {1, 3, 0, 2}, {1, 2, 3, 4}},
      {"a tie for first skips the second place", {7, 2, 7, 1}, {true, true, true, true}, {0, 2, 1, 3}, {1, 1, 3, 4}},
      {"a tie for second", {4, 9, 0, 4}, {true, true, true, true}, {1, 0, 3, 2}, {1, 2, 2, 4}},
      {"everyone level", {0, 0, 0, 0}, {true, true, true, true}, {0, 1, 2, 3}, {1, 1, 1, 1}},
      {"seats left empty are absent", {0, 6, 0, 6}, {false, true, true, true}, {1, 3, 2}, {1, 1, 3}},
      {"two players", {0, 12, 0, 0}, {true, true, false, false}, {1, 0}, {1, 2}},
  };
  for (const RankingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const GameResult r = ResultOf(Finished(c.scores, c.took_part));
    std::vector<int> seats;
    std::vector<int> places;
    for (const RankedPlayer& p : r.ranking) {
      seats.push_back(p.seat);
      places.push_back(p.place);
      EXPECT_EQ(p.score, c.scores[static_cast<std::size_t>(p.seat)]);
    }
    EXPECT_EQ(seats, c.seats);
    EXPECT_EQ(places, c.places);
    EXPECT_EQ(r.winner, c.seats.front());
  }
}

TEST(ResultOf, CarriesEachPlayersNameFigureColourAndWhenTheyWentOut) {
  GameState s = Finished({10, 0, 4, 0}, {true, true, true, false});
  // Seat 3 took no part, so three players are ranked: Eva on 10, then Karel on 4 ahead of Adam on
  // 0.
  s.player_count = 3;
  s.players[0].name = "Eva";
  s.players[1].name = "Adam";
  s.players[2].name = "Karel";
  s.figures = {5, 3, 1, 0};
  for (int seat = 0; seat < 3; ++seat) s.players[seat].hue = kFigureHues[s.figures[static_cast<std::size_t>(seat)]];
  // Adam was knocked out before anyone moved, Karel after the 17th move; Eva played to the end.
  s.out_after_move = {-1, 0, 17, -1};
  const GameResult r = ResultOf(s);
  ASSERT_EQ(r.ranking.size(), 3u);
  const RankedPlayer& eva = r.ranking[0];
  const RankedPlayer& karel = r.ranking[1];
  const RankedPlayer& adam = r.ranking[2];
  EXPECT_EQ(eva.name, "Eva");
  EXPECT_EQ(eva.figure, 5);
  EXPECT_EQ(eva.hue, kFigureHues[5]);
  // -1 marks a player who never went out.
  EXPECT_EQ(eva.out_after_move, -1);
  EXPECT_EQ(karel.name, "Karel");
  EXPECT_EQ(karel.figure, 1);
  EXPECT_EQ(karel.out_after_move, 17);
  EXPECT_EQ(adam.name, "Adam");
  EXPECT_EQ(adam.place, 3);
  EXPECT_EQ(adam.out_after_move, 0);
}

}  // namespace
}  // namespace ulmir
