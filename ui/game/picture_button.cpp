/*
 * Shows the rest picture, or the pressed one while the left button is held, scaled to the widget;
 * releasing the left button inside the widget after pressing it calls onClick.
 */
#include "ui/game/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace ulmir {

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void PictureButton::SetPictures(const QImage& rest, const QImage& pressed) {
  rest_ = rest;
  pressed_ = pressed;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(rect()), down_ ? pressed_ : rest_);
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  down_ = true;
  // repaint() rather than update() draws the pressed picture at once.
  repaint();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !down_) return;
  down_ = false;
  repaint();
  // Releasing outside the widget restores the rest picture without a click, and an empty onClick
  // is skipped.
  if (rect().contains(e->position().toPoint()) && onClick) onClick();
}

}  // namespace ulmir
