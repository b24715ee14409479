/*
 * Checks the tables and the board a new game is built from. BuildCellTables gives each cell a
 * shape and a table of reach values for nearby offsets. PlaceBoard followed by PlaceBlockedRing
 * lays a board inside a blocked border, and InitialiseState sets the seats and the starting
 * values.
 */
#include "core/game_state.h"

#include <gtest/gtest.h>

#include "core/board_file.h"

namespace ulmir {
namespace {

int CountReach(const ReachTable& t, int value) {
  int n = 0;
  for (int v : t) n += v == value;
  return n;
}

TEST(BuildCellTables, UlmirIsACheckerboardOfFullAndSmallCells) {
  GameState s;
  BuildCellTables(s, GameType::Ulmir);
  // In Ulmir the shape is 1 where x + y is even and 0 where it is odd, and this holds for negative
  // coordinates too: (-1, -1) sums to -2 and (-2, -1) to -3.
  EXPECT_EQ(s.cell_shape(0, 0), 1);
  EXPECT_EQ(s.cell_shape(1, 0), 0);
  EXPECT_EQ(s.cell_shape(-1, -1), 1);
  EXPECT_EQ(s.cell_shape(-2, -1), 0);
  EXPECT_EQ(s.cell_shape(50, 50), 1);
  EXPECT_EQ(s.cell_shape(-2, 50), 1);
}

TEST(BuildCellTables, DessavarHasOnlyFullCells) {
  GameState s;
  // Rebuilding the tables for Dessavar must overwrite every small cell that the Ulmir tables left.
  BuildCellTables(s, GameType::Ulmir);  // a previous game of the other type
  BuildCellTables(s, GameType::Dessavar);
  for (int x = -2; x <= 50; ++x) {
    for (int y = -2; y <= 50; ++y) {
      ASSERT_EQ(s.cell_shape(x, y), 1) << x << "," << y;
      ASSERT_EQ(CountReach(s.reach(x, y), 2), 8);
    }
  }
}

TEST(BuildCellTables, ReachFollowsTheCellsOwnShape) {
  GameState s;
  BuildCellTables(s, GameType::Ulmir);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {-2, -1}, {-1, -1}, {50, 49}}) {
    const ReachTable& t = s.reach(x, y);
    if (s.cell_shape(x, y) == 1) {
      EXPECT_EQ(CountReach(t, 2), 8);
      EXPECT_EQ(CountReach(t, 1), 16);
    } else {
      // A small cell reaches fewer offsets. Its counts of 4, 16 and 5 add to 25, the number of
      // offsets from -2 to 2 on both axes that the symmetry loop below walks.
      EXPECT_EQ(CountReach(t, 2), 4);
      EXPECT_EQ(CountReach(t, 1), 16);
      EXPECT_EQ(CountReach(t, 0), 5);
      EXPECT_EQ(s.ReachOf(x, y, 2, 2), 0);
      EXPECT_EQ(s.ReachOf(x, y, 1, 1), 1);  // a diagonal small square is a jump
      EXPECT_EQ(s.ReachOf(x, y, 0, -1), 2);
    }
    EXPECT_EQ(s.ReachOf(x, y, 0, 0), 0);
    // Reach depends on the offset only up to swapping x and y.
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) EXPECT_EQ(s.ReachOf(x, y, dx, dy), s.ReachOf(x, y, dy, dx));
    }
  }
}

BoardData FilledBoard(int w, int h, std::uint8_t code) {
  BoardData b;
  b.width = w;
  b.height = h;
  b.player_count = 2;
  b.cells.assign(static_cast<std::size_t>(w * h), code);
  return b;
}

TEST(GameStart, RingOfBlockedCellsSurroundsTheBoard) {
  for (auto [w, h] : {std::pair{6, 6}, {15, 10}, {1, 1}, {50, 50}}) {
    GameState s;
    PlaceBoard(s, FilledBoard(w, h, 0));
    PlaceBlockedRing(s);
    // The ring is two cells deep on every side: at -2 and -1 before the board, and at w and w + 1
    // after it.
    EXPECT_EQ(s.board(-2, -2), kBlocked);
    EXPECT_EQ(s.board(w + 1, h + 1), kBlocked);
    EXPECT_EQ(s.board(-1, 0), kBlocked);
    EXPECT_EQ(s.board(w, h), kBlocked);
    EXPECT_EQ(s.board(w - 1, h - 1), kEmpty);
    EXPECT_EQ(s.board(0, 0), kEmpty);
  }
}

TEST(GameStart, SmallerSecondBoardLeavesCellsBeyondItsRingAlone) {
  GameState s;
  PlaceBoard(s, FilledBoard(12, 12, 3));
  PlaceBlockedRing(s);
  PlaceBoard(s, FilledBoard(6, 6, 1));
  PlaceBlockedRing(s);
  // Traced: the 12 by 12 board of code 3 put its ring at 12 and 13. The 6 by 6 board overwrites
  // cells 0 to 5 and puts its own ring at 6 and 7, so (8, 8) keeps the old 3 and (13, 13) the old
  // ring.
  EXPECT_EQ(s.board(5, 5), 1);
  EXPECT_EQ(s.board(7, 7), kBlocked);
  EXPECT_EQ(s.board(8, 8), 3);  // stale, beyond the ring; no rule reads it
  EXPECT_EQ(s.board(13, 13), kBlocked);
}

TEST(InitialiseState, GivesSeatsTheirCodesAndTheStartingSpeed) {
  GameState s;
  s.speed = 90;
  InitialiseState(s);
  for (int i = 0; i < kSeats; ++i) EXPECT_EQ(s.players[i].code, i + 1);
  // The speed set beforehand is replaced, not kept.
  EXPECT_EQ(s.speed, 49);
  EXPECT_DOUBLE_EQ(s.margin_x, 0.2);
}

}  // namespace
}  // namespace ulmir
