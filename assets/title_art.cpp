// The title "Ulmir", drawn from its own letter shapes so it looks the same on every system.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "assets/paint_kit.h"
#include "assets/window_art.h"

namespace ulmir::art {

namespace {

// Letters in design units: cap height 145 (baseline at 145), x-height 100, strokes 34 wide,
// corners cut at 45 degrees like the board's plates.
QPainterPath Poly(std::initializer_list<QPointF> pts, double dx) {
  QPolygonF poly;
  for (const QPointF& q : pts) poly << q + QPointF(dx, 0);
  poly << poly.first();
  QPainterPath p;
  p.addPolygon(poly);
  return p;
}

QPainterPath Word(double* width) {
  const double gap = 26;
  double x = 0;
  QPainterPath word;
  word.setFillRule(Qt::WindingFill);
  // U
  word.addPath(Poly({{0, 0},
                     {34, 0},
                     {34, 103},
                     {44, 113},
                     {80, 113},
                     {90, 103},
                     {90, 0},
                     {124, 0},
                     {124, 115},
                     {94, 145},
                     {30, 145},
                     {0, 115}},
                    x));
  x += 124 + gap;
  // l
  word.addPath(Poly({{12, 0}, {34, 0}, {34, 145}, {0, 145}, {0, 12}}, x));
  x += 34 + gap;
  // m
  word.addPath(Poly({{0, 145},
                     {0, 75},
                     {30, 45},
                     {148, 45},
                     {178, 75},
                     {178, 145},
                     {144, 145},
                     {144, 89},
                     {134, 79},
                     {116, 79},
                     {106, 89},
                     {106, 145},
                     {72, 145},
                     {72, 89},
                     {62, 79},
                     {44, 79},
                     {34, 89},
                     {34, 145}},
                    x));
  x += 178 + gap;
  // i, its dot a small eight-sided plate
  word.addPath(Poly({{10, 45}, {34, 45}, {34, 145}, {0, 145}, {0, 55}}, x));
  word.addPath(Poly({{10, 0}, {24, 0}, {34, 10}, {34, 22}, {24, 32}, {10, 32}, {0, 22}, {0, 10}}, x));
  x += 34 + gap;
  // r
  word.addPath(
      Poly({{0, 145}, {0, 45}, {34, 45}, {34, 58}, {47, 45}, {104, 45}, {104, 79}, {58, 79}, {34, 103}, {34, 145}}, x));
  x += 104;
  *width = x;
  return word;
}

}  // namespace

QImage RenderTitle(QSize size) {
  QImage img = NewImage(size);
  const double w = size.width();
  const double h = size.height();
  double word_w = 0;
  const QPainterPath design = Word(&word_w);
  // Reference layout 708 x 209: letters from y = 38 to y = 182.
  const double s = std::min(h * 144.0 / 209.0 / 145.0, w * 0.9 / word_w);
  QTransform t;
  t.translate((w - word_w * s) / 2, h * 38.0 / 209.0);
  t.scale(s, s);
  const QPainterPath word = t.map(design).simplified();
  const double unit = h / 209.0;
  const double b = std::max(1.0, 5.0 * unit);

  QPainter p(&img);
  PrepareFor(p);
  p.setPen(Qt::NoPen);
  // Soft shadow falling to the lower right.
  for (int i = 3; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(word.translated(4 * unit * i, 5 * unit * i));
  }
  const QRectF box = word.boundingRect();
  const QColor gold(244, 178, 34);
  // Dark lower right rim, light upper left rim, gold face between.
  p.save();
  p.setClipPath(word);
  p.setBrush(Lit(gold, -0.55));
  p.drawPath(word);
  p.setBrush(Lit(gold, 0.6));
  p.drawPath(word.translated(-b, -b));
  p.setClipPath(word.translated(-b, -b), Qt::IntersectClip);
  QLinearGradient face(box.topLeft(), box.bottomLeft());
  face.setColorAt(0, QColor(255, 232, 140));
  face.setColorAt(0.45, gold);
  face.setColorAt(0.55, QColor(226, 146, 20));
  face.setColorAt(1, QColor(178, 96, 12));
  p.setBrush(face);
  p.drawPath(word.translated(b, b));
  p.restore();
  // A glint across the upper half of the letters.
  p.save();
  p.setClipPath(word);
  QLinearGradient glint(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.5));
  glint.setColorAt(0, QColor(255, 255, 255, 90));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(glint);
  p.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.5));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 30, 6), std::max(1.0, 2.6 * unit), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.drawPath(word);
  return img;
}

}  // namespace ulmir::art
