#include "ui/game/game_pictures.h"

#include "assets/pictures.h"

#include <malloc.h>

#include <algorithm>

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
  for (int f = 0; f < 6; ++f) {
    if (std::find(figures.begin(), figures.end(), f) != figures.end()) continue;
    for (int shape = 0; shape < 2; ++shape) {
      const std::size_t i = static_cast<std::size_t>(f * 2 + shape);
      pieces_[i] = grey_[i] = highlight_[i] = QImage();
    }
  }
  for (int f : figures) {
    for (int shape = 0; shape < 2; ++shape) {
      const std::size_t i = static_cast<std::size_t>(f * 2 + shape);
      pieces_[i] = Opaque(Picture(Pic::Piece, f * 2 + shape, cell));
      grey_[i] = Opaque(Picture(Pic::Grey, f * 2 + shape, cell));
      highlight_[i] = Opaque(Picture(Pic::Highlight, f * 2 + shape, cell));
    }
  }
  for (int c = 0; c < 2; ++c) frame_[c] = Opaque(Picture(Pic::Frame, c, cell));
  // Only the pairs of figures that can meet in this game are needed.
  take_over_.clear();
  for (int a = 0; a < seats; ++a) {
    for (int b = 0; b < seats; ++b) {
      const int fo = figures[static_cast<std::size_t>(a)];
      const int fn = figures[static_cast<std::size_t>(b)];
      if (fo == fn) continue;
      for (int frame = 1; frame <= 3; ++frame) {
        for (int shape = 0; shape < 2; ++shape) {
          const int index = 100 * frame + 300 * shape + 10 * fo + fn;
          if (!take_over_.count(index)) take_over_[index] = Opaque(Picture(Pic::TakeOver, index, cell));
        }
      }
    }
  }
  // This game's pictures are kept here; the cache would only pile up every size and figure seen.
  ForgetPictures({Pic::Empty, Pic::Hole, Pic::Piece, Pic::Grey, Pic::Highlight, Pic::TakeOver, Pic::Frame});
  // Drawing them left many freed buffers behind: give that memory back.
  malloc_trim(0);
  cell_pictures_[0] = empty_[0];
  cell_pictures_[1] = empty_[1];
  for (int i = 0; i < 4; ++i) {
    const int f = figures[static_cast<std::size_t>(i)];
    cell_pictures_[static_cast<std::size_t>(2 + 2 * i)] = pieces_[static_cast<std::size_t>(f * 2)];
    cell_pictures_[static_cast<std::size_t>(3 + 2 * i)] = pieces_[static_cast<std::size_t>(f * 2 + 1)];
  }
  SetBlockedLook(-1);
}

void GamePictures::SetBlockedLook(int figure) {
  cell_pictures_[10] = figure < 0 ? hole_ : grey_[static_cast<std::size_t>(figure * 2)];
  cell_pictures_[11] = figure < 0 ? hole_ : grey_[static_cast<std::size_t>(figure * 2 + 1)];
}

const QImage* GamePictures::TakeOver(int index) const {
  const auto it = take_over_.find(index);
  return it == take_over_.end() ? nullptr : &it->second;
}

const QImage& GamePictures::FigureCell(int figure, bool grey) const {
  const std::size_t i = static_cast<std::size_t>(figure * 2 + 1);
  return grey ? grey_[i] : pieces_[i];
}

}  // namespace ulmir
