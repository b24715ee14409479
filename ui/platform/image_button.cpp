/*
 * Implements a picture-only button fed in one of two ways: fixed QImages scaled into its box, or
 * SharpPicture sets rendered from a Pic kind and indices, which win whenever they are present. A
 * press sets held_ and down_, moves keep down_ in step with the pointer being inside, and a
 * release emits clicked() only if still down. Disabling drops the press and the cursor.
 */
#include "ui/platform/image_button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ulmir {

QImage GreyedPicture(const QImage& picture) {
  if (picture.isNull()) return {};
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x];
      // Half as bright and lifted a little, so that black parts stay apart from the black ground.
      const int grey = 24 + qGray(c) / 2;
      // A white pixel becomes 24 + 127 = 151 and black becomes 24; alpha is kept.
      line[x] = qRgba(grey, grey, grey, qAlpha(c));
    }
  }
  // Keeps the source's device pixel ratio so the greyed copy covers the same logical size.
  out.setDevicePixelRatio(picture.devicePixelRatio());
  return out;
}

ImageButton::ImageButton(QWidget* parent, const QRect& box, const QImage& at_rest, const QImage& pressed)
    : QWidget(parent), at_rest_(at_rest), pressed_(pressed), greyed_(GreyedPicture(at_rest)) {
  setGeometry(box);
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

ImageButton::ImageButton(QWidget* parent, const QRect& box, Pic kind, int at_rest, int pressed, int greyed)
    : ImageButton(parent, box, QImage(), QImage()) {
  kind_ = kind;
  indices_ = {at_rest, pressed, greyed};
  // The delegated constructor has already set the geometry, so size() here is the box's size.
  RenderSharp();
}

void ImageButton::RenderSharp() {
  const QSize box = size();
  sharp_ = {SharpPicture(kind_, indices_[0], box), SharpPicture(kind_, indices_[1], box),
            indices_[2] < 0 ? SharpPicture() : SharpPicture(kind_, indices_[2], box)};
}

void ImageButton::SetPictures(const QImage& at_rest, const QImage& pressed, const QImage& greyed) {
  at_rest_ = at_rest;
  pressed_ = pressed;
  greyed_ = greyed.isNull() ? GreyedPicture(at_rest) : greyed;
  update();
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!sharp_[0].isNull()) {
    if (isEnabled()) {
      sharp_[down_ ? 1 : 0].Draw(p, QPointF(0, 0));
    } else if (!sharp_[2].isNull()) {
      sharp_[2].Draw(p, QPointF(0, 0));
    } else {
      // Greyed afresh on each paint, from the picture rendered for this widget's ratio.
      p.drawImage(QRectF(rect()), GreyedPicture(sharp_[0].At(devicePixelRatioF())));
    }
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), !isEnabled() ? greyed_ : down_ ? pressed_ : at_rest_);
}

void ImageButton::resizeEvent(QResizeEvent* e) {
  // Re-rendered only on a real size change, since the pictures are made for one size.
  if (!sharp_[0].isNull() && sharp_[0].size() != size()) RenderSharp();
  QWidget::resizeEvent(e);
}

void ImageButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    if (isEnabled()) {
      setCursor(Qt::PointingHandCursor);
    } else {
      // A press held while the button was disabled never ends in a click, whenever released.
      held_ = false;
      down_ = false;
      unsetCursor();
    }
    update();
  }
  QWidget::changeEvent(e);
}

void ImageButton::setDown(bool down) {
  if (down == down_) return;
  down_ = down;
  // repaint() draws the new state at once instead of queueing it.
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
  // down_ still tells whether the pointer is over the button, since mouseMoveEvent keeps it so.
  const bool over = down_;
  setDown(false);
  if (over) emit clicked();
}

}  // namespace ulmir
