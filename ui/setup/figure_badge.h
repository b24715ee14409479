// A player row's figure, small, as the board shows it: the piece on an eight-sided plate, grey
// while the seat stays empty. A click on it does what the "Figurka" button beside it does.
#pragma once

#include <QWidget>

#include "ui/platform/sharp_picture.h"

namespace ulmir {

class FigureBadge : public QWidget {
  Q_OBJECT

 public:
  FigureBadge(QWidget* parent, const QRect& box);

  void SetFigure(int figure, bool grey);
  int figure() const { return figure_; }
  bool grey() const { return grey_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int figure_ = -1;
  bool grey_ = false;
  SharpPicture picture_;
};

}  // namespace ulmir
