/*
 * Colour and geometry helpers shared by the pictures. Facing scores a direction against the
 * top-left light, and Lit turns that score into a shade by mixing towards white or black. Inset
 * moves a convex outline inwards, so PaintBevelPlate can shade the band between the outline and
 * its inset edge by edge. NewImage and PrepareFor give each picture a transparent start and
 * antialiased painting.
 */
#include "assets/paint_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "assets/colors.h"

namespace ulmir::art {

QColor FigureColor(int figure) {
  // Figures out of range use the nearest end, 0 or 5.
  const int f = std::clamp(figure, 0, 5);
  const Rgb c = Unpack(HueColor(kFigureHues[static_cast<std::size_t>(f)], 255, 127));
  return QColor(c.r, c.g, c.b);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  // Blends every channel, alpha included, rounds and then clamps, so t beyond 0..1 extrapolates
  // but still gives a valid colour; mixing 100 with 200 at t 0.25 gives 125.
  auto m = [t](int x, int y) { return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

QColor Lit(const QColor& base, double facing) {
  // Keeps the base's alpha. At facing 1 the colour moves 62% towards white, at -1 it moves 60%
  // towards black, so facing 0.5 on a red of 200 gives 200 + 55 * 0.31, about 217.
  if (facing >= 0) return Mix(base, QColor(255, 255, 255, base.alpha()), 0.62 * facing);
  return Mix(base, QColor(0, 0, 0, base.alpha()), -0.6 * facing);
}

double Facing(double nx, double ny) {
  const double len = std::hypot(nx, ny);
  if (len == 0) return 0;
  // Light direction (towards the light): up and to the left.
  const double lx = -0.5;
  const double ly = -0.866;
  return (nx * lx + ny * ly) / len;
}

// 1.4% of the side, but never under one pixel: side 50 gives 1, side 200 gives 2.8.
double LineWeight(double side) { return std::max(1.0, side * 0.014); }

QImage NewImage(QSize size) {
  // expandedTo makes an empty or zero size at least 1 by 1, so the result always has pixels to
  // paint on.
  QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void PrepareFor(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

struct Line {
  QPointF p;
  QPointF dir;
};

// Solves a.p + t a.dir = b.p + s b.dir with 2D cross products and returns the point on a; nearly
// parallel lines give a.p.
QPointF Intersect(const Line& a, const Line& b) {
  const double den = a.dir.x() * b.dir.y() - a.dir.y() * b.dir.x();
  if (std::abs(den) < 1e-12) return a.p;
  const QPointF d = b.p - a.p;
  const double t = (d.x() * b.dir.y() - d.y() * b.dir.x()) / den;
  return a.p + a.dir * t;
}

}  // namespace

QPolygonF Inset(const QPolygonF& convex, const std::vector<double>& d) {
  const int n = static_cast<int>(convex.size());
  if (n < 3) return convex;
  // Signed area tells which side is inside.
  double area = 0;
  // This sums twice the signed area (the shoelace formula); its sign gives the winding, and side
  // flips the normals so either winding insets inwards.
  for (int i = 0; i < n; ++i) {
    const QPointF a = convex[i];
    const QPointF b = convex[(i + 1) % n];
    area += a.x() * b.y() - b.x() * a.y();
  }
  const double side = area > 0 ? 1.0 : -1.0;
  std::vector<Line> lines;
  lines.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const QPointF a = convex[i];
    const QPointF b = convex[(i + 1) % n];
    QPointF dir = b - a;
    const double len = std::hypot(dir.x(), dir.y());
    if (len > 0) dir /= len;
    // Inward normal: left of the edge for a counter-clockwise polygon in y-down space.
    const QPointF inward(-dir.y() * side, dir.x() * side);
    // The offsets repeat: one value moves every edge, a shorter list cycles, and an empty list
    // moves none.
    const double di = d.empty() ? 0 : d[static_cast<std::size_t>(i) % d.size()];
    lines.push_back({a + inward * di, dir});
  }
  QPolygonF out;
  for (int i = 0; i < n; ++i) {
    // Corner i is where the shifted lines of edges i - 1 and i meet. Example: the square (0,0),
    // (10,0), (10,10), (0,10) inset by 1 becomes (1,1), (9,1), (9,9), (1,9).
    out << Intersect(lines[static_cast<std::size_t>((i + n - 1) % n)], lines[static_cast<std::size_t>(i)]);
  }
  return out;
}

QPolygonF Inset(const QPolygonF& convex, double d) { return Inset(convex, std::vector<double>{d}); }

QPolygonF Octagon(const QRectF& r, double cut) {
  // The cut is limited to half the width and height, so opposite cuts can meet but not cross; the
  // points start at the left end of the top edge and run clockwise on screen.
  const double cx = std::min(cut, r.width() / 2);
  const double cy = std::min(cut, r.height() / 2);
  return QPolygonF({QPointF(r.left() + cx, r.top()), QPointF(r.right() - cx, r.top()), QPointF(r.right(), r.top() + cy),
                    QPointF(r.right(), r.bottom() - cy), QPointF(r.right() - cx, r.bottom()),
                    QPointF(r.left() + cx, r.bottom()), QPointF(r.left(), r.bottom() - cy),
                    QPointF(r.left(), r.top() + cy)});
}

void PaintBevelPlate(QPainter& p, const QPolygonF& outer, double bevel, const QColor& face, bool sunken,
                     double outline_width) {
  const QPolygonF inner = Inset(outer, bevel);
  const int n = static_cast<int>(outer.size());
  p.save();
  p.setPen(Qt::NoPen);
  // The facets are painted over a base so the hairlines between them do not show through.
  p.setBrush(face);
  p.drawPolygon(outer);
  // This is the same winding test as in Inset, so the normals below point outwards for either
  // order.
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const QPointF a = outer[i];
    const QPointF b = outer[(i + 1) % n];
    area += a.x() * b.y() - b.x() * a.y();
  }
  const double side = area > 0 ? 1.0 : -1.0;
  for (int i = 0; i < n; ++i) {
    const QPointF a = outer[i];
    const QPointF b = outer[(i + 1) % n];
    const QPointF dir = b - a;
    // Outward normal.
    const double nx = dir.y() * side;
    const double ny = -dir.x() * side;
    // Sunken flips the shading so the sides facing the light go dark, and the facets use 85% of
    // Lit's range.
    const double f = Facing(nx, ny) * (sunken ? -1.0 : 1.0);
    p.setBrush(Lit(face, f * 0.85));
    p.drawPolygon(QPolygonF({a, b, inner[(i + 1) % n], inner[i]}));
  }
  const QRectF box = inner.boundingRect();
  QLinearGradient g(box.topLeft(), box.bottomRight());
  // The face gradient runs from the top left to the bottom right: lighter at the top left when
  // raised, reversed and weaker when sunken.
  g.setColorAt(0, Lit(face, sunken ? -0.12 : 0.14));
  g.setColorAt(1, Lit(face, sunken ? 0.06 : -0.12));
  p.setBrush(g);
  p.drawPolygon(inner);
  if (outline_width > 0) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, outline_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolygon(outer);
  }
  p.restore();
}

void PaintSparkle(QPainter& p, QPointF c, double r, const QColor& core, int alpha) {
  p.save();
  QRadialGradient halo(c, r);
  QColor h = core;
  // The halo's centre alpha is 110/255 of alpha in integer arithmetic: 255 gives 110 and 230 gives
  // 99.
  h.setAlpha(alpha * 110 / 255);
  halo.setColorAt(0, h);
  h.setAlpha(0);
  halo.setColorAt(1, h);
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));  // the gradient fades out inside
  QPainterPath star;
  // Four quadratic curves between the points, pulled in towards control points 0.16 r from the
  // centre, give the star its thin concave arms; the star itself is white at alpha, and core
  // colours only the halo.
  const double w = r * 0.16;
  star.moveTo(c + QPointF(0, -r));
  star.quadTo(c + QPointF(w, -w), c + QPointF(r, 0));
  star.quadTo(c + QPointF(w, w), c + QPointF(0, r));
  star.quadTo(c + QPointF(-w, w), c + QPointF(-r, 0));
  star.quadTo(c + QPointF(-w, -w), c + QPointF(0, -r));
  QColor s(255, 255, 255, alpha);
  p.setBrush(s);
  p.drawPath(star);
  p.restore();
}

}  // namespace ulmir::art
