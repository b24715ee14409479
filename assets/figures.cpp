/*
 * Draws the six figures as vector art in unit coordinates. PaintFigure moves the painter to the
 * centre and scales it by the radius (horizontally also by the pose's squash). It then paints an
 * optional halo, a soft shadow of the figure's silhouette, the figure's body and an optional
 * darkening overlay. TonesFor turns the look into the fill and outline colours that every painter
 * shares. Silhouette and Body use the same numbering, and any number other than 0 to 4 gives the
 * cloud; several silhouettes are built once and kept in function-local statics.
 */
#include "assets/figures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <array>
#include <cmath>

#include "assets/paint_kit.h"

namespace ulmir::art {

namespace {

// grey dims or drops the highlights, the sparkles and the cross's halo in the painters below; glow
// only adds the halo in PaintFigure.
struct Tones {
  QColor base;
  QColor deep;  // outline
  bool grey = false;
  bool glow = false;
};

// The outline always comes from the figure's own colour, 78% of the way to near-black, even for
// Glow, whose fill is lifted 18% towards white; Grey replaces both with fixed greys.
Tones TonesFor(int figure, Look look) {
  Tones t;
  const QColor c = FigureColor(figure);
  switch (look) {
    case Look::Normal:
      t.base = c;
      break;
    case Look::Grey:
      t.base = QColor(92, 95, 101);
      t.grey = true;
      break;
    case Look::Glow:
      t.base = Mix(c, Qt::white, 0.18);
      t.glow = true;
      break;
  }
  t.deep = t.grey ? QColor(28, 29, 33) : Mix(c, QColor(10, 10, 20), 0.78);
  return t;
}

QPen Outline(const Tones& t, double w) { return QPen(t.deep, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Works on a copy, so the caller's colour keeps its alpha.
QColor Alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// ---- silhouettes and parts, in unit coordinates (radius 1) ----

QPolygonF Rhombus(double s) {
  // Vertices run top, right, bottom, left, clockwise on screen, reaching 0.98 s up and down and
  // 0.7 s left and right; every scale keeps this order, which Facets needs to pair outer and inner
  // corners.
  return QPolygonF({QPointF(0, -0.98 * s), QPointF(0.7 * s, 0), QPointF(0, 0.98 * s), QPointF(-0.7 * s, 0)});
}

// A leaf pointing up from the origin.
QPainterPath LeafOutline(double length, double width) {
  // Two mirrored cubic curves run from the base at the origin to the tip at (0, -length); the
  // control points sit at 1.15 and 0.95 times width, so the drawn half-width stays under 1.15
  // width.
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(width * 1.15, -length * 0.2, width * 0.95, -length * 0.72, 0, -length);
  leaf.cubicTo(-width * 0.95, -length * 0.72, -width * 1.15, -length * 0.2, 0, 0);
  return leaf;
}

// The leaves grow from a common point low in the figure.
QTransform LeafPlace(double angle_deg) {
  // The leaf is rotated about its base first and then moved to (0, 0.8), so every leaf's base
  // meets at that point whatever its angle.
  QTransform t;
  t.translate(0, 0.8);
  t.rotate(angle_deg);
  return t;
}

struct LeafShape {
  double angle;
  double length;
  double width;
};
// Angle in degrees (positive turns clockwise on screen), then length and width: two side leaves
// leaning 57 degrees left and right, and a longer upright one whose tip reaches from 0.8 up to
// -0.84.
constexpr std::array<LeafShape, 3> kLeaves{{{-57, 1.12, 0.36}, {57, 1.12, 0.36}, {0, 1.64, 0.42}}};

// Built once on the first call; simplified merges the rounded base and the three puffs into one
// outline, so the stroke in Cloud does not trace where they overlap.
const QPainterPath& CloudPath() {
  static const QPainterPath cloud = [] {
    QPainterPath a;
    a.addRoundedRect(QRectF(-0.86, 0.06, 1.72, 0.5), 0.25, 0.25);
    QPainterPath b;
    b.addEllipse(QPointF(-0.48, 0.14), 0.37, 0.37);
    QPainterPath c;
    c.addEllipse(QPointF(-0.06, -0.16), 0.48, 0.48);
    QPainterPath d;
    d.addEllipse(QPointF(0.44, 0.06), 0.38, 0.38);
    return a.united(b).united(c).united(d).simplified();
  }();
  return cloud;
}

// The centre square and its four neighbours 0.58 away; with a half-size of 0.255 each square is
// 0.51 wide and neighbours keep a 0.07 gap, so the path stays five separate squares.
constexpr std::array<QPointF, 5> kCrossCells{QPointF(0, 0), QPointF(0, -0.58), QPointF(-0.58, 0), QPointF(0.58, 0),
                                             QPointF(0, 0.58)};
constexpr double kCrossHalf = 0.255;

const QPainterPath& CrossPath() {
  static const QPainterPath path = [] {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    for (const QPointF& c : kCrossCells)
      p.addRect(QRectF(c.x() - kCrossHalf, c.y() - kCrossHalf, 2 * kCrossHalf, 2 * kCrossHalf));
    return p;
  }();
  return path;
}

constexpr double kSquareHalf = 0.43;
constexpr double kKnob = 0.75;

// A diagonal strip 0.24 wide from (0.25, 0.25) to the knob centre at 0.75 on each axis, both times
// the signs; its inner end lies inside the square of half-size 0.43, so the union joins them.
QPolygonF Arm(int sx, int sy) {
  const QPointF dir(sx / std::sqrt(2.0), sy / std::sqrt(2.0));
  const QPointF across(-dir.y(), dir.x());
  const double w = 0.12;
  const QPointF a = QPointF(0.25 * sx, 0.25 * sy);
  const QPointF b = QPointF(kKnob * sx, kKnob * sy);
  return QPolygonF({a + across * w, b + across * w, b - across * w, a - across * w});
}

// A diamond of radius 0.17 with its vertices top, right, bottom, left; Knob(0, 0) gives the centre
// stud.
QPolygonF Knob(int sx, int sy) {
  const QPointF c(kKnob * sx, kKnob * sy);
  const double r = 0.17;
  return QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)});
}

const QPainterPath& CornerSquarePath() {
  static const QPainterPath path = [] {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    for (int sx : {-1, 1}) {
      for (int sy : {-1, 1}) {
        p.addPolygon(Arm(sx, sy));
        p.closeSubpath();
        p.addPolygon(Knob(sx, sy));
        p.closeSubpath();
      }
    }
    p.addRect(QRectF(-kSquareHalf, -kSquareHalf, 2 * kSquareHalf, 2 * kSquareHalf));
    // simplified merges the arms, knobs and square into one outline for the shadow and the turn
    // overlay.
    return p.simplified();
  }();
  return path;
}

const QPainterPath& LeavesPath() {
  static const QPainterPath path = [] {
    QPainterPath p;
    // Each leaf is placed and merged into the running union, which starts as an empty path.
    for (const LeafShape& l : kLeaves) p = p.united(LeafPlace(l.angle).map(LeafOutline(l.length, l.width)));
    return p.simplified();
  }();
  return path;
}

// The outline used for the shadow and the turn overlay. The bodies are painted separately, so each
// case must match its painter's shape, as the circle at (0, 0.02) with radius 0.84 matches Ball.
QPainterPath Silhouette(int figure) {
  QPainterPath p;
  switch (figure) {
    case 0:
      p.addPolygon(Rhombus(1));
      p.closeSubpath();
      return p;
    case 1:
      p.addEllipse(QPointF(0, 0.02), 0.84, 0.84);
      return p;
    case 2:
      return LeavesPath();
    case 3:
      return CrossPath();
    case 4:
      return CornerSquarePath();
    default:
      return CloudPath();
  }
}

// Bevelled facets between a convex outer polygon and its inset, lit from the top left.
void Facets(QPainter& p, const QPolygonF& outer, const QPolygonF& inner, const QColor& base, double strength) {
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    const QPointF a = outer[i];
    const QPointF b = outer[(i + 1) % n];
    const QPointF d = b - a;
    p.setBrush(Lit(base, Facing(d.y(), -d.x()) * strength));
    p.drawPolygon(QPolygonF({a, b, inner[(i + 1) % n], inner[i]}));
  }
}

