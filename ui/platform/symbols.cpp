/*
 * Draws each Symbol as vector shapes in a unit square that PaintSymbol scales into the caller's
 * box, so the same drawing serves any size. SymbolIcon wraps that drawing in an icon engine that
 * paints anew for each requested rectangle and mode, greying the ink when disabled. The disc
 * digits are the one part drawn back in plain pixel coordinates, from the transform mapped out of
 * the unit square.
 */
#include "ui/platform/symbols.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ulmir {
namespace {

// All shapes are drawn in a unit square and scaled into the box.
QPainterPath BellPath() {
  QPainterPath bell;
  bell.moveTo(0.50, 0.15);
  bell.cubicTo(0.30, 0.15, 0.25, 0.32, 0.24, 0.50);
  bell.cubicTo(0.23, 0.64, 0.18, 0.70, 0.11, 0.76);
  bell.lineTo(0.11, 0.80);
  bell.lineTo(0.89, 0.80);
  bell.lineTo(0.89, 0.76);
  bell.cubicTo(0.82, 0.70, 0.77, 0.64, 0.76, 0.50);
  bell.cubicTo(0.75, 0.32, 0.70, 0.15, 0.50, 0.15);
  bell.closeSubpath();
  // The knob above and the clapper below are separate ellipses added to the body's outline.
  bell.addEllipse(QPointF(0.50, 0.11), 0.055, 0.055);
  bell.addEllipse(QPointF(0.50, 0.86), 0.075, 0.065);
  // Overlapping subpaths are filled by winding number rather than odd-even.
  bell.setFillRule(Qt::WindingFill);
  return bell;
}

// A hollow arrow pointing left, tip at the left edge.
QPolygonF ArrowLeftShape() {
  // Seven points: the tip, the upper barb, the shaft's top edge out to the right end and back
  // along its bottom edge, then the lower barb.
  return QPolygonF({{0.08, 0.50}, {0.44, 0.16}, {0.44, 0.35}, {0.92, 0.35}, {0.92, 0.65}, {0.44, 0.65}, {0.44, 0.84}});
}

QPen Stroke(const QColor& ink, double width) {
  // The width is in unit-square terms, e.g. 0.07 of the box, because the pen is scaled along with
  // the painter.
  QPen pen(ink, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void PaintArrow(QPainter& p, double angle, const QColor& ink) {
  // Turns about the square's centre so the arrow stays in the box: 180 points it right, 45 turns
  // the tip to the top left.
  p.translate(0.5, 0.5);
  p.rotate(angle);
  p.translate(-0.5, -0.5);
  const QPolygonF arrow = ArrowLeftShape();
  // A faint fill of the ink, 18 % opaque, inside a full-strength outline.
  QColor glow = ink;
  glow.setAlphaF(0.18);
  p.setBrush(glow);
  p.setPen(Stroke(ink, 0.07));
  p.drawPolygon(arrow);
}

// ⇄: an arrow to the right above one to the left, drawn with the smile's stroke so it reads at
// the kind box's size.
void PaintOppositeArrows(QPainter& p, const QColor& ink) {
  p.setPen(Stroke(ink, 0.08));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(0.14, 0.34), QPointF(0.84, 0.34));
  p.drawPolyline(QPolygonF({{0.68, 0.18}, {0.86, 0.34}, {0.68, 0.50}}));
  p.drawLine(QPointF(0.86, 0.66), QPointF(0.16, 0.66));
  p.drawPolyline(QPolygonF({{0.32, 0.50}, {0.14, 0.66}, {0.32, 0.82}}));
}

void PaintDisc(QPainter& p, int digit, const QColor& ink, const QColor& ground) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(0.5, 0.5), 0.44, 0.44);
  // The digit is drawn in pixels: fonts do not scale well below one unit.
  const QTransform t = p.worldTransform();
  p.resetTransform();
  // The unit square through the saved transform gives the disc's box in pixels; a 20 px box gives
  // a digit of round(20 * 0.62) = 12 px.
  const QRectF box = t.mapRect(QRectF(0, 0, 1, 1));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setBold(true);
  // At least one pixel, so a tiny box still gets a valid font size.
  f.setPixelSize(qMax(1, qRound(box.height() * 0.62)));
  p.setFont(f);
  // The digit takes the ground colour, so it reads as cut out of the disc.
  p.setPen(ground);
  p.drawText(box.translated(0, box.height() * 0.01), Qt::AlignCenter, QString::number(digit));
}

