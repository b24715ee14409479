// The monkey's checks must see the faults they are there for, and pass a sound game.
#include "tests/monkey/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/board_file.h"
#include "core/rules.h"

namespace ulmir::monkey {
namespace {

// The engine of the first game, at rest.
constexpr EngineGuard kAtRest{1, 0};

// A 4 x 3 Ulmir game, human against computer, the human on turn and nothing running.
std::unique_ptr<GameState> SoundGame() {
  auto s = std::make_unique<GameState>();
  InitialiseState(*s);
  BuildCellTables(*s, GameType::Ulmir);
  BoardData b{"t", 2, 4, 3, {1, 0, 0, 2, 0, 5, 0, 0, 0, 0, 0, 0}};
  PlaceBoard(*s, b);
  PlaceBlockedRing(*s);
  s->players[0].kind = kHuman;
  s->players[1].kind = kBeginner;
  s->current_player = 0;
  CountScores(*s);
  return s;
}

TEST(MonkeyChecks, ASoundGamePasses) {
  auto s = SoundGame();
  EXPECT_EQ(GameStateFault(*s, kAtRest), "");
  s->current_player = 1;
  EXPECT_EQ(GameStateFault(*s, {1, kMaxEngineDepth}), "");  // a computer thinking after the human's move
  GameState before;  // the state before the first game
  InitialiseState(before);
  EXPECT_EQ(GameStateFault(before, {}), "");
  EXPECT_EQ(GameStateFault(before, {1, 1}), "");  // the first start, before the board is read
}

TEST(MonkeyChecks, BrokenGamesAreNamed) {
  const struct {
    const char* fault;
    std::function<void(GameState&)> break_it;
  } cases[] = {
      {"the ring", [](GameState& s) { s.board(-1, 1) = kEmpty; }},
      {"Board at", [](GameState& s) { s.board(1, 1) = 6; }},
      {"beyond the seat count", [](GameState& s) { s.board(1, 1) = 3; }},
      {"under a knocked-out piece", [](GameState& s) { s.knocked_out_cells(2, 0) = 2; }},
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
    EXPECT_NE(GameStateFault(*s, kAtRest).find(c.fault), std::string::npos) << c.fault << ": " << GameStateFault(*s, kAtRest);
  }
  const auto s = SoundGame();
  EXPECT_NE(GameStateFault(*s, {1, kMaxEngineDepth + 1}).find("second turn engine"), std::string::npos);
}

TEST(MonkeyChecks, WindowCombinations) {
  const struct {
    WindowsSeen seen;
    bool sound;
  } cases[] = {
      {{.setup = true}, true},
      {{.game = true}, true},
      {{.game = true, .splash = true, .engine_depth = 2}, true},
      {{.splash = true, .start_pending = true}, true},  // a start waits for the last game to unwind
      {{.splash = true, .engine_depth = 1}, true},
      {{.setup = true, .splash = true, .editor_opening = true}, true},  // "Editor desek" builds the editor
      {{.editor = true}, true},
      {{.setup = true, .chooser = true, .engine_depth = 2}, true},
      {{}, false},
      {{.setup = true, .game = true}, false},
      {{.setup = true, .editor = true}, false},
      {{.game = true, .chooser = true}, false},
      {{.game = true, .splash = true}, false},
      {{.splash = true}, false},
      {{.start_pending = true, .engine_depth = 2}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowsFault(c.seen).empty(), c.sound)
        << c.seen.setup << c.seen.game << c.seen.splash << c.seen.editor << c.seen.chooser << ": "
        << WindowsFault(c.seen);
  }
}

}  // namespace
}  // namespace ulmir::monkey