// ---- the six figures ----

void Rhombus(QPainter& p, const Tones& t, double lw) {
  const QPolygonF outer = Rhombus(1);
  const QPolygonF table = Rhombus(0.42);
  p.setPen(Qt::NoPen);
  // The base fill goes under the facets so the seams between them do not show.
  p.setBrush(t.base);
  p.drawPolygon(outer);
  Facets(p, outer, table, t.base, 0.8);
  QLinearGradient g(QPointF(-0.3, -0.4), QPointF(0.3, 0.4));
  g.setColorAt(0, Lit(t.base, 0.55));
  g.setColorAt(1, Lit(t.base, 0.05));
  p.setBrush(g);
  p.drawPolygon(table);
  // Fine edges between the facets.
  p.setPen(QPen(Alpha(Lit(t.base, 0.7), 150), lw * 0.5));
  // Fine lines run from each outer corner to its table corner; this works because both polygons
  // list their corners in the same order.
  for (int i = 0; i < 4; ++i) p.drawLine(outer[i], table[i]);
  // The outline goes on last, over the facets and the table.
  p.setPen(Outline(t, lw));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(outer);
  if (!t.grey) PaintSparkle(p, QPointF(-0.2, -0.42), 0.3, Lit(t.base, 0.8));
}

void Ball(QPainter& p, const Tones& t, double lw) {
  const QPointF c(0, 0.02);
  const double r = 0.84;
  // The focal point sits up and to the left of the centre, so the brightest spot is off-centre
  // while the outer stops darken the rim.
  QRadialGradient g(QPointF(-0.18, -0.2), 1.2, QPointF(-0.34, -0.38));
  g.setColorAt(0, Lit(t.base, 0.8));
  g.setColorAt(0.22, Lit(t.base, 0.25));
  g.setColorAt(0.6, t.base);
  g.setColorAt(1, Lit(t.base, -0.65));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  // Light bounced back from the board along the lower right edge.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Alpha(Lit(t.base, 0.1), 150), lw * 1.1, Qt::SolidLine, Qt::RoundCap));
  // Qt arc angles are in 1/16 degree, counted counter-clockwise from three o'clock: -80 to -10
  // degrees is the lower right, drawn on a circle inset by 0.12.
  p.drawArc(QRectF(c.x() - r + 0.12, c.y() - r + 0.12, 2 * r - 0.24, 2 * r - 0.24), -80 * 16, 70 * 16);
  // Specular highlight.
  p.save();
  // After the move and the -35 degree turn, scaling y by 0.62 squashes the round gradient into a
  // tilted ellipse; grey pieces get a dimmer highlight (alpha 150 instead of 235).
  p.translate(-0.33, -0.36);
  p.rotate(-35);
  QRadialGradient s(QPointF(0, 0), 0.22);
  s.setColorAt(0, QColor(255, 255, 255, t.grey ? 150 : 235));
  s.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(s);
  p.scale(1.0, 0.62);
  p.drawRect(QRectF(-0.22, -0.22, 0.44, 0.44));  // the gradient fades out inside
  p.restore();
  p.setPen(Outline(t, lw));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
}

