/*
 * Checks the editor board's geometry and size rules on a default EditorBoard, which is 10 columns
 * wide. The grid fills a 360 x 360 area split evenly into cells. Resize commands keep each side
 * from shrinking below 6 or growing past 48, and they work on a fixed store, so codes outside the
 * shown size survive both resizing and loading.
 */
#include "editor/editor_board.h"

#include <gtest/gtest.h>

namespace ulmir {
namespace {

TEST(EditorBoard, TileOfColumnThreeOnASevenColumnBoard) {
  EditorBoard b;
  b.width = 7;
  const Rect r = TileRect(b, 3, 0);
  // 360 / 7 = 51.43 per column, so column 3 starts at 3 × 51.43 = 154.29, and the tile drawn in it
  // is one pixel narrower than the cell: 50.43.
  EXPECT_NEAR(r.left, 154.29, 0.01);
  EXPECT_NEAR(r.width, 50.43, 0.01);
  EXPECT_NEAR(EditorCellWidth(b), 51.43, 0.01);
}

TEST(EditorBoard, ColumnsRemovedAndAddedAgainKeepTheirCodes) {
  EditorBoard b;
  for (int y = 0; y < b.height; ++y) {
    b.At(8, y) = 3;
    b.At(9, y) = 5;
  }
  // Width 10 drops to 8 and ToBoardData writes only the 8 columns shown, yet adding two columns
  // back brings codes 3 and 5 out of the store again.
  EXPECT_TRUE(ResizeBoard(b, kEditorRemoveColumn));
  EXPECT_TRUE(ResizeBoard(b, kEditorRemoveColumn));
  EXPECT_EQ(b.width, 8);
  EXPECT_EQ(ToBoardData(b, "").width, 8);
  EXPECT_TRUE(ResizeBoard(b, kEditorAddColumn));
  EXPECT_TRUE(ResizeBoard(b, kEditorAddColumn));
  const BoardData d = ToBoardData(b, "");
  for (int y = 0; y < b.height; ++y) {
    EXPECT_EQ(d.At(8, y), 3);
    EXPECT_EQ(d.At(9, y), 5);
  }
}

TEST(EditorBoard, SizeCommandsStopAtTheLimits) {
  struct Case {
    int w, h, command;
    bool changes;
    int w_after, h_after;
  } cases[] = {
      {10, 48, kEditorAddRow, false, 10, 48},
      {10, 47, kEditorAddRow, true, 10, 48},
      {48, 10, kEditorAddColumn, false, 48, 10},
      {6, 10, kEditorRemoveColumn, false, 6, 10},
      {7, 10, kEditorRemoveColumn, true, 6, 10},
      {10, 6, kEditorRemoveRow, false, 10, 6},
      // A smaller board read from a file grows, but does not shrink further.
      {3, 3, kEditorAddColumn, true, 4, 3},
      {3, 3, kEditorRemoveRow, false, 3, 3},
      {10, 10, kEditorSave, false, 10, 10},
  };
  for (const Case& c : cases) {
    EditorBoard b;
    b.width = c.w;
    b.height = c.h;
    // kEditorSave is no size command, so ResizeBoard reports no change for it.
    EXPECT_EQ(ResizeBoard(b, c.command), c.changes) << c.w << "x" << c.h << " command " << c.command;
    EXPECT_EQ(b.width, c.w_after);
    EXPECT_EQ(b.height, c.h_after);
  }
}

TEST(EditorBoard, PointsBeyondTheGridGiveTheNearestEdgeCell) {
  EditorBoard b;
  b.width = 7;
  b.height = 9;
  struct Case {
    double x, y;
    EditorCell cell;
  } cases[] = {
      {0, 0, {0, 0}},      {359.9, 359.9, {6, 8}}, {360, 360, {6, 8}},      {1e9, -1e9, {6, 0}},
      {-0.5, 200, {0, 5}}, {154.29, 39.9, {3, 0}}, {154.28, 40.01, {2, 1}},
  };
  // On a 7 x 9 board the rows are 40 high, so y 39.9 is row 0 and 40.01 is row 1; x 154.28 falls
  // just short of column 3's start at 154.29.
  for (const Case& c : cases) EXPECT_EQ(CellAt(b, c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST(EditorBoard, LoadingClearsOnlyTheSizeShownBefore) {
  EditorBoard b;
  b.width = 6;
  b.At(2, 2) = 4;
  b.At(8, 2) = 1;  // beyond the size shown: kept, as the store is fixed
  BoardData small;
  small.width = 2;
  small.height = 2;
  small.cells = {1, 0, 0, 2};
  // Only the area shown before loading, six columns wide, is cleared, so (2, 2) becomes 0 while
  // (8, 2) keeps its 1.
  LoadBoard(b, small);
  EXPECT_EQ(b.width, 2);
  EXPECT_EQ(b.At(1, 1), 2);
  EXPECT_EQ(b.At(2, 2), 0);
  EXPECT_EQ(b.At(8, 2), 1);
}

}  // namespace
}  // namespace ulmir
