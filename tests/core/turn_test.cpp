#include <gtest/gtest.h>

#include <set>

#include "core/computer.h"
#include "core/procedures.h"
#include "core/random.h"
#include "core/rules.h"
#include "tests/core/fake_view.h"

namespace ulmir {
namespace {

using testing::FakeView;
using testing::MakeState;

TEST(PassTurn, BlockedPlayerIsOutAndTheLastOneFillsTheBoardAndWins) {
  Game game(MakeState(GameType::Dessavar, {"25500", "55500", "55501"}, {kHuman, kHuman}));
  GameState& s = game.state();
  s.speed = 100;
  s.current_player = 1;
  FillWeight(s);
  FakeView v(game);
  PassTurn(game);
  EXPECT_EQ(v.Only("out"), (std::vector<std::string>{"out 1", "out 0"}));
  EXPECT_EQ(v.Only("auto"), (std::vector<std::string>{"auto 0"}));
  EXPECT_EQ(v.Only("end"), (std::vector<std::string>{"end 0"}));
  EXPECT_EQ(v.Only("grey").front(), "grey 1");
  EXPECT_EQ(v.Only("winner"), (std::vector<std::string>{"winner 0"}));
  EXPECT_TRUE(s.game_over);
  EXPECT_EQ(s.players[0].score, 6);
  EXPECT_EQ(s.players[1].score, 1);  // frozen when it was knocked out
  EXPECT_EQ(s.knocked_out_cells(0, 0), 2);
  EXPECT_EQ(s.knocked_out_cells(3, 1), 1);
  EXPECT_EQ(v.Only("highlight").size() - v.Only("move").size(), 6u);  // the winner's pieces light up
  // After the end nothing moves any more.
  const auto logged = v.log.size();
  PassTurn(game);
  game.PressBoard(30, 30);
  EXPECT_EQ(v.log.size(), logged);
}

TEST(PassTurn, TurnOrderSkipsSlotsThatAreOut) {
  Game game(MakeState(GameType::Ulmir, {"1000000", "0000000", "0000002", "0000000", "4000000"},
                      {kHuman, kHuman, kHuman, kHuman}, 4));
  GameState& s = game.state();
  s.current_player = 3;
  FakeView v(game);
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) {
    PassTurn(game);
    order.push_back(s.current_player);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 0, 1}));
  EXPECT_EQ(s.players[2].kind, kNobody);
  EXPECT_EQ(s.players[2].score, 0);
}

TEST(PassTurn, PlayerWhoseLastPieceWasTakenIsOutWithNothing) {
  Game game(MakeState(GameType::Ulmir, {"10200", "00000", "00001"}, {kHuman, kHuman}));
  GameState& s = game.state();
  s.speed = 100;
  FakeView v(game);
  SelectPiece(game, 0, 0);
  MakeMove(game, 1, 0);  // step next to slot 1's only piece
  PassTurn(game);
  EXPECT_EQ(s.players[1].kind, kNobody);
  EXPECT_EQ(s.players[1].score, 0);
  EXPECT_EQ(v.Only("auto"), (std::vector<std::string>{"auto 0"}));  // the last one plays on by itself
}

TEST(FindWinner, HighestScoreAndTheLowerSlotOnATie) {
  GameState s;
  s.player_count = 4;
  const int scores[][4] = {{3, 7, 7, 1}, {0, 0, 0, 0}, {1, 2, 3, 4}};
  const int winners[] = {1, 0, 3};
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < 4; ++i) s.players[i].score = static_cast<std::int16_t>(scores[c][i]);
    EXPECT_EQ(FindWinner(s), winners[c]);
  }
}

// Plays ChooseComputerMove for slot 0 on a one-row board many times; returns the targets chosen.
std::set<int> ChosenTargets(const std::string& row, std::array<int, 4> kinds, int strength) {
  Game game(MakeState(GameType::Dessavar, {row}, kinds));
  GameState& s = game.state();
  FillWeight(s);
  std::set<int> targets;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    const auto m = ChooseComputerMove(s, strength, random);
    if (m) targets.insert(m->tx);
  }
  return targets;
}

TEST(ChooseComputerMove, ScoresFollowTheStrength) {
  // A professional steps where most own pieces touch; a genius does not care.
  EXPECT_EQ(ChosenTargets("011010", {kProfessional, kHuman}, 2), std::set<int>{3});
  EXPECT_EQ(ChosenTargets("011010", {kGenius, kHuman}, 3), (std::set<int>{0, 3, 5}));
  // Taking a piece counts 2, unless its owner is a genius: then the move costs 2.
  EXPECT_EQ(ChosenTargets("201100", {kAdvanced, kAdvanced}, 1), std::set<int>{1});
  EXPECT_EQ(ChosenTargets("201100", {kAdvanced, kGenius}, 1), std::set<int>{4});
  // Between a step and a jump of equal value the step wins.
  EXPECT_EQ(ChosenTargets("1000000", {kAdvanced, kHuman}, 1), std::set<int>{1});
}

TEST(ChooseComputerMove, JumpAwayFromOwnPiecesIsPenalisedFromTheProfessionalOn) {
  // Slot 0's only move is the jump 1 -> 3, which leaves its own step neighbour at 0 behind.
  const std::pair<int, double> cases[] = {{1, 0.0}, {2, -0.5}, {3, -0.5}};
  for (auto [strength, score] : cases) {
    Game game(MakeState(GameType::Dessavar, {"115055"}, {kAdvanced, kHuman}));
    GameState& s = game.state();
    FillWeight(s);
    Random random;
    const auto m = ChooseComputerMove(s, strength, random);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->sx, 1);
    EXPECT_EQ(m->tx, 3);
    EXPECT_GE(m->score, score);
    EXPECT_LT(m->score, score + 0.001);
  }
}

TEST(ChooseComputerMove, NothingWhenNoPieceCanReachAnEmptyCell) {
  // (1, 0) is a small square; the one empty cell of its window, (3, 2), is a corner it cannot reach.
  Game game(MakeState(GameType::Ulmir, {"51555", "55555", "55505"}, {kAdvanced, kHuman}));
  GameState& s = game.state();
  FillWeight(s);
  EXPECT_FALSE(Movability(s)[0]);
  Random random;
  EXPECT_FALSE(ChooseComputerMove(s, 1, random));
}

}  // namespace
}  // namespace ulmir