void Leaves(QPainter& p, const Tones& t, double lw) {
  // Stem first, behind the leaves.
  p.setPen(QPen(Lit(t.base, -0.45), lw * 1.8, Qt::SolidLine, Qt::RoundCap));
  // The stem runs from inside the leaves' common base at y 0.8 down to 0.96.
  p.drawLine(QPointF(0, 0.7), QPointF(0.06, 0.96));
  for (const LeafShape& l : kLeaves) {
    p.save();
    // Combines with the painter's figure transform so the leaf is drawn in its own coordinates;
    // restore undoes it before the next leaf.
    p.setTransform(LeafPlace(l.angle), true);
    const double leaf_length = l.length;
    const double w = l.width;
    const QPainterPath leaf = LeafOutline(leaf_length, w);
    // Lit across the midrib: the half towards the light is brighter. The leaf's left side faces
    // the light more the further the leaf leans left.
    const double towards = 0.35 - l.angle / 200.0;
    QLinearGradient g(QPointF(-w * 0.8, 0), QPointF(w * 0.8, 0));
    g.setColorAt(0, Lit(t.base, 0.2 + towards));
    // Stops at 0.49 and 0.51 make a sharp step at the midrib, x = 0.
    g.setColorAt(0.49, Lit(t.base, 0.05 + towards * 0.5));
    g.setColorAt(0.51, Lit(t.base, -0.15));
    g.setColorAt(1, Lit(t.base, -0.45));
    p.setBrush(g);
    p.setPen(Outline(t, lw));
    p.drawPath(leaf);
    // Midrib and veins.
    p.setPen(QPen(Alpha(Lit(t.base, 0.65), 210), lw * 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -leaf_length * 0.04), QPointF(0, -leaf_length * 0.86));
    p.setPen(QPen(Alpha(Lit(t.base, 0.5), 150), lw * 0.45, Qt::SolidLine, Qt::RoundCap));
    // Pairs of veins start at 30, 50 and 68 percent of the length, each rising a tenth of the
    // length towards the tip; the lower two reach 0.55 width and the top one 0.4.
    for (double y : {0.3, 0.5, 0.68}) {
      const double reach = w * (y < 0.6 ? 0.55 : 0.4);
      p.drawLine(QPointF(0, -leaf_length * y), QPointF(reach, -leaf_length * (y + 0.1)));
      p.drawLine(QPointF(0, -leaf_length * y), QPointF(-reach, -leaf_length * (y + 0.1)));
    }
    p.restore();
  }
}