// Paints the symbol afresh for every size and density asked for, so it is never blown up.
class SymbolIconEngine : public QIconEngine {
 public:
  SymbolIconEngine(Symbol symbol, const QColor& ink, const QColor& ground)
      : symbol_(symbol), ink_(ink), ground_(ground) {}

  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // Kept square: the shorter side of the asked rectangle, centred in it.
    const double side = std::min(rect.width(), rect.height());
    const QRectF box(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
    PaintSymbol(*p, symbol_, box, mode == QIcon::Disabled ? QColor(150, 150, 150) : ink_, ground_);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // Filled transparent first, so only the symbol's own shapes cover the pixmap.
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return pm;
  }

  // Gives each copy of the icon its own engine with the same symbol and colours.
  QIconEngine* clone() const override { return new SymbolIconEngine(symbol_, ink_, ground_); }

 private:
  Symbol symbol_;
  QColor ink_;
  QColor ground_;
};

}  // namespace

void PaintSymbol(QPainter& p, Symbol symbol, const QRectF& box, const QColor& ink, const QColor& ground) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Origin then scale, so every coordinate from 0 to 1 below lands inside the box.
  p.translate(box.topLeft());
  p.scale(box.width(), box.height());
  switch (symbol) {
    case Symbol::Bell:
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawPath(BellPath());
      break;
    case Symbol::Smile:
      p.setBrush(Qt::NoBrush);
      p.setPen(Stroke(ink, 0.07));
      p.drawEllipse(QPointF(0.5, 0.5), 0.40, 0.40);
      // Angles are in sixteenths of a degree: from 25° below the right-hand horizontal, 130°
      // clockwise across the bottom, the mouth.
      p.drawArc(QRectF(0.27, 0.25, 0.46, 0.46), -25 * 16, -130 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawEllipse(QPointF(0.37, 0.40), 0.05, 0.065);
      p.drawEllipse(QPointF(0.63, 0.40), 0.05, 0.065);
      break;
    case Symbol::Disc1:
    case Symbol::Disc2:
    case Symbol::Disc3:
    case Symbol::Disc4:
    case Symbol::Disc5:
      // Disc1 to Disc5 follow each other in the enum, so the offset from Disc1 plus one is the
      // digit 1 to 5.
      PaintDisc(p, static_cast<int>(symbol) - static_cast<int>(Symbol::Disc1) + 1, ink, ground);
      break;
    case Symbol::ArrowLeft:
      PaintArrow(p, 0, ink);
      break;
    case Symbol::ArrowRight:
      PaintArrow(p, 180, ink);
      break;
    case Symbol::ArrowUpLeft:
      PaintArrow(p, 45, ink);
      break;
    case Symbol::Cross:
      p.setPen(Stroke(ink, 0.10));
      p.drawLine(QPointF(0.22, 0.24), QPointF(0.78, 0.78));
      p.drawLine(QPointF(0.79, 0.22), QPointF(0.24, 0.80));
      break;
    case Symbol::Check:
      p.setPen(Stroke(ink, 0.11));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({{0.16, 0.54}, {0.40, 0.78}, {0.86, 0.20}}));
      break;
    case Symbol::OppositeArrows:
      PaintOppositeArrows(p, ink);
      break;
  }
  // Undoes the translation, scale, pens and hints, and PaintDisc's reset of the transform.
  p.restore();
}

QIcon SymbolIcon(Symbol symbol, const QColor& ink, const QColor& ground) {
  // The icon takes ownership of the engine.
  return QIcon(new SymbolIconEngine(symbol, ink, ground));
}

}  // namespace ulmir
