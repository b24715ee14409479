#include "core/rules.h"

#include <gtest/gtest.h>

#include "core/procedures.h"
#include "core/rounding.h"
#include "tests/core/fake_view.h"

namespace ulmir {
namespace {

using testing::FakeView;
using testing::MakeState;

const std::vector<std::string> kEmpty7 = {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"};

int CountMarks(const GameState& s, int value) {
  int n = 0;
  for (int x = -2; x <= s.board_width + 1; ++x) {
    for (int y = -2; y <= s.board_height + 1; ++y) n += s.targets(x, y) == value;
  }
  return n;
}

TEST(Targets, FollowTheShapeOfTheSelectedCell) {
  const struct {
    GameType type;
    int x, y, steps, jumps;
  } cases[] = {
      {GameType::Ulmir, 3, 3, 8, 16},     // eight-sided
      {GameType::Ulmir, 3, 2, 4, 16},     // small square: no ring corners
      {GameType::Dessavar, 3, 2, 8, 16},  // every cell is full
      {GameType::Ulmir, 0, 0, 3, 5},      // corner: the ring is never a target
  };
  for (const auto& c : cases) {
    Game game(MakeState(c.type, kEmpty7, {kHuman, kHuman}));
    GameState& s = game.state();
    s.board(c.x, c.y) = 1;
    FakeView v(game);
    SelectPiece(game, c.x, c.y);
    EXPECT_EQ(CountMarks(s, 2), c.steps) << c.x << "," << c.y;
    EXPECT_EQ(CountMarks(s, 1), c.jumps) << c.x << "," << c.y;
    int borders4 = 0;
    for (const auto& m : v.markers) borders4 += m.border == 4;
    EXPECT_EQ(borders4, c.steps);
  }
}

TEST(Targets, OccupiedCellsAreNeverMarkedAndSmallSquareMarkersAreCentred) {
  Game game(MakeState(GameType::Ulmir, kEmpty7, {kHuman, kHuman}));
  GameState& s = game.state();
  s.board(3, 3) = 1;
  s.board(4, 3) = 2;  // small square, step neighbour
  s.board(3, 5) = 5;  // jump target, blocked
  FakeView v(game);
  SelectPiece(game, 3, 3);
  EXPECT_EQ(s.targets(4, 3), 0);
  EXPECT_EQ(s.targets(3, 5), 0);
  EXPECT_EQ(s.targets(2, 3), 2);
  // Cell (2, 3) is a small square: 37.5 % of the cell, centred.
  const Rect& box = v.markers[MarkerNumber(-1, 0)].box;
  EXPECT_EQ(box.width, 18);
  EXPECT_EQ(box.left, FloorToInt(31.25 / 2 + 2.2 * 50));
  EXPECT_TRUE(s.has_selection);
  ClearSelection(game);
  EXPECT_EQ(CountMarks(s, 1) + CountMarks(s, 2), 0);
}

TEST(IsEnemy, OnlyPiecesOfOtherPlayersAreEnemies) {
  Game game(MakeState(GameType::Ulmir, {"012345"}, {kHuman, kHuman, kHuman, kHuman}, 4));
  GameState& s = game.state();
  const bool expected[] = {false, false, true, true, true, false};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(IsEnemy(s, x, 0, 0), expected[x]) << x;
  EXPECT_FALSE(IsEnemy(s, -1, 0, 0));  // the ring
}

TEST(TakeOver, ChangesTheTargetsStepNeighboursOfEveryEnemy) {
  // Eight-sided target (2, 2): all 8 neighbours change, of two enemies at once.
  Game game(MakeState(GameType::Ulmir, {"00000", "02330", "03030", "02320", "10000"}, {kHuman, kHuman, kHuman}, 3));
  GameState& s = game.state();
  FakeView v(game);
  s.figures = {0, 1, 2, 3};
  SelectPiece(game, 0, 4);
  ASSERT_EQ(s.targets(2, 2), 1);
  MakeMove(game, 2, 2);
  EXPECT_EQ(s.board(0, 4), 0);  // jumped away
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(s.board(2 + dx, 2 + dy), 1);
  }
  // Each frame animates from the cell's own owner: slot 1 (figure 1) and slot 2 (figure 2).
  // (1, 1) is eight-sided, (2, 1) a small square.
  EXPECT_EQ(v.Only("anim 1 1").front(), "anim 1 1 " + std::to_string(PictureNumber(TakeOverPicture{1, 1, 1, 0})));
  EXPECT_EQ(v.Only("anim 2 1").front(), "anim 2 1 " + std::to_string(PictureNumber(TakeOverPicture{1, 0, 2, 0})));
  EXPECT_EQ(v.Only("move").back(), "move 0 8");
}

TEST(TakeOver, SmallSquareTargetTakesOnlyItsSideNeighbours) {
  Game game(MakeState(GameType::Ulmir, {"02220", "02020", "02221"}, {kHuman, kHuman}));
  GameState& s = game.state();
  FakeView v(game);
  SelectPiece(game, 4, 2);
  ASSERT_EQ(s.targets(2, 1), 1);
  MakeMove(game, 2, 1);  // (2, 1) is a small square, a jump away
  const std::vector<std::string> after = {"02120", "01110", "02120"};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(s.board(x, y), after[y][x] - '0') << x << "," << y;
  }
}

TEST(WeightRule, MatchesTheTableOfKinds) {
  // The last column: every level takes a "PC Mistr"'s pieces at full worth.
  const double table[4][6] = {
      {0, -0.01, -0.01, -0.01, -2, 2},
      {2.01, 2, 2, 2, -2, 2},
      {2.01, 2, 2, 2, -2, 2},
      {2.01, 2, 2, 0.1, -1, 2},
  };
  for (int mover = 2; mover <= 5; ++mover) {
    for (int owner = 1; owner <= 6; ++owner) {
      EXPECT_NEAR(WeightRule(mover, owner), table[mover - 2][owner - 1], 1e-12) << mover << " " << owner;
    }
  }
  EXPECT_DOUBLE_EQ(WeightRule(kGenius, kHuman), 2.01);
}

TEST(HitCell, RimsOfASmallSquareBelongToTheEightSidedCells) {
  Game game(MakeState(GameType::Ulmir, kEmpty7, {kHuman, kHuman}));
  GameState& s = game.state();
  s.cell_width = s.cell_height = 60;
  const struct {
    double fx, fy;
    int dx, dy;
  } cases[] = {
      {0.05, 0.50, -1, 0}, {0.50, 0.05, 0, -1}, {0.02, 0.01, 0, -1}, {0.01, 0.02, -1, 0}, {0.97, 0.05, 0, 0},
      {0.85, 0.10, 1, 0},  {0.90, 0.50, 1, 0},  {0.50, 0.90, 0, 1},  {0.10, 0.10, 0, 0},  {0.50, 0.50, 0, 0},
  };
  // (1, 0) is a small square; cell x starts at (x + 0.2) cells.
  for (const auto& c : cases) {
    const auto cell = HitCell(s, 60 + 12 + c.fx * 60, 12 + c.fy * 60);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->x, 1 + c.dx) << c.fx << "," << c.fy;
    EXPECT_EQ(cell->y, 0 + c.dy) << c.fx << "," << c.fy;
  }
  const auto on_frame = HitCell(s, 5, 100);  // the left frame
  ASSERT_TRUE(on_frame);
  EXPECT_EQ(on_frame->x, -1);
  EXPECT_FALSE(HitCell(s, -500, 10));
  EXPECT_FALSE(HitCell(s, 10 * 60, 10));
}

}  // namespace
}  // namespace ulmir
