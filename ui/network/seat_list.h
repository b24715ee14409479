// The seats of a network game, one line each: "Hráč 2 :", the seat's figure, the player's name and
// a note (the kind of player, "volno"), in the look of the setup's player rows.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "core/game_state.h"

namespace ulmir {

class FigureBadge;
class TextLabel;

struct SeatLine {
  int seat = 0;
  int figure = 0;
  QString name;
  QString note;
  QColor name_ink = Qt::white;
  bool operator==(const SeatLine&) const = default;
};

class SeatList : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLineHeight = 22;

  // Up to four lines from the top of `box`.
  SeatList(QWidget* parent, const QRect& box);

  void Show(const std::vector<SeatLine>& lines);
  const std::vector<SeatLine>& lines() const { return lines_; }

 private:
  struct Line {
    TextLabel* caption = nullptr;
    FigureBadge* figure = nullptr;
    TextLabel* name = nullptr;
    TextLabel* note = nullptr;
  };
  std::array<Line, kSeats> widgets_;
  std::vector<SeatLine> lines_;
};

}  // namespace ulmir
