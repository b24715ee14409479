#include "ui/platform/window_outline.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <cmath>
#include <vector>

#include "core/rounding.h"

// After every Qt header: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace ulmir {
namespace {

// Gives a shaped window its outline at device pixels each time it is shown, when the window
// system is X11: Qt hands a mask to it in whole logical pixels, steps of two pixels on a screen
// at 200 %.
class DeviceOutline : public QObject {
 public:
  static constexpr const char* kName = "ulmir-device-outline";

  explicit DeviceOutline(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kName)); }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) ApplyNativeOutline(*static_cast<QWidget*>(o));
    return false;
  }
};

}  // namespace

QPolygon OctagonOutlinePoints(int side) {
  const int s = side;
  const int a = RoundHalfEven(s / 4.0 + 3);
  const int b = RoundHalfEven(3.0 * s / 4 - 3);
  return QPolygon({{0, a}, {a, 0}, {b, 0}, {s, a}, {s, b}, {b, s}, {a, s}, {0, b}});
}

QRegion OctagonOutlineRegion(int side, qreal dpr) {
  QPolygon points = OctagonOutlinePoints(side);
  for (QPoint& p : points) {
    p = QPoint(static_cast<int>(std::lround(p.x() * dpr)), static_cast<int>(std::lround(p.y() * dpr)));
  }
  return QRegion(points, Qt::OddEvenFill);
}

void SetOctagonOutline(QWidget& w) {
  w.setMask(OctagonOutlineRegion(w.width(), 1));
  if (!w.findChild<QObject*>(QLatin1String(DeviceOutline::kName), Qt::FindDirectChildrenOnly)) {
    w.installEventFilter(new DeviceOutline(&w));
  }
  ApplyNativeOutline(w);
  w.update();
}

bool ApplyNativeOutline(QWidget& w) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display() || !w.isWindow() || !w.testAttribute(Qt::WA_WState_Created) || w.mask().isEmpty()) {
    return false;
  }
  const QRegion outline = OctagonOutlineRegion(w.width(), w.devicePixelRatioF());
  std::vector<XRectangle> rects;
  for (const QRect& r : outline) {
    rects.push_back({static_cast<short>(r.x()), static_cast<short>(r.y()), static_cast<unsigned short>(r.width()),
                     static_cast<unsigned short>(r.height())});
  }
  Display* display = x11->display();
  XShapeCombineRectangles(display, static_cast<Window>(w.winId()), ShapeBounding, 0, 0, rects.data(),
                          static_cast<int>(rects.size()), ShapeSet, Unsorted);
  XFlush(display);
  return true;
}

}  // namespace ulmir
