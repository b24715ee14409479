/*
 * Checks the EdBoard model without any widget: tile geometry on the 360-pixel board, resizing
 * within limits, mapping points to cells, and loading and exporting BoardData. EdW and EdH give
 * the shown size over a cell store that keeps values outside it. Shrinking and then growing brings
 * cells back, while ToBoardData exports only the shown part.
 */
#include "editor/ed_board.h"

#include <gtest/gtest.h>

namespace ulmir {
namespace {

// 360 / 7 ≈ 51.43 per cell, so column 3 starts at 3 × 51.43 ≈ 154.29. Its tile is one pixel
// narrower, 50.43.
TEST(EdBoard, TileOfColumnThreeOnASevenColumnBoard) {
  EdBoard b;
  b.EdW = 7;
  const EdRect r = TileRect(b, 3, 0);
  EXPECT_NEAR(r.x, 154.29, 0.01);
  EXPECT_NEAR(r.w, 50.43, 0.01);
  EXPECT_NEAR(EdCellW(b), 51.43, 0.01);
}

// Columns 8 and 9 of the default 10-wide board are filled. After two removals the export is 8
// wide, and after two additions the codes 3 and 5 reappear.
TEST(EdBoard, ColumnsRemovedAndAddedAgainKeepTheirCodes) {
  EdBoard b;
  for (int y = 0; y < b.EdH; ++y) {
    b.At(8, y) = 3;
    b.At(9, y) = 5;
  }
  EXPECT_TRUE(ResizeBoard(b, kEdRemoveColumn));
  EXPECT_TRUE(ResizeBoard(b, kEdRemoveColumn));
  EXPECT_EQ(b.EdW, 8);
  EXPECT_EQ(ToBoardData(b, "").Width, 8);
  EXPECT_TRUE(ResizeBoard(b, kEdAddColumn));
  EXPECT_TRUE(ResizeBoard(b, kEdAddColumn));
  const BoardData d = ToBoardData(b, "");
  for (int y = 0; y < b.EdH; ++y) {
    EXPECT_EQ(d.At(8, y), 3);
    EXPECT_EQ(d.At(9, y), 5);
  }
}

// Rows and columns stay within 6 to 48, so adding at 48 or removing at 6 is refused. A 3 × 3 board
// read from a file may grow but not shrink. A command that is not a resize, such as kEdSave,
// returns false.
TEST(EdBoard, SizeCommandsStopAtTheLimits) {
  struct Case {
    int w, h, command;
    bool changes;
    int wAfter, hAfter;
  } cases[] = {
      {10, 48, kEdAddRow, false, 10, 48},     {10, 47, kEdAddRow, true, 10, 48},
      {48, 10, kEdAddColumn, false, 48, 10},  {6, 10, kEdRemoveColumn, false, 6, 10},
      {7, 10, kEdRemoveColumn, true, 6, 10},  {10, 6, kEdRemoveRow, false, 10, 6},
      // A smaller board read from a file grows, but does not shrink further.
      {3, 3, kEdAddColumn, true, 4, 3},       {3, 3, kEdRemoveRow, false, 3, 3},
      {10, 10, kEdSave, false, 10, 10},
  };
  for (const Case& c : cases) {
    EdBoard b;
    b.EdW = c.w;
    b.EdH = c.h;
    EXPECT_EQ(ResizeBoard(b, c.command), c.changes) << c.w << "x" << c.h << " command " << c.command;
    EXPECT_EQ(b.EdW, c.wAfter);
    EXPECT_EQ(b.EdH, c.hAfter);
  }
}

// Points are clamped: 360 and 1e9 give the last column, and negative values give 0. With 9 rows of
// 40 pixels, y = 39.9 is row 0 and 40.01 is row 1. x = 154.28 still lies in column 2.
TEST(EdBoard, PointsBeyondTheGridGiveTheNearestEdgeCell) {
  EdBoard b;
  b.EdW = 7;
  b.EdH = 9;
  struct Case {
    double x, y;
    EdCell cell;
  } cases[] = {
      {0, 0, {0, 0}},          {359.9, 359.9, {6, 8}}, {360, 360, {6, 8}}, {1e9, -1e9, {6, 0}},
      {-0.5, 200, {0, 5}},     {154.29, 39.9, {3, 0}},   {154.28, 40.01, {2, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(CellAt(b, c.x, c.y), c.cell) << c.x << ", " << c.y;
}

// Only the 6 × 10 area shown before is cleared, and then the 2 × 2 data is copied in. (2, 2)
// becomes 0, while (8, 2), beyond the old width, keeps its 1.
TEST(EdBoard, LoadingClearsOnlyTheSizeShownBefore) {
  EdBoard b;
  b.EdW = 6;
  b.At(2, 2) = 4;
  b.At(8, 2) = 1;  // beyond the size shown: kept, as the store is fixed
  BoardData small;
  small.Width = 2;
  small.Height = 2;
  small.Cells = {1, 0, 0, 2};
  LoadBoard(b, small);
  EXPECT_EQ(b.EdW, 2);
  EXPECT_EQ(b.At(1, 1), 2);
  EXPECT_EQ(b.At(2, 2), 0);
  EXPECT_EQ(b.At(8, 2), 1);
}

}  // namespace
}  // namespace ulmir
