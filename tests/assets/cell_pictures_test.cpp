// Pixel facts of the board pictures that the board drawing and input rely on.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <vector>

#include "assets/pictures.h"

namespace ulmir {
namespace {

bool IsBlack(QRgb c) { return qAlpha(c) == 255 && qRed(c) < 8 && qGreen(c) < 8 && qBlue(c) < 8; }

// The pixel under the point (fx, fy) of the cell, in cells.
QRgb At(const QImage& img, double fx, double fy) {
  const int x = std::min(img.width() - 1, static_cast<int>(fx * img.width()));
  const int y = std::min(img.height() - 1, static_cast<int>(fy * img.height()));
  return img.pixel(x, y);
}

// Square cells at the smallest and largest sizes the game uses, the reference size, and
// cells wider or taller than high.
const std::vector<QSize> kCellSizes{{35, 35}, {100, 100}, {255, 255}, {70, 45}, {45, 70}};

TEST(HolePicture, InnerSquareIsBlackAndTheRimsAreNot) {
  for (QSize size : kCellSizes) {
    const QImage hole = Picture(Pic::Hole, 0, size);
    ASSERT_EQ(hole.size(), size);
    // Well inside 1/6 .. 5/6: black. The margin covers the wall and one pixel of rounding.
    const double mx = 0.05 + 1.5 / size.width();
    const double my = 0.05 + 1.5 / size.height();
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const double fx = (x + 0.5) / size.width();
        const double fy = (y + 0.5) / size.height();
        if (fx > 1.0 / 6 + mx && fx < 5.0 / 6 - mx && fy > 1.0 / 6 + my && fy < 5.0 / 6 - my) {
          ASSERT_TRUE(IsBlack(hole.pixel(x, y))) << size.width() << "x" << size.height() << " at " << x << "," << y;
        }
      }
    }
    // The four rims around it are plates, not black.
    for (auto [fx, fy] : {std::pair{0.06, 0.5}, {0.94, 0.5}, {0.5, 0.06}, {0.5, 0.94}}) {
      EXPECT_FALSE(IsBlack(At(hole, fx, fy))) << size.width() << "x" << size.height() << " at " << fx << "," << fy;
    }
  }
}

TEST(SmallSquarePicture, InnerSquareEndsAtASixth) {
  // Across the middle row the inner square's plate starts just inside 1/6 and the rim (a
  // different shade) lies just outside it, on both sides.
  for (QSize size : kCellSizes) {
    const QImage empty = Picture(Pic::Empty, 0, size);
    const QImage hole = Picture(Pic::Hole, 0, size);
    // Past the hole's wall and the outline on the inside, well within the rim outside.
    const double d = 0.05 + 2.0 / std::min(size.width(), size.height());
    for (double edge : {1.0 / 6, 5.0 / 6}) {
      const double inside = edge < 0.5 ? edge + d : edge - d;
      const double outside = edge < 0.5 ? edge - d : edge + d;
      // Inside the edge the hole is black; outside, both pictures show the same rim.
      EXPECT_TRUE(IsBlack(At(hole, inside, 0.5))) << size.width() << " x " << edge;
      EXPECT_TRUE(IsBlack(At(hole, 0.5, inside))) << size.width() << " y " << edge;
      EXPECT_EQ(At(hole, outside, 0.5), At(empty, outside, 0.5)) << size.width() << " x " << edge;
      EXPECT_EQ(At(hole, 0.5, outside), At(empty, 0.5, outside)) << size.width() << " y " << edge;
    }
  }
}

TEST(FramePieces, AreBlackOutsideTheirStrips) {
  for (QSize size : kCellSizes) {
    const QImage sides = Picture(Pic::Frame, 0, size);
    const QImage ends = Picture(Pic::Frame, 1, size);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const double fx = (x + 0.5) / size.width();
        const double fy = (y + 0.5) / size.height();
        if (fx > 0.2 && fx < 0.8) {
          ASSERT_TRUE(IsBlack(sides.pixel(x, y))) << x << "," << y;
        }
        if (fy > 0.2 && fy < 0.8) {
          ASSERT_TRUE(IsBlack(ends.pixel(x, y))) << x << "," << y;
        }
      }
    }
    // The strips hold the rims.
    EXPECT_FALSE(IsBlack(At(sides, 0.08, 0.5)));
    EXPECT_FALSE(IsBlack(At(sides, 0.92, 0.5)));
    EXPECT_FALSE(IsBlack(At(ends, 0.5, 0.08)));
    EXPECT_FALSE(IsBlack(At(ends, 0.5, 0.92)));
  }
}

