/*
 * Checks the eight-sided window outline: the corner points computed from a width, how half-pixel
 * cut positions round, and the mask SetOctagonOutline puts on a widget, which removes the four
 * corners and is sized by the widget's width alone.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/platform/window_outline.h"

namespace ulmir {
namespace {

TEST(WinRgn, EightPointsOfBothShapedWindows) {
  EXPECT_EQ(OctagonOutlinePoints(550),
            QPolygon({{0, 140}, {140, 0}, {410, 0}, {550, 140}, {550, 410}, {410, 550}, {140, 550}, {0, 410}}));
  EXPECT_EQ(OctagonOutlinePoints(189),
            QPolygon({{0, 50}, {50, 0}, {139, 0}, {189, 50}, {189, 139}, {139, 189}, {50, 189}, {0, 139}}));
}

TEST(WinRgn, HalvesGoToTheEvenNeighbour) {
  // 550 / 4 + 3 = 140.5 and 3 * 550 / 4 - 3 = 409.5; 554 gives 141.5 and 412.5.
  EXPECT_EQ(OctagonOutlinePoints(550)[1], QPoint(140, 0));
  EXPECT_EQ(OctagonOutlinePoints(550)[2], QPoint(410, 0));
  // With 554 the halves go 141.5 to 142 and 412.5 to 412, while 550 took 140.5 to 140 and 409.5 to
  // 410, so a half rounds neither always up nor always down.
  EXPECT_EQ(OctagonOutlinePoints(554)[1], QPoint(142, 0));
  EXPECT_EQ(OctagonOutlinePoints(554)[2], QPoint(412, 0));
}

TEST(WinRgn, CornersNoLongerBelongToTheWindow) {
  QWidget w;
  w.resize(550, 550);
  SetOctagonOutline(w);
  const QRegion mask = w.mask();
  for (QPoint corner : {QPoint(2, 2), QPoint(547, 2), QPoint(2, 547), QPoint(547, 547), QPoint(60, 60)}) {
    EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
  }
  for (QPoint inside : {QPoint(275, 275), QPoint(275, 1), QPoint(1, 275), QPoint(80, 80), QPoint(470, 470)}) {
    EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
  }
}

TEST(WinRgn, OnlyTheWidthCounts) {
  // A window taller than wide loses everything below the square.
  QWidget w;
  w.resize(189, 300);
  SetOctagonOutline(w);
  // (94, 150) lies inside the 189 x 189 octagon; (94, 250) is below it, so the extra 111 pixels of
  // height stay cut off.
  EXPECT_TRUE(w.mask().contains(QPoint(94, 150)));
  EXPECT_FALSE(w.mask().contains(QPoint(94, 250)));
}

}  // namespace
}  // namespace ulmir