void Cross(QPainter& p, const Tones& t, double lw) {
  // The cross's own halo is left out for grey; with Glow, PaintFigure also adds its bigger halo
  // underneath.
  if (!t.grey) {
    QRadialGradient halo(QPointF(0, 0), 1.05);
    halo.setColorAt(0, Alpha(Mix(t.base, Qt::white, 0.5), 200));
    halo.setColorAt(0.45, Alpha(t.base, 110));
    halo.setColorAt(1, Alpha(t.base, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawRect(QRectF(-1.05, -1.05, 2.1, 2.1));  // the gradient fades out inside
  }
  p.setPen(Qt::NoPen);
  for (const QPointF& c : kCrossCells) {
    const QRectF r(c.x() - kCrossHalf, c.y() - kCrossHalf, 2 * kCrossHalf, 2 * kCrossHalf);
    const QPolygonF outer({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    // Each square is filled, faceted 0.1 in, and its face lit by a gradient centred 0.04 up and to
    // the left of the cell.
    const QPolygonF inner = Inset(outer, 0.1);
    p.setBrush(t.base);
    p.drawPolygon(outer);
    Facets(p, outer, inner, t.base, 0.75);
    QRadialGradient g(c - QPointF(0.04, 0.04), 0.2);
    g.setColorAt(0, Lit(t.base, t.grey ? 0.25 : 0.75));
    g.setColorAt(1, Lit(t.base, 0.1));
    p.setBrush(g);
    p.drawPolygon(inner);
  }
  p.setBrush(Qt::NoBrush);
  // Square caps and mitre joins keep the square corners sharp, unlike the round Outline pen.
  p.setPen(QPen(t.deep, lw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const QPointF& c : kCrossCells)
    p.drawRect(QRectF(c.x() - kCrossHalf, c.y() - kCrossHalf, 2 * kCrossHalf, 2 * kCrossHalf));
}

void CornerSquare(QPainter& p, const Tones& t, double lw) {
  // The arms come first, outlined, so the knobs and the square painted afterwards cover their
  // ends.
  p.setPen(Outline(t, lw));
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      const double f = Facing(sx, sy);
      // Example: the top-left arm faces 0.97 and gets Lit 0.49; the bottom-right arm faces -0.97
      // and gets -0.19.
      p.setBrush(Lit(t.base, 0.15 + f * 0.35));
      p.drawPolygon(Arm(sx, sy));
    }
  }
  p.setPen(Qt::NoPen);
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      const QPolygonF knob = Knob(sx, sy);
      p.setBrush(t.base);
      p.drawPolygon(knob);
      Facets(p, knob, Inset(knob, 0.055), t.base, 0.8);
      p.setBrush(Lit(t.base, 0.2));
      p.drawPolygon(Inset(knob, 0.055));
      p.setBrush(Qt::NoBrush);
      // The pen is switched on only for each knob's outline and switched back off before the next
      // knob's fills.
      p.setPen(Outline(t, lw));
      p.drawPolygon(knob);
      p.setPen(Qt::NoPen);
    }
  }
  const QRectF sq(-kSquareHalf, -kSquareHalf, 2 * kSquareHalf, 2 * kSquareHalf);
  const QPolygonF outer({sq.topLeft(), sq.topRight(), sq.bottomRight(), sq.bottomLeft()});
  const QPolygonF inner = Inset(outer, 0.14);
  p.setBrush(t.base);
  p.drawPolygon(outer);
  Facets(p, outer, inner, t.base, 0.8);
  QLinearGradient g(inner.boundingRect().topLeft(), inner.boundingRect().bottomRight());
  g.setColorAt(0, Lit(t.base, 0.35));
  g.setColorAt(1, Lit(t.base, -0.1));
  p.setBrush(g);
  p.drawPolygon(inner);
  // A small stud in the middle.
  const QPolygonF stud = Knob(0, 0);
  p.setBrush(Lit(t.base, -0.3));
  // The centre stud is Knob(0, 0) shrunk to radius 0.136.
  p.drawPolygon(QTransform().scale(0.8, 0.8).map(stud));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(t.deep, lw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolygon(outer);
}

void Cloud(QPainter& p, const Tones& t, double lw) {
  const QPainterPath& cloud = CloudPath();
  QLinearGradient g(QPointF(0, -0.64), QPointF(0, 0.56));
  g.setColorAt(0, Lit(t.base, 0.6));
  g.setColorAt(0.55, t.base);
  g.setColorAt(1, Lit(t.base, -0.4));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(cloud);
  // Light on the upper left of each puff.
  p.save();
  p.setClipPath(cloud);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Alpha(Lit(t.base, 0.85), t.grey ? 120 : 210), lw * 1.2, Qt::SolidLine, Qt::RoundCap));
  // The highlight arcs share the puffs' centres but have smaller radii, and they lie between about
  // 80 and 170 degrees, the upper left; the clip keeps them inside the cloud, and restore drops
  // the clip before the outline.
  p.drawArc(QRectF(-0.48 - 0.28, 0.14 - 0.28, 0.56, 0.56), 100 * 16, 70 * 16);
  p.drawArc(QRectF(-0.06 - 0.38, -0.16 - 0.38, 0.76, 0.76), 95 * 16, 70 * 16);
  p.drawArc(QRectF(0.44 - 0.29, 0.06 - 0.29, 0.58, 0.58), 80 * 16, 60 * 16);
  p.restore();
  p.setPen(Outline(t, lw));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cloud);
  if (!t.grey) {
    const QColor s = Lit(t.base, 0.7);
    PaintSparkle(p, QPointF(0.64, -0.6), 0.3, s);
    PaintSparkle(p, QPointF(-0.72, -0.46), 0.2, s);
    PaintSparkle(p, QPointF(0.12, -0.3), 0.17, s, 230);
  }
}

