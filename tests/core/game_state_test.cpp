#include <gtest/gtest.h>

#include "core/board_file.h"
#include "core/game_state.h"

namespace ulmir {
namespace {

int CountReach(const ReachTable& t, int value) {
  int n = 0;
  for (int v : t) n += v == value;
  return n;
}

TEST(MakeCells, UlmirIsACheckerboardOfFullAndSmallCells) {
  GameState s;
  MakeCells(s, GameType::Ulmir);
  EXPECT_EQ(s.CellShape(0, 0), 1);
  EXPECT_EQ(s.CellShape(1, 0), 0);
  EXPECT_EQ(s.CellShape(-1, -1), 1);
  EXPECT_EQ(s.CellShape(-2, -1), 0);
  EXPECT_EQ(s.CellShape(50, 50), 1);
  EXPECT_EQ(s.CellShape(-2, 50), 1);
}

TEST(MakeCells, DessavarHasOnlyFullCells) {
  GameState s;
  MakeCells(s, GameType::Ulmir);  // a previous game of the other type
  MakeCells(s, GameType::Dessavar);
  for (int x = -2; x <= 50; ++x) {
    for (int y = -2; y <= 50; ++y) {
      ASSERT_EQ(s.CellShape(x, y), 1) << x << "," << y;
      ASSERT_EQ(CountReach(s.Reach(x, y), 2), 8);
    }
  }
}

TEST(MakeCells, ReachFollowsTheCellsOwnShape) {
  GameState s;
  MakeCells(s, GameType::Ulmir);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {-2, -1}, {-1, -1}, {50, 49}}) {
    const ReachTable& t = s.Reach(x, y);
    if (s.CellShape(x, y) == 1) {
      EXPECT_EQ(CountReach(t, 2), 8);
      EXPECT_EQ(CountReach(t, 1), 16);
    } else {
      EXPECT_EQ(CountReach(t, 2), 4);
      EXPECT_EQ(CountReach(t, 1), 16);
      EXPECT_EQ(CountReach(t, 0), 5);
      EXPECT_EQ(s.ReachOf(x, y, 2, 2), 0);
      EXPECT_EQ(s.ReachOf(x, y, 1, 1), 1);  // a diagonal small square is a jump
      EXPECT_EQ(s.ReachOf(x, y, 0, -1), 2);
    }
    EXPECT_EQ(s.ReachOf(x, y, 0, 0), 0);
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) EXPECT_EQ(s.ReachOf(x, y, dx, dy), s.ReachOf(x, y, dy, dx));
    }
  }
}

BoardData FilledBoard(int w, int h, std::uint8_t code) {
  BoardData b;
  b.Width = w;
  b.Height = h;
  b.PlrCount = 2;
  b.Cells.assign(static_cast<std::size_t>(w * h), code);
  return b;
}

TEST(GameStart, RingOfBlockedCellsSurroundsTheBoard) {
  for (auto [w, h] : {std::pair{6, 6}, {15, 10}, {1, 1}, {50, 50}}) {
    GameState s;
    PlaceBoard(s, FilledBoard(w, h, 0));
    SetRing(s);
    EXPECT_EQ(s.Board(-2, -2), kBlocked);
    EXPECT_EQ(s.Board(w + 1, h + 1), kBlocked);
    EXPECT_EQ(s.Board(-1, 0), kBlocked);
    EXPECT_EQ(s.Board(w, h), kBlocked);
    EXPECT_EQ(s.Board(w - 1, h - 1), kEmpty);
    EXPECT_EQ(s.Board(0, 0), kEmpty);
  }
}

TEST(GameStart, SmallerSecondBoardLeavesCellsBeyondItsRingAlone) {
  GameState s;
  PlaceBoard(s, FilledBoard(12, 12, 3));
  SetRing(s);
  PlaceBoard(s, FilledBoard(6, 6, 1));
  SetRing(s);
  EXPECT_EQ(s.Board(5, 5), 1);
  EXPECT_EQ(s.Board(7, 7), kBlocked);
  EXPECT_EQ(s.Board(8, 8), 3);  // stale, beyond the ring; no rule reads it
  EXPECT_EQ(s.Board(13, 13), kBlocked);
}

TEST(FormLoad, GivesSeatsTheirCodesAndTheStartingSpeed) {
  GameState s;
  s.Speed = 90;
  FormLoad(s);
  for (int i = 0; i < kSeats; ++i) EXPECT_EQ(s.Plr[i].Code, i + 1);
  EXPECT_EQ(s.Speed, 49);
  EXPECT_DOUBLE_EQ(s.MarginX, 0.2);
}

}  // namespace
}  // namespace ulmir
