// The player list beside the board: one name box per seat, with the seat's figure in a bevelled
// cell and the name, which turns bold and glows while its player is on turn.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <string>

#include "ui/game/layout.h"

namespace ulmir {

// The name boxes' and score numbers' bold type.
MeasureText PanelType();

class GamePictures;

class NameBox : public QWidget {
  Q_OBJECT

 public:
  explicit NameBox(QWidget* parent = nullptr);

  // Draws the entry anew: frame, figure cell, name, and the glow band for the on-turn look. The
  // figure cell is `cell_width` x `cell_height`; the board's pictures serve when its cells are that size.
  void Draw(const NameEntry& entry, const GamePictures& board_pictures, int figure, const QString& name,
            double cell_width, double cell_height);
  // The figure cell: the seat's figure in colour, or grey once the seat is out.
  void PaintFigure(bool grey);
  void SetLook(bool on_turn, const QColor& colour);

  bool on_turn() const { return on_turn_; }
  QColor NameColour() const { return colour_; }
  double font_size() const { return font_size_; }
  const QImage& image() const { return image_; }
  // Repaints now if the look or the figure changed since the last time.
  void RepaintIfChanged();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage image_;  // frame and figure cell, device pixels
  QRectF figure_cell_;
  QImage band_, band_end_;
  QRectF band_rect_, band_end_rect_;
  QImage figure_picture_, grey_picture_;
  QString name_;
  double name_left_ = 0;
  double font_size_ = 12;
  QColor colour_ = Qt::white;
  bool bold_ = false;
  bool on_turn_ = false;
  bool changed_ = false;
};

}  // namespace ulmir
