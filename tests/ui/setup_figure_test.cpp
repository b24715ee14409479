#include <gtest/gtest.h>

#include "tests/ui/setup_program_dir.h"
#include "ui/setup/figure_chooser.h"

namespace ulmir {
namespace {

TEST(FigureAt, PressTable) {
  struct Case {
    double x, y;
    int figure;
  } cases[] = {
      {70, 70, 0},    // inside the small square of figure 0
      {170, 70, 2},   // eight-sided plate
      {270, 170, 5},  //
      {70, 170, 1},   //
      {170, 170, 3},  // small square in the middle of the bottom row
      {270, 70, 4},   //
      {25, 60, -1},   // left rim of cell (0, 0): belongs to column -1, which does not exist
      {110, 60, 2},   // right rim of cell (0, 0): figure 2's plate
      {60, 110, 1},   // bottom rim of cell (0, 0): figure 1's plate
      {114, 20, 0},   // the top right corner of cell (0, 0) passes neither rim test
      {60, 20, -1},   // top rim of cell (0, 0): row -1
      {170, 123, 2},  // top rim of the small square of figure 3: figure 2's plate
      {270, 110, 5},  // bottom rim of the small square of figure 4: figure 5's plate
      {10, 10, -1},   // before the grid
      {70, 230, -1},  // below row 1
      {320, 70, -1},  // right of column 2
  };
  for (const Case& c : cases) EXPECT_EQ(FigureAt(c.x, c.y), c.figure) << c.x << "," << c.y;
}

TEST(FigureAt, RightAndBottomRimsAreShiftedNotMirrored) {
  // In cell (0, 0) the right rim's strip is widest next to the square (the whole cell height)
  // and narrowest at the cell's outer edge.
  EXPECT_EQ(FigureAt(101, 18), 2);  // fx 0.84, fy 0.01: next to the square, at the top edge
  EXPECT_EQ(FigureAt(116, 18), 0);  // fx 0.99: at the outer edge only 1/6 .. 5/6 belongs to it
  EXPECT_EQ(FigureAt(116, 50), 2);  // fy 0.33 lies inside that middle part
}

class Chooser : public ::testing::Test {
 protected:
  std::array<std::uint8_t, 4> fig_{0, 1, 2, 3};
};

TEST_F(Chooser, HighlightFramesTheRowsFigure) {
  fig_[2] = 5;
  FigureChooser w(fig_, 2);
  EXPECT_EQ(w.size(), QSize(332, 231));
  EXPECT_EQ(w.OuterHighlight(), QRect(216, 116, 100, 100));
  EXPECT_EQ(w.InnerHighlight(), QRect(219, 119, 94, 94));
}

TEST_F(Chooser, APickSetsTheFigureAndCloses) {
  FigureChooser w(fig_, 1);
  w.show();
  testing::Click(&w, QPoint(170, 70));
  EXPECT_EQ(fig_, (std::array<std::uint8_t, 4>{0, 2, 2, 3}));  // the same figure twice is allowed here
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.OuterHighlight().topLeft(), QPoint(116, 16));
}

TEST_F(Chooser, APressBesideTheFiguresPicksNothing) {
  FigureChooser w(fig_, 0);
  w.show();
  testing::Click(&w, QPoint(25, 60));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(fig_[0], 0);
}

TEST_F(Chooser, ClosingWithoutAPickKeepsTheFigure) {
  FigureChooser w(fig_, 3);
  w.show();
  w.close();
  EXPECT_EQ(fig_, (std::array<std::uint8_t, 4>{0, 1, 2, 3}));
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace ulmir
