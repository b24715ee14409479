/*
 * Shows a figure picture that fills the widget and emits clicked on a left click released inside
 * it. SetFigure rebuilds the cached picture only when the figure or grey flag changes, and figure_
 * starts at -1 so the first call always builds it.
 */
#include "ui/setup/figure_badge.h"

#include <QMouseEvent>
#include <QPainter>

#include "assets/pictures.h"

namespace ulmir {

FigureBadge::FigureBadge(QWidget* parent, const QRect& box) : QWidget(parent) {
  setGeometry(box);
  setCursor(Qt::PointingHandCursor);
}

void FigureBadge::SetFigure(int figure, bool grey) {
  if (figure == figure_ && grey == grey_) return;
  figure_ = figure;
  grey_ = grey;
  // The eight-sided plate: on the small square the figure would be a few pixels wide.
  picture_ = SharpPicture(grey ? Pic::Grey : Pic::Piece, PictureNumber(FigurePicture{figure, 1}), size());
  update();
}

void FigureBadge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  picture_.Draw(p, QPointF(0, 0));
}

// Only a left press is accepted, so only it leads to a release that can emit clicked.
void FigureBadge::mousePressEvent(QMouseEvent* e) { e->setAccepted(e->button() == Qt::LeftButton); }

void FigureBadge::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace ulmir
