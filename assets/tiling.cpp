/*
 * Builds the cell outlines in unit coordinates, maps them to pixels with x scaled by the cell
 * width and y by the height, and paints bevelled plates from them. A plate is its outline filled
 * in the plate colour, then a ring of facets between outline and face, each shaded by the
 * direction it faces, then the face: a gradient, a glowing fill or a hole. PaintCell and PaintRims
 * clip to the cell, paint the neighbouring eight-sided plates that reach into it at offsets of one
 * cell, then the cell's own plate, and the grooves last. Each public painter brackets its pen,
 * brush and clip changes in save and restore, so the calls can follow one another on one painter.
 */
#include "assets/tiling.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/paint_kit.h"

namespace ulmir::art {

namespace {

// Bevel of the eight-sided plate, in cells: the straight facets cover the neighbour's trapezoid
// (1/6) and a strip of kInside inside the cell; the diagonal facets are a little narrower.
constexpr double kInside = 0.075;
// About 0.2417 of a cell: on a 120 px cell 29 px, of which 20 px lie over the neighbour.
constexpr double kStraightBevel = kInnerLo + kInside;
constexpr double kDiagonalBevel = 0.17;
// Bevel of the small square's plate, in cells.
constexpr double kSquareBevel = 0.06;
// The wall of a hole, in cells.
constexpr double kHoleWall = 0.035;

// Listed clockwise on screen from the top edge, so the edges alternate straight and diagonal;
// PaintFacets relies on the clockwise order and UnitOctagonFace on the alternation.
constexpr std::array<QPointF, 8> kOctagonUnit{QPointF(kInnerLo, -kInnerLo),    QPointF(kInnerHi, -kInnerLo),
                                              QPointF(1 + kInnerLo, kInnerLo), QPointF(1 + kInnerLo, kInnerHi),
                                              QPointF(kInnerHi, 1 + kInnerLo), QPointF(kInnerLo, 1 + kInnerLo),
                                              QPointF(-kInnerLo, kInnerHi),    QPointF(-kInnerLo, kInnerLo)};

QPolygonF UnitOctagon() {
  QPolygonF poly;
  for (const QPointF& q : kOctagonUnit) poly << q;
  return poly;
}

const QPolygonF& UnitOctagonFace() {
  // The distances follow the outline's edges in order, edge i running from corner i to i + 1, so
  // even entries are the straight edges and odd ones the diagonals. Built once in unit
  // coordinates; a non-square cell stretches the bevels with it.
  static const QPolygonF face =
      Inset(UnitOctagon(), std::vector<double>{kStraightBevel, kDiagonalBevel, kStraightBevel, kDiagonalBevel,
                                               kStraightBevel, kDiagonalBevel, kStraightBevel, kDiagonalBevel});
  return face;
}

QPolygonF Map(const QPolygonF& unit, QPointF origin, QSizeF cell) {
  QPolygonF out;
  out.reserve(unit.size());
  // x and y scale separately: on a 120 x 90 cell the top edge's y = -1/6 becomes -15 px and its x
  // = 1/6 becomes 20 px.
  for (const QPointF& q : unit) out << QPointF(origin.x() + q.x() * cell.width(), origin.y() + q.y() * cell.height());
  return out;
}

QPolygonF UnitSquare(double lo, double hi) {
  return QPolygonF({QPointF(lo, lo), QPointF(hi, lo), QPointF(hi, hi), QPointF(lo, hi)});
}

// The smaller side is the measure for line weights, hole walls and figure radii, so they keep
// their proportion on non-square cells.
double Side(QSizeF cell) { return std::min(cell.width(), cell.height()); }

// Facets between two polygons of the same corner count, each lit by its own direction.
void PaintFacets(QPainter& p, const QPolygonF& outer, const QPolygonF& inner, const QColor& base, double strength) {
  // Facet i joins outer edge i to inner edge i, so both polygons need the same corner count in the
  // same order.
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    const QPointF a = outer[i];
    const QPointF b = outer[(i + 1) % n];
    // Outlines run clockwise on screen, so the outward normal is (dy, -dx).
    const QPointF d = b - a;
    // Example: the octagon's top edge runs (1/6, -1/6) to (5/6, -1/6), d = (2/3, 0), normal (0,
    // -2/3), which points up and out of the plate.
    p.setBrush(Lit(base, Facing(d.y(), -d.x()) * strength));
    p.drawPolygon(QPolygonF({a, b, inner[(i + 1) % n], inner[i]}));
  }
}

void PaintFace(QPainter& p, const QPolygonF& face, const QColor& base, const Face& look, double side) {
  const QRectF box = face.boundingRect();
  if (look.kind == Face::Kind::Hole) {
    p.setBrush(kHoleDark);
    p.drawPolygon(face);
    // A thin wall: the far (lower right) sides catch a little light, the near ones are black.
    const QPolygonF floor = Inset(face, kHoleWall * side);
    const int n = static_cast<int>(face.size());
    for (int i = 0; i < n; ++i) {
      const QPointF a = face[i];
      const QPointF b = face[(i + 1) % n];
      const QPointF d = b - a;
      // Negating the facing picks the sides turned away from the light; those at 0.05 or less stay
      // the dark fill, and the rest get a grey whose opacity grows with f up to fully opaque.
      const double f = -Facing(d.y(), -d.x());
      if (f <= 0.05) continue;
      p.setBrush(QColor(52, 55, 62, static_cast<int>(255 * std::min(1.0, f))));
      p.drawPolygon(QPolygonF({a, b, floor[(i + 1) % n], floor[i]}));
    }
    return;
  }
  // Diagonal gradient over the face's bounding box, a little lighter at the top left than at the
  // bottom right.
  QLinearGradient g(box.topLeft(), box.bottomRight());
  QColor top = Lit(base, 0.10);
  QColor bottom = Lit(base, -0.10);
  if (look.kind == Face::Kind::Glow) {
    top = Mix(Mix(base, look.glow, 0.45), Qt::white, 0.25);
    bottom = Mix(base, look.glow, 0.35);
  }
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setBrush(g);
  p.drawPolygon(face);
  if (look.kind == Face::Kind::Glow) {
    // Radius 0.55 of the box's smaller side: a near-opaque pale centre, the figure's colour half
    // transparent at 0.6, fading to nothing at the rim, laid over the mixed base.
    QRadialGradient r(box.center(), std::min(box.width(), box.height()) * 0.55);
    QColor c = Mix(look.glow, Qt::white, 0.55);
    c.setAlpha(230);
    r.setColorAt(0, c);
    c = look.glow;
    c.setAlpha(120);
    r.setColorAt(0.6, c);
    c.setAlpha(0);
    r.setColorAt(1, c);
    p.setBrush(r);
    p.drawPolygon(face);
  }
}

}  // namespace

