// The cell pictures of one game, prepared once at the cell size in device pixels, so that
// painting a cell during play is a single blit.
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <map>

#include "core/board_pictures.h"

namespace ulmir {

class GamePictures {
 public:
  // Takes the cell pictures of a game with these figures from the picture cache, the take-over
  // frames only between the figures of seats 0..seats-1.
  void Prepare(QSize cell, const std::array<std::uint8_t, 4>& figures, int seats);

  // A cell as the board holds it, in this game's figures.
  const QImage& Cell(CellPicture p) const { return cell_pictures_[Index(PictureNumber(p))]; }
  // Blocked cells painted from now on show the grey form of `figure`; -1 the hole.
  void SetBlockedLook(int figure);
  // A figure of this game lit up.
  const QImage& Highlight(FigurePicture p) const { return highlight_[Index(PictureNumber(p))]; }
  // A take-over frame between two figures of this game; null when there is none.
  const QImage* TakeOver(TakeOverPicture p) const;
  // Frame piece 0 (left and right rims) or 1 (top and bottom rims).
  const QImage& FramePiece(int c) const { return frame_[static_cast<std::size_t>(c)]; }
  // The figure of a seat on an eight-sided cell, for the name boxes: normal or grey.
  const QImage& FigureCell(int figure, bool grey) const;

  QSize size() const { return size_; }

 private:
  static std::size_t Index(int number) { return static_cast<std::size_t>(number); }

  QSize size_;
  std::array<std::uint8_t, 4> figures_{};
  int seats_ = 0;
  std::array<QImage, 2> empty_;  // per shape
  QImage hole_;
  // By the pictures' numbers.
  std::array<QImage, kFigurePictures> pieces_;
  std::array<QImage, kFigurePictures> grey_;
  std::array<QImage, kFigurePictures> highlight_;
  std::array<QImage, 2> frame_;
  std::array<QImage, kCellPictures> cell_pictures_;
  std::map<int, QImage> take_over_;
};

}  // namespace ulmir
