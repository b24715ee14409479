// Waits, event pumps and re-entry: what the procedures do while time passes.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/procedures.h"
#include "core/random.h"
#include "core/rules.h"
#include "tests/core/fake_view.h"

namespace ulmir {
namespace {

using testing::FakeView;
using testing::MakeState;
using testing::Mid;

std::vector<std::string> Repeat(const std::string& e, int n) { return std::vector<std::string>(n, e); }

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const std::vector<std::string> kOpen = {"1000000", "0000000", "0000000", "0000000", "0000002"};

TEST(Timing, HumanStepWaitsFourFramesAfterTheGrowAnimation) {
  Game game(MakeState(GameType::Ulmir, kOpen, {kHuman, kHuman}));
  GameState& s = game.state();
  FakeView v(game);
  game.PressBoard(Mid(0), Mid(0));
  EXPECT_EQ(v.Only("wait"), Repeat("wait 2", 51));
  v.log.clear();
  game.PressBoard(Mid(1), Mid(1));
  EXPECT_EQ(v.Only("wait"), Repeat("wait 76", 4));
  EXPECT_EQ(s.current_player, 1);
  EXPECT_EQ(s.board(1, 1), 1);
  EXPECT_EQ(s.board(0, 0), 1);
}

TEST(Timing, ComputerMoveGrowsPausesWithPumpsAndAnimates) {
  Game game(MakeState(GameType::Ulmir, kOpen, {kProfessional, kHuman}));
  GameState& s = game.state();
  s.current_player = 1;
  FillWeight(s);
  FakeView v(game);
  PassTurn(game);
  std::vector<std::string> timeline;
  for (const auto& e : v.log) {
    if (e.rfind("wait", 0) == 0 || e == "pump") timeline.push_back(e);
  }
  std::vector<std::string> pause;
  for (int i = 0; i < 50; ++i) pause.insert(pause.end(), {"wait 10", "pump"});
  std::vector<std::string> frames;
  for (int i = 0; i < 4; ++i) frames.insert(frames.end(), {"pump", "wait 76"});
  EXPECT_EQ(timeline, Concat({{"pump", "pump"}, Repeat("wait 2", 51), pause, frames, {"pump"}}));
  EXPECT_EQ(s.current_player, 1);
}

TEST(Timing, FastestSpeedSkipsGrowthAndIntermediateFrames) {
  Game game(MakeState(GameType::Ulmir, {"1200000", "0000000", "0000002"}, {kAdvanced, kHuman}));
  GameState& s = game.state();
  s.speed = 100;
  s.current_player = 1;
  FillWeight(s);
  FakeView v(game);
  PassTurn(game);
  EXPECT_EQ(v.Only("wait"), (std::vector<std::string>{"wait 0", "wait 0"}));  // one pause, one frame
  EXPECT_TRUE(v.Only("anim").empty());
  EXPECT_EQ(v.Only("move"), (std::vector<std::string>{"move 0 1"}));
  int shown = 0;
  for (const auto& m : v.markers) shown += m.border != 0;
  EXPECT_EQ(shown, 0);  // the markers were shown at full size, then hidden by the move
}

TEST(Reentry, ClosingDuringTheComputersPauseStopsEverything) {
  Game game(MakeState(GameType::Ulmir, kOpen, {kGenius, kGenius}));
  GameState& s = game.state();
  s.current_player = 1;
  FillWeight(s);
  FakeView v(game);
  int pumps = 0;
  std::size_t closed_at = 0;
  v.on_pump = [&] {
    if (++pumps == 10) {
      game.Close();
      closed_at = v.log.size();
    }
  };
  PassTurn(game);
  ASSERT_GT(closed_at, 0u);
  EXPECT_EQ(v.log[closed_at - 1], "closed");
  for (std::size_t i = closed_at; i < v.log.size(); ++i) {
    EXPECT_TRUE(v.log[i] == "pump" || v.log[i].rfind("wait", 0) == 0) << v.log[i];
  }
  EXPECT_EQ(s.board(0, 0), 1);
  EXPECT_EQ(s.board(1, 1), 0);  // the pending move was not made
}

TEST(Reentry, BoardPressesDuringAMoveAreIgnored) {
  Game game(MakeState(GameType::Ulmir, kOpen, {kHuman, kHuman}));
  GameState& s = game.state();
  FakeView v(game);
  game.PressBoard(Mid(0), Mid(0));
  v.on_pump = [&] {
    game.PressBoard(Mid(0), Mid(0));  // own piece: would select
    game.PressBoard(Mid(0), Mid(2));  // a target: would move again
  };
  game.PressBoard(Mid(1), Mid(1));
  EXPECT_EQ(v.Only("highlight").size(), 1u);
  EXPECT_EQ(v.Only("move").size(), 1u);
  EXPECT_EQ(s.board(0, 2), 0);
}

TEST(Reentry, ANewGameStartedInsideAPumpIsNotContinuedByTheOldEngine) {
  Game game(MakeState(GameType::Ulmir, kOpen, {kGenius, kGenius}));
  GameState& s = game.state();
  s.current_player = 1;
  FillWeight(s);
  FakeView v(game);
  SetupChoices next;
  next.board_path = std::string(ULMIR_DATA_DIR) + "/Boards/mala.ulm";
  next.kinds = {kHuman, kHuman, 0, 0};
  next.names = {"Ema", "Jan", "", ""};
  bool restarted = false;
  v.on_pump = [&] {
    if (restarted) return;
    restarted = true;
    game.Close();
    EXPECT_EQ(game.Start(next), "");
  };
  PassTurn(game);
  EXPECT_TRUE(restarted);
  EXPECT_EQ(game.generation(), 1u);
  EXPECT_FALSE(s.game_over);
  EXPECT_EQ(game.engine().depth, 0);
  EXPECT_EQ(s.current_player, 0);
  EXPECT_EQ(s.board_width, 6);
  EXPECT_EQ(s.board(0, 0), 1);
  EXPECT_EQ(s.board(5, 0), 2);
  int pieces = 0;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) pieces += s.board(x, y) == 1 || s.board(x, y) == 2;
  }
  EXPECT_EQ(pieces, 4);  // nobody has moved in the new game
  EXPECT_TRUE(v.Only("move").empty());
}

