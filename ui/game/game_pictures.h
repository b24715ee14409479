// The cell pictures of one game, prepared once at the cell size in device pixels, so that
// painting a cell during play is a single blit.
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <map>

namespace ulmir {

class GamePictures {
 public:
  // Takes the cell pictures of a game with these figures from the picture cache, the take-over
  // frames only between the figures of seats 0..seats-1.
  void Prepare(QSize cell, const std::array<std::uint8_t, 4>& figures, int seats);

  // imPo(code * 2 + shape).
  const QImage& Cell(int index) const { return cell_pictures_[static_cast<std::size_t>(index)]; }
  // Blocked cells painted from now on show the grey form of `figure`; -1 the hole.
  void SetBlockedLook(int figure);
  // Tile figure * 2 + shape of the highlight strip.
  const QImage& Highlight(int tile) const { return highlight_[static_cast<std::size_t>(tile)]; }
  // Take-over frame 100 * frame + 300 * shape + 10 * old_figure + new_figure; null when there is none.
  const QImage* TakeOver(int index) const;
  // Frame piece 0 (left and right rims) or 1 (top and bottom rims).
  const QImage& FramePiece(int c) const { return frame_[static_cast<std::size_t>(c)]; }
  // The figure of a seat on an eight-sided cell, for the name boxes: normal or grey.
  const QImage& FigureCell(int figure, bool grey) const;

  QSize size() const { return size_; }

 private:
  QSize size_;
  std::array<std::uint8_t, 4> figures_{};
  int seats_ = 0;
  std::array<QImage, 2> empty_;                 // per shape
  QImage hole_;
  std::array<QImage, 12> pieces_;               // figure * 2 + shape
  std::array<QImage, 12> grey_;                 // figure * 2 + shape
  std::array<QImage, 12> highlight_;            // figure * 2 + shape
  std::array<QImage, 2> frame_;
  std::array<QImage, 12> cell_pictures_;
  std::map<int, QImage> take_over_;
};

}  // namespace ulmir