QPolygonF OctagonOutline(QPointF origin, QSizeF cell) { return Map(UnitOctagon(), origin, cell); }
QPolygonF OctagonFace(QPointF origin, QSizeF cell) { return Map(UnitOctagonFace(), origin, cell); }
QPolygonF SquareOutline(QPointF origin, QSizeF cell) { return Map(UnitSquare(kInnerLo, kInnerHi), origin, cell); }
QPolygonF SquareFace(QPointF origin, QSizeF cell) {
  return Map(UnitSquare(kInnerLo + kSquareBevel, kInnerHi - kSquareBevel), origin, cell);
}

void PaintOctagonPlate(QPainter& p, QPointF origin, QSizeF cell, const Face& face) {
  p.save();
  p.setPen(Qt::NoPen);
  const QPolygonF outer = OctagonOutline(origin, cell);
  const QPolygonF inner = OctagonFace(origin, cell);
  p.setBrush(kPlate);
  p.drawPolygon(outer);
  PaintFacets(p, outer, inner, kPlate, 0.8);
  PaintFace(p, inner, kPlate, face, Side(cell));
  p.restore();
}

void PaintSquarePlate(QPainter& p, QPointF origin, QSizeF cell, const Face& face) {
  p.save();
  p.setPen(Qt::NoPen);
  const QPolygonF outer = SquareOutline(origin, cell);
  // A hole replaces the whole square plate, bevel included: the dark face spans the full inner
  // square 1/6..5/6.
  if (face.kind == Face::Kind::Hole) {
    PaintFace(p, outer, kSquarePlate, face, Side(cell));
    p.restore();
    return;
  }
  const QPolygonF inner = SquareFace(origin, cell);
  p.setBrush(kSquarePlate);
  p.drawPolygon(outer);
  PaintFacets(p, outer, inner, kSquarePlate, 0.8);
  PaintFace(p, inner, kSquarePlate, face, Side(cell));
  p.restore();
}

