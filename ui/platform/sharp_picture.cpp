#include "ui/platform/sharp_picture.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace ulmir {
namespace {

// The device pixels of `size` logical pixels at ratio `dpr`, at least one each way.
QSize DeviceSize(QSize size, qreal dpr) {
  return QSize(static_cast<int>(std::lround(size.width() * dpr)), static_cast<int>(std::lround(size.height() * dpr)))
      .expandedTo(QSize(1, 1));
}

}  // namespace

const QImage& SharpPicture::At(qreal dpr) const {
  if (dpr <= 0) dpr = 1;
  if (dpr != dpr_ || image_.isNull()) {
    image_ = Picture(kind_, index_, DeviceSize(size_, dpr));
    dpr_ = dpr;
  }
  return image_;
}

void SharpPicture::Draw(QPainter& p, QPointF at) const {
  if (isNull()) return;
  const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
  // Drawn into its logical box, every picture pixel lands on one device pixel.
  p.drawImage(QRectF(at, QSizeF(size_)), At(dpr));
}

}  // namespace ulmir
