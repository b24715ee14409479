// The numbers the view interface gives its pictures and target markers.
#include <gtest/gtest.h>

#include <set>

#include "core/game_view.h"
#include "core/procedures.h"
#include "tests/core/fake_view.h"

namespace ulmir {
namespace {

// Every take-over picture (frame, shape, from figure, to figure) is encoded and then decoded
// again. Pictures whose from and to figures are equal still get a number, but that number decodes
// to nothing.
TEST(PictureNumbers, EveryTakeOverFrameComesBackFromItsNumber) {
  std::set<int> numbers;
  for (int frame = 1; frame <= kTakeOverFrames; ++frame) {
    for (int shape = 0; shape < 2; ++shape) {
      for (int from = 0; from < kFigures; ++from) {
        for (int to = 0; to < kFigures; ++to) {
          const TakeOverPicture picture{frame, shape, from, to};
          const int number = PictureNumber(picture);
          numbers.insert(number);
          if (from == to) {
            EXPECT_FALSE(TakeOverPictureNumbered(number).has_value()) << number;
          } else {
            EXPECT_EQ(TakeOverPictureNumbered(number), picture) << number;
          }
        }
      }
    }
  }
  // The set holds one distinct number per loop pass, including the from == to passes: 2 shapes ×
  // kTakeOverFrames × kFigures × kFigures. No two combinations may share a number.
  EXPECT_EQ(numbers.size(), 2u * kTakeOverFrames * kFigures * kFigures);
  // What files and caches have always been keyed by.
  EXPECT_EQ(PictureNumber(TakeOverPicture{2, 1, 4, 3}), 543);
}

// Negative numbers, zero and the listed values around the take-over ranges must all decode to no
// picture.
TEST(PictureNumbers, NumbersOutsideTheTakeOverBlocksNameNoFrame) {
  for (int number : {-101, 0, 99, 100, 156, 166, 199, 355, 699, 700, 1000}) {
    EXPECT_FALSE(TakeOverPictureNumbered(number).has_value()) << number;
  }
}

// Cell pictures for every code from kEmpty to kBlocked, two shapes each, must fill 0 to
// kCellPictures - 1 with no gap. Figure pictures are checked the other way round: each number is
// decoded, must name a valid figure, and must encode back to itself.
TEST(PictureNumbers, CellsAndFiguresAreNumberedDenselyTwoShapesEach) {
  std::set<int> cells;
  for (int code = kEmpty; code <= kBlocked; ++code) {
    for (int shape = 0; shape < 2; ++shape) cells.insert(PictureNumber(CellPicture{code, shape}));
  }
  EXPECT_EQ(cells.size(), static_cast<std::size_t>(kCellPictures));
  EXPECT_EQ(*cells.begin(), 0);
  EXPECT_EQ(*cells.rbegin(), kCellPictures - 1);
  for (int number = 0; number < kFigurePictures; ++number) {
    const FigurePicture figure = FigurePictureNumbered(number);
    EXPECT_LT(figure.figure, kFigures);
    EXPECT_EQ(PictureNumber(figure), number);
  }
}

// The 25 offsets of the 5 × 5 window, centre included, must map one to one onto 0 to
// kTargetMarkers - 1.
TEST(MarkerNumbers, EachOffsetHasItsOwnMarker) {
  std::set<int> numbers;
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) numbers.insert(MarkerNumber(dx, dy));
  }
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kTargetMarkers));
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(*numbers.rbegin(), kTargetMarkers - 1);
}

// The only piece sits in the middle of a 5 × 5 board, at (2, 2). After it is selected, each marker
// box must contain the centre of the cell at its offset.
TEST(MarkerNumbers, EachMarkerIsPlacedOverTheCellOfItsOffset) {
  Game game(testing::MakeState(GameType::Dessavar, {"00000", "00000", "00100", "00000", "00000"}, {kHuman, kHuman}));
  const GameState& s = game.state();
  testing::FakeView v(game);
  SelectPiece(game, 2, 2);
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const Rect& box = v.markers[MarkerNumber(dx, dy)].box;
      if (dx == 0 && dy == 0) {
        EXPECT_EQ(box.width, 0);  // the selected piece's own cell
        continue;
      }
      // The cell centre lies margin + 2 + offset + 0.5 cells from the origin. For example, dx = -2
      // gives (margin_x + 0.5) × cell_width.
      const double middle_x = (s.margin_x + 2 + dx + 0.5) * s.cell_width;
      const double middle_y = (s.margin_y + 2 + dy + 0.5) * s.cell_height;
      EXPECT_GT(middle_x, box.left) << dx << "," << dy;
      EXPECT_LT(middle_x, box.right()) << dx << "," << dy;
      EXPECT_GT(middle_y, box.top) << dx << "," << dy;
      EXPECT_LT(middle_y, box.bottom()) << dx << "," << dy;
    }
  }
}

}  // namespace
}  // namespace ulmir
