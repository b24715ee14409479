// The game's checks must see the faults they are there for, and pass a sound game.
#include "core/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/rules.h"
#include "tests/support/game_setup.h"

namespace ulmir {
namespace {

// The engine of the first game, at rest.
constexpr EngineGuard kAtRest{1, 0};

// A 4 x 3 Ulmir game, human against computer, the human on turn and nothing running.
std::unique_ptr<GameState> SoundGame() {
  auto s = testing::MakeState(GameType::Ulmir, {"1002", "0500", "0000"}, {kHuman, kBeginner});
  s->current_player = 0;
  CountScores(*s);
  return s;
}

TEST(GameChecks, ASoundGamePasses) {
  auto s = SoundGame();
  EXPECT_EQ(BoardFault(*s), "");
  EXPECT_EQ(ScoreFault(*s), "");
  EXPECT_EQ(GameStateFault(*s, kAtRest), "");
  s->current_player = 1;
  EXPECT_EQ(GameStateFault(*s, {1, kMaxEngineDepth}), "");  // a computer thinking after the human's move
  GameState before;                                         // the state before the first game
  InitialiseState(before);
  EXPECT_EQ(GameStateFault(before, {}), "");
  EXPECT_EQ(GameStateFault(before, {1, 1}), "");  // the first start, before the board is read
}

TEST(GameChecks, BrokenGamesAreNamed) {
  const struct {
    const char* fault;
    std::function<void(GameState&)> break_it;
  } cases[] = {
      {"the ring", [](GameState& s) { s.board(-1, 1) = kEmpty; }},
      {"cell code 6 at 1,1", [](GameState& s) { s.board(1, 1) = 6; }},
      {"beyond the seat count", [](GameState& s) { s.board(1, 1) = 3; }},
      {"knocked-out piece moved", [](GameState& s) { s.knocked_out_cells(2, 0) = 2; }},
      {"seat still playing",
       [](GameState& s) {
         s.knocked_out_cells(1, 0) = 2;
         s.board(1, 0) = kBlocked;
       }},
      {"score", [](GameState& s) { s.players[1].score = -1; }},
      {"scores 2 with 1 pieces", [](GameState& s) { s.players[0].score = 2; }},
      {"current_player", [](GameState& s) { s.current_player = 2; }},
      {"on turn but out",
       [](GameState& s) {
         s.players[0].kind = kNobody;
         s.players[0].score = 1;
       }},
      {"waits with seat 1", [](GameState& s) { s.current_player = 1; }},
      {"marker without a selection", [](GameState& s) { s.targets(1, 0) = 2; }},
      {"marker over a taken cell",
       [](GameState& s) {
         s.has_selection = true;
         s.targets(3, 0) = 1;
       }},
      {"selected cell",
       [](GameState& s) {
         s.has_selection = true;
         s.selected_x = 3;
       }},
      {"off the scale", [](GameState& s) { s.speed = 50; }},
  };
  for (const auto& c : cases) {
    auto s = SoundGame();
    c.break_it(*s);
    EXPECT_NE(GameStateFault(*s, kAtRest).find(c.fault), std::string::npos)
        << c.fault << ": " << GameStateFault(*s, kAtRest);
  }
  const auto s = SoundGame();
  EXPECT_NE(GameStateFault(*s, {1, kMaxEngineDepth + 1}).find("second turn engine"), std::string::npos);
}

// After a count, a playing slot scores its pieces and a knocked-out one the blocked cells it left.
TEST(GameChecks, ScoresAfterACount) {
  const struct {
    const char* fault;  // empty: sound
    std::function<void(GameState&)> change;
  } cases[] = {
      {"", [](GameState&) {}},
      {"slot 1 scores 3 but has 1 pieces", [](GameState& s) { s.players[1].score = 3; }},
      {"",
       [](GameState& s) {  // slot 1 knocked out: its piece blocked, its score frozen
         s.board(3, 0) = kBlocked;
         s.knocked_out_cells(3, 0) = 2;
         s.players[1].kind = kNobody;
       }},
      {"slot 1 scores 0 but has 1 blocked cells",
       [](GameState& s) {
         s.board(3, 0) = kBlocked;
         s.knocked_out_cells(3, 0) = 2;
         s.players[1].kind = kNobody;
         s.players[1].score = 0;
       }},
      {"knocked-out slot 1 still has pieces", [](GameState& s) { s.players[1].kind = kNobody; }},
  };
  for (const auto& c : cases) {
    auto s = SoundGame();
    c.change(*s);
    EXPECT_EQ(ScoreFault(*s), c.fault);
  }
}

}  // namespace
}  // namespace ulmir
