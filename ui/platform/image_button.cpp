#include "ui/platform/image_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace ulmir {

ImageButton::ImageButton(QWidget* parent, const QRect& box, const QImage& atRest, const QImage& pressed)
    : QWidget(parent), atRest_(atRest), pressed_(pressed) {
  setGeometry(box);
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

void ImageButton::SetPictures(const QImage& atRest, const QImage& pressed) {
  atRest_ = atRest;
  pressed_ = pressed;
  update();
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), down_ ? pressed_ : atRest_);
}

void ImageButton::setDown(bool down) {
  if (down == down_) return;
  down_ = down;
  repaint();
}

void ImageButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  held_ = true;
  setDown(true);
}

void ImageButton::mouseMoveEvent(QMouseEvent* e) {
  if (held_) setDown(rect().contains(e->position().toPoint()));
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !held_) return;
  held_ = false;
  const bool over = down_;
  setDown(false);
  if (over) emit clicked();
}

}  // namespace ulmir
