// The score box at the foot of the panel: one bar per seat, as high as the seat's share of the
// best score, with the score on top of it, outlined so it reads on every bar's colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

#include "core/game_state.h"
#include "ui/game/layout.h"

namespace ulmir {

class ScoreBox : public QWidget {
  Q_OBJECT

 public:
  explicit ScoreBox(QWidget* parent = nullptr);

  // New size and columns for a game; clears the box and hides every score number.
  void Layout(const Rect& box, const std::array<Rect, 4>& columns, int player_count, double font_size,
              const std::array<std::uint8_t, 4>& figures, const std::array<int, 4>& hues);
  void HideLabel(int slot);
  // Takes the scores of the seats 0..player_count-1; the bars are drawn by the next RepaintIfChanged.
  void Draw(const GameState& s);
  void RepaintIfChanged();

  const QImage& image() const { return image_; }
  // The score number of a seat as drawn, empty while it is hidden.
  QString ScoreText(int slot) const;
  // Where that number stands in the box.
  QRectF ScoreRect(int slot) const { return number_rects_[static_cast<std::size_t>(slot)]; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage image_;
  QFont font_;
  std::array<QColor, 4> tints_{};
  std::array<bool, 4> number_shown_{};
  std::array<QRectF, 4> number_rects_{};
  std::array<Rect, 4> columns_{};
  std::array<QImage, 4> bars_;    // cap: the bar picture at the column's size
  std::array<QImage, 4> bodies_;  // its bottom row, stretched once to the box's height
  std::array<int, 4> scores_{};   // scores to draw
  std::array<int, 4> shown_{};    // scores drawn last, to skip a redraw that changes nothing
  int player_count_ = 0;
};

}  // namespace ulmir
