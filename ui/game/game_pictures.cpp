#include "ui/game/game_pictures.h"

#include <malloc.h>

#include <algorithm>

#include "assets/pictures.h"

namespace ulmir {
namespace {

// Cell pictures are opaque; in the board's own format they are copied without blending.
QImage Opaque(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

}  // namespace

void GamePictures::Prepare(QSize cell, const std::array<std::uint8_t, 4>& figures, int seats) {
  if (cell == size_ && figures == figures_ && seats == seats_) {
    SetBlockedLook(-1);
    return;
  }
  size_ = cell;
  figures_ = figures;
  seats_ = seats;
  for (int shape = 0; shape < 2; ++shape) empty_[shape] = Opaque(Picture(Pic::Empty, shape, cell));
  // A hole looks the same on both shapes: the small square with a black inner square.
  hole_ = Opaque(Picture(Pic::Hole, 0, cell));
  // Only the figures of this game are kept.
  for (int f = 0; f < kFigures; ++f) {
    if (std::find(figures.begin(), figures.end(), f) != figures.end()) continue;
    for (int shape = 0; shape < 2; ++shape) {
      const std::size_t i = Index(PictureNumber(FigurePicture{f, shape}));
      pieces_[i] = grey_[i] = highlight_[i] = QImage();
    }
  }
  for (int f : figures) {
    for (int shape = 0; shape < 2; ++shape) {
      const FigurePicture figure{f, shape};
      const std::size_t i = Index(PictureNumber(figure));
      pieces_[i] = Opaque(Picture(Pic::Piece, figure, cell));
      grey_[i] = Opaque(Picture(Pic::Grey, figure, cell));
      highlight_[i] = Opaque(Picture(Pic::Highlight, figure, cell));
    }
  }
  for (int c = 0; c < 2; ++c) frame_[c] = Opaque(Picture(Pic::Frame, c, cell));
  // Only the pairs of figures that can meet in this game are needed.
  take_over_.clear();
  for (int a = 0; a < seats; ++a) {
    for (int b = 0; b < seats; ++b) {
      const int from_figure = figures[static_cast<std::size_t>(a)];
      const int to_figure = figures[static_cast<std::size_t>(b)];
      if (from_figure == to_figure) continue;
      for (int frame = 1; frame <= kTakeOverFrames; ++frame) {
        for (int shape = 0; shape < 2; ++shape) {
          const TakeOverPicture picture{frame, shape, from_figure, to_figure};
          const int number = PictureNumber(picture);
          if (!take_over_.count(number)) take_over_[number] = Opaque(Picture(picture, cell));
        }
      }
    }
  }
  // This game's pictures are kept here; the cache would only pile up every size and figure seen.
  ForgetPictures({Pic::Empty, Pic::Hole, Pic::Piece, Pic::Grey, Pic::Highlight, Pic::TakeOver, Pic::Frame});
  // Drawing them left many freed buffers behind: give that memory back.
  malloc_trim(0);
  // Seat i's pieces have cell code i + 1.
  for (int shape = 0; shape < 2; ++shape) {
    cell_pictures_[Index(PictureNumber(CellPicture{kEmpty, shape}))] = empty_[static_cast<std::size_t>(shape)];
    for (int i = 0; i < kSeats; ++i) {
      const FigurePicture piece{figures[static_cast<std::size_t>(i)], shape};
      cell_pictures_[Index(PictureNumber(CellPicture{i + 1, shape}))] = pieces_[Index(PictureNumber(piece))];
    }
  }
  SetBlockedLook(-1);
}

void GamePictures::SetBlockedLook(int figure) {
  for (int shape = 0; shape < 2; ++shape) {
    cell_pictures_[Index(PictureNumber(CellPicture{kBlocked, shape}))] =
        figure < 0 ? hole_ : grey_[Index(PictureNumber(FigurePicture{figure, shape}))];
  }
}

const QImage* GamePictures::TakeOver(TakeOverPicture p) const {
  const auto it = take_over_.find(PictureNumber(p));
  return it == take_over_.end() ? nullptr : &it->second;
}

const QImage& GamePictures::FigureCell(int figure, bool grey) const {
  // The name boxes show the figure on an eight-sided cell.
  const std::size_t i = Index(PictureNumber(FigurePicture{figure, 1}));
  return grey ? grey_[i] : pieces_[i];
}

}  // namespace ulmir
