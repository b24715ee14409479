#include "assets/panel_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "assets/figures.h"
#include "assets/paint_kit.h"

namespace ulmir::art {

namespace {

QColor Alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// Vertical profile of the glow: dark at the top and bottom edges, bright in the middle.
void VerticalGlow(QLinearGradient& g, const QColor& c, double strength) {
  g.setColorAt(0.0, Alpha(c, 0));
  g.setColorAt(0.22, Alpha(c, static_cast<int>(90 * strength)));
  g.setColorAt(0.5, Alpha(Mix(c, Qt::white, 0.35), static_cast<int>(255 * strength)));
  g.setColorAt(0.78, Alpha(c, static_cast<int>(90 * strength)));
  g.setColorAt(1.0, Alpha(c, 0));
}

}  // namespace

QImage RenderBand(int figure, QSize size) {
  QImage img = NewImage(size);
  img.fill(Qt::black);
  const double w = size.width();
  const double h = size.height();
  const QColor c = FigureColor(figure);
  // The glow across the band's height, then faded in from the left.
  QImage glow = NewImage(size);
  {
    QPainter p(&glow);
    QLinearGradient v(0, 0, 0, h);
    VerticalGlow(v, c, 1.0);
    p.fillRect(QRectF(0, 0, w, h), v);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(0, 0, w, 0);
    fade.setColorAt(0, QColor(0, 0, 0, 0));
    fade.setColorAt(0.55, QColor(0, 0, 0, 110));
    fade.setColorAt(1, QColor(0, 0, 0, 255));
    p.fillRect(QRectF(0, 0, w, h), fade);
  }
  QPainter p(&img);
  p.drawImage(0, 0, glow);
  return img;
}

QImage RenderBandEnd(int figure, QSize size) {
  QImage img = NewImage(size);
  img.fill(Qt::black);
  const double w = size.width();
  const double h = size.height();
  const QColor c = FigureColor(figure);
  QImage glow = NewImage(size);
  {
    QPainter p(&glow);
    PrepareFor(p);
    QLinearGradient v(0, 0, 0, h);
    VerticalGlow(v, c, 1.0);
    p.fillRect(QRectF(0, 0, w, h), v);
    // Keep a half-ellipse reaching the right edge: the band ends in a rounded cap.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QPainterPath cap;
    cap.moveTo(0, 0);
    cap.lineTo(0, h);
    cap.arcTo(QRectF(-w, 0, 2 * w, h), -90, 180);
    cap.closeSubpath();
    QImage mask = NewImage(size);
    {
      QPainter m(&mask);
      PrepareFor(m);
      m.setPen(Qt::NoPen);
      m.setBrush(Qt::black);
      m.drawPath(cap);
    }
    p.drawImage(0, 0, mask);
  }
  QPainter p(&img);
  PrepareFor(p);
  p.drawImage(0, 0, glow);
  // A bright spark where the band ends.
  QRadialGradient spark(QPointF(w * 0.45, h * 0.5), std::min(w, h) * 0.45);
  spark.setColorAt(0, QColor(255, 255, 255, 200));
  spark.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(spark);
  p.drawEllipse(QPointF(w * 0.45, h * 0.5), std::min(w, h) * 0.45, std::min(w, h) * 0.45);
  return img;
}

QImage RenderBar(int figure, QSize size) {
  QImage img = NewImage(size);
  img.fill(Qt::black);
  const double w = size.width();
  const double h = size.height();
  const QColor c = FigureColor(figure);
  const double cut = std::min(w * 0.29, h - 1);
  // The sides run on to the bottom edge, so the last row is the body of the bar.
  const QPolygonF outer(
      {QPointF(0, h), QPointF(0, cut), QPointF(cut, 0), QPointF(w - cut, 0), QPointF(w, cut), QPointF(w, h)});
  const double bevel = std::max(1.0, w * 0.07);
  QPainter p(&img);
  PrepareFor(p);
  p.setPen(Qt::NoPen);
  // Body: lit like a rounded column, lightest left of the middle.
  QLinearGradient body(0, 0, w, 0);
  body.setColorAt(0, Lit(c, -0.15));
  body.setColorAt(0.32, Lit(c, 0.35));
  body.setColorAt(0.6, c);
  body.setColorAt(1, Lit(c, -0.45));
  p.setBrush(body);
  p.drawPolygon(outer);
  // Bevel facets along the sides and top; the bottom stays open.
  const QPolygonF inner({QPointF(bevel, h), QPointF(bevel, cut + bevel * 0.41), QPointF(cut + bevel * 0.41, bevel),
                         QPointF(w - cut - bevel * 0.41, bevel), QPointF(w - bevel, cut + bevel * 0.41),
                         QPointF(w - bevel, h)});
  for (int i = 0; i < 5; ++i) {
    const QPointF a = outer[i];
    const QPointF b = outer[i + 1];
    const QPointF d = b - a;
    // The outline runs clockwise on screen, so the outward normal is (dy, -dx).
    const double f = Facing(d.y(), -d.x());
    p.setBrush(Lit(c, f * 0.6));
    p.drawPolygon(QPolygonF({a, b, inner[i + 1], inner[i]}));
  }
  return img;
}

QImage RenderCursor(int index, QSize size) {
  QImage img = NewImage(size);
  const int figure = std::clamp(index % 6, 0, 5);
  const QColor c = FigureColor(figure);
  const double s = std::min(size.width(), size.height()) / 32.0;
  QPainter p(&img);
  PrepareFor(p);
  p.scale(s, s);
  const QColor deep = Mix(c, QColor(10, 10, 20), 0.8);
  if (index < 6) {
    // Arrow with its tip at the hot spot (1, 1).
    const QPolygonF arrow({QPointF(1, 1), QPointF(1, 23), QPointF(6.5, 18), QPointF(10.5, 27.5), QPointF(14.5, 25.8),
                           QPointF(10.6, 16.6), QPointF(17.8, 16.6)});
    QLinearGradient g(QPointF(1, 1), QPointF(14, 24));
    g.setColorAt(0, Lit(c, 0.55));
    g.setColorAt(1, Lit(c, -0.25));
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(arrow);
    p.setPen(QPen(deep, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPolygon(arrow);
    // The player's figure beside the arrow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawEllipse(QPointF(24, 24), 7.2, 7.2);
    PaintFigure(p, figure, QPointF(24, 24), 6.2, 0.9, Look::Normal);
  } else {
    // Hourglass around the hot spot (16, 16): the computer is thinking.
    const QPolygonF glass({QPointF(8, 4), QPointF(24, 4), QPointF(24, 7), QPointF(17.5, 16), QPointF(24, 25),
                           QPointF(24, 28), QPointF(8, 28), QPointF(8, 25), QPointF(14.5, 16), QPointF(8, 7)});
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(glass);
    p.setPen(QPen(deep, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(QColor(235, 240, 245));
    p.drawPolygon(glass);
    // Sand in the figure's colour: some left above, a heap below.
    p.setPen(Qt::NoPen);
    p.setBrush(Lit(c, 0.1));
    p.drawPolygon(QPolygonF({QPointF(11.5, 10), QPointF(20.5, 10), QPointF(16.6, 15.2), QPointF(15.4, 15.2)}));
    p.drawPolygon(
        QPolygonF({QPointF(9.5, 26.6), QPointF(22.5, 26.6), QPointF(22.5, 25.5), QPointF(16, 20), QPointF(9.5, 25.5)}));
    p.setPen(QPen(Lit(c, 0.1), 1.0));
    p.drawLine(QPointF(16, 15.5), QPointF(16, 21));
    // Caps top and bottom.
    p.setPen(QPen(deep, 1.0));
    p.setBrush(Lit(c, -0.2));
    p.drawRoundedRect(QRectF(6, 2, 20, 3.2), 1, 1);
    p.drawRoundedRect(QRectF(6, 26.8, 20, 3.2), 1, 1);
  }
  return img;
}

QPoint CursorHotSpotFor(int index, QSize size) {
  const double s = std::min(size.width(), size.height()) / 32.0;
  if (index < 6) return QPoint(static_cast<int>(std::lround(1 * s)), static_cast<int>(std::lround(1 * s)));
  return QPoint(static_cast<int>(std::lround(16 * s)), static_cast<int>(std::lround(16 * s)));
}

}  // namespace ulmir::art
