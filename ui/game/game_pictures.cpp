#include "ui/game/game_pictures.h"

#include "assets/cell_art.h"

namespace ulmir {
namespace {

// Cell pictures are opaque; in the board's own format they are copied without blending.
QImage Opaque(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

}  // namespace

void GamePictures::Prepare(QSize cell, const std::array<std::uint8_t, 4>& figures, int seats) {
  const bool sameSize = cell == size_;
  const bool sameFigures = sameSize && figures == figures_ && seats == seats_;
  size_ = cell;
  figures_ = figures;
  seats_ = seats;
  if (!sameSize) {
    std::array<QImage, 2> base;
    for (int shape = 0; shape < 2; ++shape) {
      base[shape] = art::RenderCell(shape, cell, false);
      empty_[shape] = Opaque(base[shape]);
    }
    hole_ = Opaque(art::RenderCell(0, cell, true));
    for (int f = 0; f < 6; ++f) {
      for (int shape = 0; shape < 2; ++shape) {
        const std::size_t i = static_cast<std::size_t>(f * 2 + shape);
        pieces_[i] = Opaque(art::RenderPiece(base[shape], f, shape, art::Look::Normal));
        grey_[i] = Opaque(art::RenderPiece(base[shape], f, shape, art::Look::Grey));
        highlight_[i] = Opaque(art::RenderPiece(base[shape], f, shape, art::Look::Glow));
      }
    }
    for (int c = 0; c < 2; ++c) frame_[c] = Opaque(art::RenderFramePiece(c, cell));
  }
  if (!sameFigures) {
    // Only the pairs of figures that can meet in this game are drawn.
    takeOver_.clear();
    for (int a = 0; a < seats; ++a) {
      for (int b = 0; b < seats; ++b) {
        const int fo = figures[a];
        const int fn = figures[b];
        if (fo == fn) continue;
        for (int frame = 1; frame <= 3; ++frame) {
          for (int shape = 0; shape < 2; ++shape) {
            const int index = 100 * frame + 300 * shape + 10 * fo + fn;
            if (!takeOver_.count(index)) {
              takeOver_[index] = Opaque(art::RenderTakeOver(empty_[shape], fo, fn, frame, shape));
            }
          }
        }
      }
    }
  }
  imPo_[0] = empty_[0];
  imPo_[1] = empty_[1];
  for (int i = 0; i < 4; ++i) {
    imPo_[static_cast<std::size_t>(2 + 2 * i)] = pieces_[static_cast<std::size_t>(figures[i] * 2)];
    imPo_[static_cast<std::size_t>(3 + 2 * i)] = pieces_[static_cast<std::size_t>(figures[i] * 2 + 1)];
  }
  SetBlockedLook(-1);
}

void GamePictures::SetBlockedLook(int figure) {
  imPo_[10] = figure < 0 ? hole_ : grey_[static_cast<std::size_t>(figure * 2)];
  imPo_[11] = figure < 0 ? hole_ : grey_[static_cast<std::size_t>(figure * 2 + 1)];
}

const QImage* GamePictures::TakeOver(int index) const {
  const auto it = takeOver_.find(index);
  return it == takeOver_.end() ? nullptr : &it->second;
}

const QImage& GamePictures::FigureCell(int figure, bool grey) const {
  const std::size_t i = static_cast<std::size_t>(figure * 2 + 1);
  return grey ? grey_[i] : pieces_[i];
}

}  // namespace ulmir
