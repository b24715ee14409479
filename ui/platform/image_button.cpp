#include "ui/platform/image_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace ulmir {

ImageButton::ImageButton(QWidget* parent, const QRect& box, const QImage& at_rest, const QImage& pressed)
    : QWidget(parent), at_rest_(at_rest), pressed_(pressed) {
  setGeometry(box);
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

ImageButton::ImageButton(QWidget* parent, const QRect& box, Pic kind, int at_rest, int pressed)
    : ImageButton(parent, box, QImage(), QImage()) {
  kind_ = kind;
  indices_ = {at_rest, pressed};
  sharp_ = {SharpPicture(kind, at_rest, box.size()), SharpPicture(kind, pressed, box.size())};
}

void ImageButton::SetPictures(const QImage& at_rest, const QImage& pressed) {
  at_rest_ = at_rest;
  pressed_ = pressed;
  update();
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!sharp_[0].isNull()) {
    sharp_[down_ ? 1 : 0].Draw(p, QPointF(0, 0));
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), down_ ? pressed_ : at_rest_);
}

void ImageButton::resizeEvent(QResizeEvent* e) {
  if (!sharp_[0].isNull() && sharp_[0].size() != size()) {
    sharp_ = {SharpPicture(kind_, indices_[0], size()), SharpPicture(kind_, indices_[1], size())};
  }
  QWidget::resizeEvent(e);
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