TEST(FramePieces, RimsArePartedAlongTheDiagonals) {
  // The left rim holds the points with fy > fx near the left edge, the top rim those with
  // fx > fy: the lines the board input uses to give a press to a neighbour.
  const QImage sides = Picture(Pic::Frame, 0, QSize(255, 255));
  const QImage ends = Picture(Pic::Frame, 1, QSize(255, 255));
  EXPECT_FALSE(IsBlack(At(sides, 0.04, 0.12)));
  EXPECT_TRUE(IsBlack(At(sides, 0.12, 0.04)));
  EXPECT_TRUE(IsBlack(At(ends, 0.04, 0.12)));
  EXPECT_FALSE(IsBlack(At(ends, 0.12, 0.04)));
  // And at the lower right, where the right and bottom rims meet.
  EXPECT_FALSE(IsBlack(At(sides, 0.96, 0.88)));
  EXPECT_TRUE(IsBlack(At(sides, 0.88, 0.96)));
}

// Mean difference of the pixels along a seam: cells side by side must continue each other.
double SeamDifference(const QImage& a, const QImage& b, bool horizontal) {
  double sum = 0;
  const int n = horizontal ? a.height() : a.width();
  for (int i = 0; i < n; ++i) {
    const QRgb p = horizontal ? a.pixel(a.width() - 1, i) : a.pixel(i, a.height() - 1);
    const QRgb q = horizontal ? b.pixel(0, i) : b.pixel(i, 0);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
  }
  return sum / (3.0 * n);
}

TEST(UlmirTiling, NeighbouringCellsJoinWithoutASeam) {
  for (QSize size : kCellSizes) {
    const QImage full = Picture(Pic::Empty, 1, size);
    const QImage square = Picture(Pic::Empty, 0, size);
    const QImage piece = Picture(Pic::Piece, 3, size);
    const QImage hole = Picture(Pic::Hole, 0, size);
    // Eight-sided then small square, in both orders and directions; contents do not matter.
    EXPECT_LT(SeamDifference(full, square, true), 12) << size.width() << "x" << size.height();
    EXPECT_LT(SeamDifference(square, full, true), 12) << size.width() << "x" << size.height();
    EXPECT_LT(SeamDifference(full, square, false), 12) << size.width() << "x" << size.height();
    EXPECT_LT(SeamDifference(square, piece, false), 12) << size.width() << "x" << size.height();
    EXPECT_LT(SeamDifference(hole, piece, true), 12) << size.width() << "x" << size.height();
  }
}

TEST(TakeOverFrames, ExistForEveryOrderedPairOfDifferentFigures) {
  const std::vector<int> indices = PictureIndices(Pic::TakeOver);
  EXPECT_EQ(indices.size(), 180u);
  for (int index : indices) {
    const int from_figure = index % 100 / 10;
    const int to_figure = index % 10;
    EXPECT_NE(from_figure, to_figure) << index;
    EXPECT_GE(index, 101);
    EXPECT_LE(index, 654);
  }
  for (int frame = 1; frame <= 3; ++frame) {
    for (int shape = 0; shape < 2; ++shape) {
      for (int from_figure = 0; from_figure < 6; ++from_figure) {
        for (int to_figure = 0; to_figure < 6; ++to_figure) {
          const TakeOverPicture picture{frame, shape, from_figure, to_figure};
          const QImage img = Picture(picture, QSize(24, 24));
          EXPECT_EQ(img.isNull(), from_figure == to_figure) << PictureNumber(picture);
        }
      }
    }
  }
  // Indices between the blocks name nothing.
  for (int index : {0, 100, 156, 166, 199, 356, 400, 660, 700, 1000, -101}) {
    EXPECT_TRUE(Picture(Pic::TakeOver, index, QSize(24, 24)).isNull()) << index;
  }
}

TEST(TakeOverFrames, ChangeStepByStep) {
  // Blue rhombus to orange ball: frame 1 still shows mostly blue, frame 3 mostly orange.
  auto count = [](const QImage& img, bool blue) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QColor p = img.pixelColor(x, y);
        if (blue ? p.blue() > p.red() + 60 : p.red() > p.blue() + 60) ++n;
      }
    }
    return n;
  };
  for (int shape = 0; shape < 2; ++shape) {
    const QImage first = Picture(TakeOverPicture{1, shape, 0, 1}, QSize(100, 100));
    const QImage last = Picture(TakeOverPicture{3, shape, 0, 1}, QSize(100, 100));
    EXPECT_GT(count(first, true), 4 * count(first, false)) << shape;
    EXPECT_GT(count(last, false), 4 * count(last, true)) << shape;
  }
}

}  // namespace
}  // namespace ulmir