void Body(QPainter& p, int figure, const Tones& t, double lw) {
  switch (figure) {
    case 0:
      Rhombus(p, t, lw);
      break;
    case 1:
      Ball(p, t, lw);
      break;
    case 2:
      Leaves(p, t, lw);
      break;
    case 3:
      Cross(p, t, lw);
      break;
    case 4:
      CornerSquare(p, t, lw);
      break;
    default:
      Cloud(p, t, lw);
      break;
  }
}

// The offsets are in unit coordinates, so the shadow scales with the radius and falls down and to
// the right, away from the light; where the two copies overlap, two layers of alpha 38 add up to
// about 70.
void Shadow(QPainter& p, const QPainterPath& shape) {
  // Two offset copies make a soft edge without a blur.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 38));
  p.drawPath(shape.translated(0.05, 0.07));
  p.drawPath(shape.translated(0.09, 0.12));
  p.restore();
}

}  // namespace

void PaintFigure(QPainter& p, int figure, QPointF centre, double radius, double line, Look look, const Pose& pose) {
  // This also keeps the division by the radius in lw below from dividing by zero.
  if (radius <= 0) return;
  const Tones t = TonesFor(figure, look);
  p.save();
  p.translate(centre);
  // Only x takes the squash, so the figure narrows like a coin seen edge-on while it keeps its
  // height.
  p.scale(radius * pose.squash, radius);
  const double lw = line / radius;
  const QPainterPath shape = Silhouette(figure);
  // The glow halo is painted first, under the shadow and the body.
  if (t.glow) {
    QRadialGradient halo(QPointF(0, 0), 1.18);
    halo.setColorAt(0, Alpha(Mix(t.base, Qt::white, 0.6), 230));
    halo.setColorAt(0.55, Alpha(t.base, 150));
    halo.setColorAt(1, Alpha(t.base, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawRect(QRectF(-1.18, -1.18, 2.36, 2.36));  // the gradient fades out inside
  }
  Shadow(p, shape);
  Body(p, figure, t, lw);
  // Example: turn 0.5 lays black at alpha 75 over the silhouette; any turn of 1 or more gives 150.
  if (pose.turn > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, static_cast<int>(150 * std::min(1.0, pose.turn))));
    p.drawPath(shape);
  }
  p.restore();
}

}  // namespace ulmir::art