void PaintFaceOnly(QPainter& p, int shape, QSizeF cell, const Face& face) {
  p.save();
  p.setPen(Qt::NoPen);
  // Only the face polygon at the origin is repainted, with no clip and no bevel, so the rest of an
  // already painted cell stays as it is.
  const QPolygonF inner = shape == 1 ? OctagonFace(QPointF(0, 0), cell) : SquareFace(QPointF(0, 0), cell);
  PaintFace(p, inner, shape == 1 ? kPlate : kSquarePlate, face, Side(cell));
  p.restore();
}

void PaintOctagonOutline(QPainter& p, QPointF origin, QSizeF cell) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOutline, LineWeight(Side(cell)), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolygon(OctagonOutline(origin, cell));
  p.restore();
}

void PaintCell(QPainter& p, int shape, QSizeF cell, const Face& face) {
  const double w = cell.width();
  const double h = cell.height();
  p.save();
  // The clip keeps plates that reach 1/6 beyond their cell, the cell's own or its neighbours',
  // from painting outside the picture.
  p.setClipRect(QRectF(0, 0, w, h));
  if (shape == 1) {
    PaintOctagonPlate(p, QPointF(0, 0), cell, face);
    PaintOctagonOutline(p, QPointF(0, 0), cell);
  } else {
    // Offsets of one cell to the four side neighbours. Example, 120 px wide: the left neighbour's
    // outline reaches -120 + 7/6 * 120 = 20 px, exactly the inner square's left edge at 1/6 * 120.
    const std::array<QPointF, 4> around{QPointF(-w, 0), QPointF(w, 0), QPointF(0, -h), QPointF(0, h)};
    for (const QPointF& o : around) PaintOctagonPlate(p, o, cell, Face{});
    PaintSquarePlate(p, QPointF(0, 0), cell, face);
    // Grooves go on after all plates so that no later plate covers one.
    for (const QPointF& o : around) PaintOctagonOutline(p, o, cell);
  }
  p.restore();
}

void PaintRims(QPainter& p, QSizeF cell, bool vertical) {
  const double w = cell.width();
  const double h = cell.height();
  p.save();
  p.setClipRect(QRectF(0, 0, w, h));
  const std::array<QPointF, 2> around = vertical ? std::array<QPointF, 2>{QPointF(-w, 0), QPointF(w, 0)}
                                                 : std::array<QPointF, 2>{QPointF(0, -h), QPointF(0, h)};
  for (const QPointF& o : around) PaintOctagonPlate(p, o, cell, Face{});
  for (const QPointF& o : around) PaintOctagonOutline(p, o, cell);
  p.restore();
}

FigureSpot FigureSpotOf(int shape, QSizeF cell) {
  const double side = Side(cell);
  const QPointF centre(cell.width() / 2, cell.height() / 2);
  // Example: a 120 x 90 cell has side 90 and centre (60, 45), giving radius 30.15 on an
  // eight-sided cell or 19.35 on a small square.
  return {centre, side * (shape == 1 ? 0.335 : 0.215)};
}

}  // namespace ulmir::art