// The game says when its engine has returned: once, at the end of the outermost move or turn change,
// never from inside it, and not for a selection, which runs no engine.
TEST(Idle, TheGameSaysOnceWhenItsEngineHasReturned) {
  Game game(MakeState(GameType::Ulmir, kOpen, {kHuman, kProfessional}));
  GameState& s = game.state();
  FillWeight(s);
  FakeView v(game);
  std::vector<std::size_t> idle_at;  // the length of the log at each call
  game.on_idle = [&] {
    EXPECT_FALSE(game.busy());
    idle_at.push_back(v.log.size());
  };
  int pumps_while_busy = 0;
  v.on_pump = [&] { pumps_while_busy += game.busy(); };
  game.PressBoard(Mid(0), Mid(0));
  EXPECT_TRUE(idle_at.empty());
  game.PressBoard(Mid(1), Mid(1));  // the human's step, then the computer's whole turn
  ASSERT_EQ(idle_at.size(), 1u);
  EXPECT_EQ(idle_at[0], v.log.size());  // after everything the engine did
  EXPECT_EQ(pumps_while_busy, static_cast<int>(v.Only("pump").size()));
  EXPECT_EQ(v.Only("move").size(), 2u);
  EXPECT_EQ(s.current_player, 0);
}

// A game started from inside the engine's event pump nests in it: the engine goes idle once, when
// the outer turn change has returned.
TEST(Idle, AStartInsideThePumpDoesNotEndTheOuterEngine) {
  Game game(MakeState(GameType::Ulmir, kOpen, {kGenius, kGenius}));
  game.state().current_player = 1;
  FillWeight(game.state());
  FakeView v(game);
  SetupChoices next;
  next.board_path = std::string(ULMIR_DATA_DIR) + "/Boards/mala.ulm";
  next.kinds = {kHuman, kHuman, 0, 0};
  int idles = 0;
  game.on_idle = [&] { ++idles; };
  bool restarted = false;
  v.on_pump = [&] {
    if (restarted) return;
    restarted = true;
    game.Close();
    EXPECT_EQ(game.Start(next), "");
    EXPECT_EQ(idles, 0);
  };
  PassTurn(game);
  EXPECT_TRUE(restarted);
  EXPECT_EQ(idles, 1);
  EXPECT_FALSE(game.busy());
}

TEST(StartGame, RefusesABadBoardAndKeepsTheRunningGame) {
  Game game(MakeState(GameType::Ulmir, kOpen, {kHuman, kHuman}));
  GameState& s = game.state();
  FakeView v(game);
  SetupChoices setup;
  setup.board_path = "/nonexistent/x.ulm";
  setup.kinds = {kHuman, kHuman, 0, 0};
  EXPECT_EQ(game.Start(setup), "Desku 'x.ulm' nelze otevřít.");
  EXPECT_TRUE(v.log.empty());
  EXPECT_EQ(s.board_width, 7);
  EXPECT_EQ(s.board(0, 0), 1);
}

TEST(StartGame, NobodySlotsLoseTheirPiecesAndAreOutAtTheFirstTurn) {
  Game game;
  const GameState& s = game.state();
  FakeView v(game);
  SetupChoices setup;
  setup.board_path = std::string(ULMIR_DATA_DIR) + "/Boards/ctverec.ulm";
  setup.kinds = {kBeginner, 0, kHuman, kGenius};
  setup.names = {"a", "b", "Karel", "d"};
  setup.figures = {4, 0, 1, 5};
  setup.type = GameType::Dessavar;
  ASSERT_EQ(game.Start(setup), "");
  EXPECT_EQ(s.players[0].name, "PC Začátečník");
  EXPECT_EQ(s.players[1].name, "(nikdo)");
  EXPECT_EQ(s.players[2].name, "Karel");
  EXPECT_EQ(s.players[3].name, "PC Génius");
  EXPECT_EQ(s.players[0].hue, 70);
  EXPECT_EQ(s.board(10, 0), 0);  // slot 1's corner piece is gone
  EXPECT_EQ(s.players[1].kind, kNobody);
  EXPECT_EQ(v.Only("out").front(), "out 1");
  EXPECT_EQ(s.current_player, 2);  // the computer of slot 0 moved, slot 1 is out, the human is on turn
  EXPECT_EQ(v.Only("move").size(), 1u);
  EXPECT_DOUBLE_EQ(s.weights[3][2], 2.01);
  EXPECT_EQ(v.Only("frame").size(), 44u);
}

}  // namespace
}  // namespace ulmir
