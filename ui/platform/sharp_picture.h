// A picture of the program shown at a fixed size in a widget, rendered at the device pixels of
// the screen it is painted for: on a screen scaled to 200 % a 27 x 27 button is drawn as 54 x 54
// pixels of its own instead of a 27 x 27 picture blown up. It is rendered when first painted,
// and again only when it is painted for a screen of another density.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

#include "assets/pictures.h"

class QPainter;

namespace ulmir {

class SharpPicture {
 public:
  SharpPicture() = default;
  // `size` in the widget's (logical) pixels.
  SharpPicture(Pic kind, int index, QSize size) : kind_(kind), index_(index), size_(size) {}

  // Paints it with its top-left corner at `at`, at the painter's device pixel ratio.
  void Draw(QPainter& p, QPointF at) const;
  // The picture rendered for device pixel ratio `dpr`: size() * dpr pixels.
  const QImage& At(qreal dpr) const;
  QSize size() const { return size_; }
  bool isNull() const { return size_.isEmpty(); }

 private:
  Pic kind_ = Pic::Empty;
  int index_ = 0;
  QSize size_;
  mutable QImage image_;
  mutable qreal dpr_ = 0;
};

}  // namespace ulmir
