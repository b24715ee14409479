#include "ui/game/layout.h"

#include <gtest/gtest.h>

namespace ulmir {
namespace {

TEST(LayoutBoard, CellsFollowTheScreenHeight) {
  const struct {
    int w, h, cellW, cellH;
    double hraW, hraH;
  } cases[] = {
      {10, 10, 70, 70, 728, 728},
      {15, 10, 45, 70, 693, 728},
      {10, 15, 65, 45, 676, 693},
      {6, 6, 120, 120, 768, 768},
  };
  for (const auto& c : cases) {
    const BoardLayout l = LayoutBoard(768, 1024, 740, c.w, c.h);
    EXPECT_EQ(l.CellW, c.cellW) << c.w << "x" << c.h;
    EXPECT_EQ(l.CellH, c.cellH) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(l.Hra.width, c.hraW);
    EXPECT_DOUBLE_EQ(l.Hra.height, c.hraH);
  }
  const BoardLayout six = LayoutBoard(768, 1024, 740, 6, 6);
  EXPECT_LT(six.Hra.top, 0);  // taller than the window: cut at the top and bottom
  // Cell (9, 9) of the 10 x 10 board stands at (644, 644) on the surface.
  const BoardLayout ten = LayoutBoard(768, 1024, 768, 10, 10);
  EXPECT_EQ(9 * ten.CellW + 14, 644);
  EXPECT_DOUBLE_EQ(ten.Hra.left, 1024 - 728 - 20 / 2);
}

TEST(LayoutBoard, CellsNeverExceed255Pixels) {
  const BoardLayout l = LayoutBoard(2160, 3840, 2160, 6, 6);
  EXPECT_EQ(l.CellW, 255);
  EXPECT_EQ(l.CellH, 255);
}

// A name is as wide as 8 pixels per character per point, roughly like a real font.
double FakeMeasure(const std::string& text, double size) { return static_cast<double>(text.size()) * size * 0.6; }

TEST(LayoutPanel, EntriesStackAndNamesFit) {
  BoardLayout board;
  board.CellW = board.CellH = 35;
  board.Hra = {500, 20, 300, 300};
  const std::string longName(300, 'W');
  const PanelLayout p = LayoutPanel(board, 740, 3, {"Eva", longName, "Adam", ""}, FakeMeasure);
  EXPECT_DOUBLE_EQ(p.names[0].box.height, 49);
  EXPECT_DOUBLE_EQ(p.names[0].nameLeft, 56);
  EXPECT_DOUBLE_EQ(p.names[2].box.top, 98);
  EXPECT_NEAR(p.names[0].fontSize, 16.9, 1e-9);
  EXPECT_DOUBLE_EQ(p.names[1].fontSize, 8);
  EXPECT_DOUBLE_EQ(p.players.width, 500 - 8 - 10);
  EXPECT_DOUBLE_EQ(p.players.height, 147);
  EXPECT_DOUBLE_EQ(p.players.top, (740 - 147) / 2.0);
  EXPECT_DOUBLE_EQ(p.columns[1].left, p.score.width / 3);
  EXPECT_DOUBLE_EQ(p.score.top + p.score.height, 740);
  EXPECT_DOUBLE_EQ(p.minimiseButton.left, 4 + 54 + 4);
  EXPECT_DOUBLE_EQ(p.names[0].bandEnd.right(), p.players.width);
}

}  // namespace
}  // namespace ulmir
