// The figure chooser: a small modal window with the six figures in a 3 x 2 chequer of plates;
// a press on one of them sets the figure of one player row and closes the window.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "ui/platform/sharp_picture.h"

namespace ulmir {

// The figure under a press at (x, y) of the chooser, or -1. The grid of 100 x 100 cells starts
// at (100/6, 100/6); figure = 2 column + row. The rims of the small square plates belong to the
// eight-sided plates beside them, parted like the board's rims.
int FigureAt(double x, double y);

class FigureChooser : public QDialog {
  Q_OBJECT

 public:
  // `figures` is the setup window's figures of the four rows; the chooser writes row `seat`.
  FigureChooser(std::array<std::uint8_t, 4>& figures, int seat, QWidget* parent = nullptr);

  // Moves the highlight to the figure of row seat_.
  void ShowChoice();

  // Where the two highlight outlines are: outer 100 x 100, inner 94 x 94.
  QRect OuterHighlight() const { return outer_; }
  QRect InnerHighlight() const { return inner_; }

  const int seat_;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::array<std::uint8_t, 4>& figures_;
  SharpPicture background_;
  QRect outer_;
  QRect inner_;
};

}  // namespace ulmir
