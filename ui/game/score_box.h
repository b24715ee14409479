// The score box at the foot of the panel: one bar per seat, as high as the seat's share of the
// best score, with the score on top of it.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>

#include "core/game_state.h"
#include "ui/game/layout.h"

namespace ulmir {

class ScoreBox : public QWidget {
  Q_OBJECT

 public:
  explicit ScoreBox(QWidget* parent = nullptr);

  // New size and columns for a game; clears the box and moves every label out of sight.
  void Layout(const RectD& box, const std::array<RectD, 4>& columns, int plrCount, double fontSize,
              const std::array<std::uint8_t, 4>& figures, const std::array<int, 4>& hues);
  void HideLabel(int slot);
  // Takes the scores of the seats 0..PlrCount-1; the bars are drawn by the next RepaintIfChanged.
  void Draw(const GameState& s);
  void RepaintIfChanged();

  const QImage& image() const { return image_; }
  const QLabel* label(int slot) const { return labels_[static_cast<std::size_t>(slot)]; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage image_;
  std::array<QLabel*, 4> labels_{};
  std::array<RectD, 4> columns_{};
  std::array<QImage, 4> bars_;    // cap: the bar picture at the column's size
  std::array<QImage, 4> bodies_;  // its bottom row, stretched once to the box's height
  std::array<int, 4> scores_{};   // scores to draw
  std::array<int, 4> shown_{};    // scores drawn last, to skip a redraw that changes nothing
  int plrCount_ = 0;
};

}  // namespace ulmir
