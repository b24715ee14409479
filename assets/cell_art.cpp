#include "assets/cell_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

#include "assets/paint_kit.h"
#include "assets/tiling.h"

namespace ulmir::art {

namespace {

double FigureLine(QSize size) { return LineWeight(std::min(size.width(), size.height())) * 0.85; }

QColor Alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// The coin seen edge-on halfway through a take-over: the old figure's colour on the left half,
// the new one's on the right, in a flash of the new colour with arcs of motion.
void PaintCoinEdge(QPainter& p, int old_figure, int new_figure, QPointF centre, double radius, double line) {
  if (radius <= 0) return;
  const QColor a = FigureColor(old_figure);
  const QColor b = FigureColor(new_figure);
  p.save();
  p.translate(centre);
  p.scale(radius, radius);
  const double lw = line / radius;
  // A flash in the new colour: the moment of the change.
  QRadialGradient flash(QPointF(0, 0), 0.95);
  flash.setColorAt(0, QColor(255, 255, 255, 220));
  flash.setColorAt(0.35, Alpha(Mix(b, Qt::white, 0.3), 170));
  flash.setColorAt(1, Alpha(b, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(flash);
  p.drawRect(QRectF(-0.95, -0.95, 1.9, 1.9));  // the gradient fades out inside
  // Arcs of motion: the old colour sweeping away on the left, the new one coming on the right.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 2; ++i) {
    const double r = 0.52 + 0.3 * i;
    p.setPen(QPen(Alpha(Lit(a, -0.1), 220 - 70 * i), lw * 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-r, -0.82, 2 * r, 1.64), 125 * 16, 110 * 16);
    p.setPen(QPen(Alpha(Lit(b, -0.1), 220 - 70 * i), lw * 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-r, -0.82, 2 * r, 1.64), -55 * 16, 110 * 16);
  }
  const QRectF edge(-0.15, -0.97, 0.3, 1.94);
  p.save();
  p.translate(0.07, 0.1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(edge, 0.15, 0.15);
  p.restore();
  QLinearGradient g(edge.topLeft(), edge.topRight());
  g.setColorAt(0, Lit(a, 0.45));
  g.setColorAt(0.48, a);
  g.setColorAt(0.52, b);
  g.setColorAt(1, Lit(b, -0.4));
  p.setPen(QPen(Mix(Mix(a, b, 0.5), QColor(10, 10, 20), 0.78), lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawRoundedRect(edge, 0.15, 0.15);
  p.setPen(QPen(QColor(255, 255, 255, 200), lw * 0.7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -0.78), QPointF(0, 0.78));
  p.restore();
}

}  // namespace

QImage RenderCell(int shape, QSize size, bool hole) {
  QImage img = NewImage(size);
  img.fill(Qt::black);
  QPainter p(&img);
  PrepareFor(p);
  Face face;
  face.kind = hole ? Face::Kind::Hole : Face::Kind::Plain;
  PaintCell(p, shape, QSizeF(size), face);
  return img;
}

QImage RenderPiece(const QImage& base, FigurePicture picture, Look look) {
  QImage img = base.copy();
  QPainter p(&img);
  PrepareFor(p);
  const QSizeF cell(img.size());
  if (look == Look::Glow) {
    // The face lights up in the figure's colour; the rims around stay as they are.
    Face face;
    face.kind = Face::Kind::Glow;
    face.glow = FigureColor(picture.figure);
    PaintFaceOnly(p, picture.shape, cell, face);
  }
  const FigureSpot spot = FigureSpotOf(picture.shape, cell);
  PaintFigure(p, picture.figure, spot.centre, spot.radius, FigureLine(img.size()), look);
  return img;
}

QImage RenderTakeOver(const QImage& base, TakeOverPicture picture) {
  QImage img = base.copy();
  QPainter p(&img);
  PrepareFor(p);
  const FigureSpot spot = FigureSpotOf(picture.shape, QSizeF(img.size()));
  const double line = FigureLine(img.size());
  // A coin turning over: the old figure narrows and darkens, passes edge-on, and the new figure
  // widens out of the turn.
  switch (picture.frame) {
    case 1:
      PaintFigure(p, picture.from_figure, spot.centre, spot.radius, line, Look::Normal, Pose{0.52, 0.3});
      break;
    case 2:
      PaintCoinEdge(p, picture.from_figure, picture.to_figure, spot.centre, spot.radius, line);
      break;
    default:
      PaintFigure(p, picture.to_figure, spot.centre, spot.radius, line, Look::Normal, Pose{0.52, 0.3});
      break;
  }
  return img;
}

QImage RenderFramePiece(int piece, QSize size) {
  QImage img = NewImage(size);
  img.fill(Qt::black);
  QPainter p(&img);
  PrepareFor(p);
  PaintRims(p, QSizeF(size), piece == 0);
  return img;
}

}  // namespace ulmir::art
