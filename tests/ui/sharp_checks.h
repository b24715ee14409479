// Checks that what a window shows on a dense screen is drawn at its device pixels.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <ostream>

// Readable failures for the geometry the checks compare.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}
inline void PrintTo(const QRegion& r, std::ostream* os) {
  *os << r.rectCount() << " rectangles, first ";
  if (r.rectCount() > 0) PrintTo(*r.begin(), os);
  *os << ", second ";
  if (r.rectCount() > 1) PrintTo(*(r.begin() + 1), os);
}

namespace ulmir::testing {

// `area` (logical pixels of `w`) as the screen shows it, one image pixel per device pixel.
inline QImage Shown(QWidget& w, const QRect& area) {
  QImage img = w.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  img.setDevicePixelRatio(1);
  return img;
}

// `picture` as it looks drawn over `ground`, in the screen's format.
inline QImage Over(const QImage& ground, const QImage& picture, QPoint at = {}) {
  QImage out = ground.convertToFormat(QImage::Format_RGB32);
  out.setDevicePixelRatio(1);
  QImage pic = picture;
  pic.setDevicePixelRatio(1);
  QPainter p(&out);
  p.drawImage(at, pic);
  return out;
}

inline QImage OnBlack(const QImage& picture) {
  QImage black(picture.size(), QImage::Format_RGB32);
  black.fill(Qt::black);
  return Over(black, picture);
}

// The share of pixels of `a` and `b` (of one size) that differ by more than `tolerance` in some
// channel; 1 when the sizes differ.
inline double Mismatch(const QImage& a, const QImage& b, int tolerance = 3) {
  if (a.size() != b.size() || a.isNull()) return 1;
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  long differing = 0;
  for (int j = 0; j < x.height(); ++j) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(j));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(j));
    for (int i = 0; i < x.width(); ++i) {
      const int d = std::max({std::abs(qRed(p[i]) - qRed(q[i])), std::abs(qGreen(p[i]) - qGreen(q[i])),
                              std::abs(qBlue(p[i]) - qBlue(q[i]))});
      if (d > tolerance) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

// Of the sharp steps between neighbouring pixels of `img` (more than `step` grey levels), the share
// that lies inside a 2 x 2 block of pixels (counted from the top-left corner). A picture drawn at
// half the resolution and blown up, smoothly or not, steps only between such blocks: near 0.
// Drawn at full resolution, its edges fall anywhere: near a half.
inline double StepsWithinBlocks(const QImage& img, int step = 96) {
  const QImage x = img.convertToFormat(QImage::Format_RGB32);
  long steps = 0;
  long within = 0;
  for (int j = 0; j < x.height(); ++j) {
    for (int i = 0; i < x.width(); ++i) {
      const int g = qGray(x.pixel(i, j));
      if (i + 1 < x.width() && std::abs(qGray(x.pixel(i + 1, j)) - g) > step) {
        ++steps;
        within += i % 2 == 0;
      }
      if (j + 1 < x.height() && std::abs(qGray(x.pixel(i, j + 1)) - g) > step) {
        ++steps;
        within += j % 2 == 0;
      }
    }
  }
  return steps == 0 ? 0.0 : static_cast<double>(within) / static_cast<double>(steps);
}

// `img` drawn at half its resolution and blown up again, as a picture not made for the screen
// would look: for checking that StepsWithinBlocks tells the two apart.
inline QImage BlownUp(const QImage& img, bool smooth) {
  const QImage half = img.scaled(img.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return half.scaled(img.size(), Qt::IgnoreAspectRatio, smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

// Whether `shown` has the sharp steps of a picture drawn at its own resolution, where the same
// picture blown up from half the resolution has next to none.
inline ::testing::AssertionResult DrawnAtDevicePixels(const QImage& shown) {
  const double own = StepsWithinBlocks(shown);
  const double blocky = StepsWithinBlocks(BlownUp(shown, false));
  const double smooth = StepsWithinBlocks(BlownUp(shown, true));
  if (own > 0.25 && own > 3 * std::max(blocky, smooth)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "steps within 2 x 2 blocks: " << own << " (blown up: " << blocky << ", "
                                       << smooth << ")";
}

inline QRect Times(const QRect& r, int k) { return QRect(r.x() * k, r.y() * k, r.width() * k, r.height() * k); }

}  // namespace ulmir::testing
