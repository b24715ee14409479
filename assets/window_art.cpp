#include "assets/window_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/figures.h"
#include "assets/paint_kit.h"
#include "assets/tiling.h"
#include "core/rounding.h"

namespace ulmir::art {

namespace {

QColor Alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// The eight-sided outline a shaped window of `side` pixels gets (corners cut from side/4 + 3),
// drawn sx and sy times as large: a picture rendered for a denser screen keeps the very outline
// the window is cut to there.
QPolygonF WindowOctagon(int side, double sx, double sy) {
  const double a = RoundHalfEven(side / 4.0 + 3);
  const double b = RoundHalfEven(3.0 * side / 4 - 3);
  const double s = side;
  return QPolygonF({QPointF(0, a * sy), QPointF(a * sx, 0), QPointF(b * sx, 0), QPointF(s * sx, a * sy),
                    QPointF(s * sx, b * sy), QPointF(b * sx, s * sy), QPointF(a * sx, s * sy), QPointF(0, b * sy)});
}

// A faint relief of the board's own pattern, clipped to `area`.
void Pattern(QPainter& p, const QPolygonF& area, double cell, QPointF origin, int alpha) {
  p.save();
  QPainterPath clip;
  clip.addPolygon(area);
  p.setClipPath(clip);
  p.setBrush(Qt::NoBrush);
  const QRectF box = area.boundingRect();
  const int nx = static_cast<int>(box.width() / cell) + 3;
  const int ny = static_cast<int>(box.height() / cell) + 3;
  const double lw = std::max(1.0, cell * 0.03);
  for (int pass = 0; pass < 2; ++pass) {
    // Light edge offset up-left, dark edge down-right: grooves lit from the top left.
    const QPointF shift = pass == 0 ? QPointF(-lw * 0.5, -lw * 0.5) : QPointF(lw * 0.5, lw * 0.5);
    p.setPen(QPen(pass == 0 ? QColor(0, 0, 0, alpha) : QColor(255, 255, 255, alpha * 2 / 3), lw));
    for (int j = -1; j < ny; ++j) {
      for (int i = -1; i < nx; ++i) {
        if ((i + j) % 2 != 0) continue;
        const QPointF o = origin + QPointF(i * cell, j * cell) + shift;
        p.drawPolygon(OctagonOutline(o, QSizeF(cell, cell)));
      }
    }
  }
  p.restore();
}

void PaintCross(QPainter& p, QPointF c, double r, double width) {
  p.setPen(QPen(QColor(0, 0, 0, 90), width, Qt::SolidLine, Qt::RoundCap));
  const QPointF sh(width * 0.3, width * 0.4);
  p.drawLine(c + sh + QPointF(-r, -r), c + sh + QPointF(r, r));
  p.drawLine(c + sh + QPointF(r, -r), c + sh + QPointF(-r, r));
  p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
  p.drawLine(c + QPointF(r, -r), c + QPointF(-r, r));
}

void PaintDownArrow(QPainter& p, QPointF c, double r) {
  const QPolygonF arrow({c + QPointF(-0.3 * r, -r), c + QPointF(0.3 * r, -r), c + QPointF(0.3 * r, 0.05 * r),
                         c + QPointF(0.85 * r, 0.05 * r), c + QPointF(0, r), c + QPointF(-0.85 * r, 0.05 * r),
                         c + QPointF(-0.3 * r, 0.05 * r)});
  const QPointF sh(r * 0.08, r * 0.1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawPolygon(arrow.translated(sh));
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
}

// A round-ish plate button with a white sign.
QImage PlateButton(QSize size, const QColor& plate, bool pressed, bool cross) {
  QImage img = NewImage(size);
  const double w = size.width();
  const double h = size.height();
  const double side = std::min(w, h);
  QPainter p(&img);
  PrepareFor(p);
  const double line = LineWeight(side) * 1.2;
  const QRectF r(line / 2, line / 2, w - line, h - line);
  const QColor face = pressed ? Mix(plate, Qt::black, 0.32) : plate;
  PaintBevelPlate(p, Octagon(r, side * 0.29), side * 0.12, face, pressed, line);
  const double shift = pressed ? side * 0.03 : 0;
  const QPointF c(w / 2 + shift, h / 2 + shift);
  if (cross) {
    PaintCross(p, c, side * 0.17, side * 0.12);
  } else {
    PaintDownArrow(p, c, side * 0.24);
  }
  return img;
}

const QColor kRed(206, 42, 36);
const QColor kBlue(36, 96, 206);

}  // namespace

QImage RenderButton(int index, QSize size) {
  const bool close = index < 2;
  const bool pressed = index % 2 == 0;
  return PlateButton(size, close ? kRed : kBlue, pressed, close);
}

QImage RenderSetupClose(int index, QSize size) { return PlateButton(size, kRed, index == 1, true); }

QImage RenderSetupBackground(QSize size) {
  QImage img = NewImage(size);
  img.fill(Qt::black);
  const double w = size.width();
  const double h = size.height();
  const double unit = std::min(w, h) / 550.0;
  QPainter p(&img);
  PrepareFor(p);
  const QPolygonF outline = WindowOctagon(550, w / 550.0, h / 550.0);
  const QColor plate(98, 102, 111);
  PaintBevelPlate(p, outline, 16 * unit, plate, false, 0);
  const QPolygonF face = Inset(outline, 16 * unit);
  // Light falls from the top left across the face.
  QRadialGradient light(QPointF(w * 0.3, h * 0.25), std::max(w, h) * 0.8);
  light.setColorAt(0, QColor(255, 255, 255, 40));
  light.setColorAt(1, QColor(0, 0, 0, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawPolygon(face);
  Pattern(p, face, 55 * unit, QPointF(0, 0), 34);
  // A groove a little inside the bevel.
  const QPolygonF groove = Inset(outline, 28 * unit);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 110), std::max(1.0, 2 * unit)));
  p.drawPolygon(groove);
  p.setPen(QPen(QColor(255, 255, 255, 50), std::max(1.0, 1.5 * unit)));
  p.drawPolygon(groove.translated(1.5 * unit, 1.5 * unit));
  return img;
}

QImage RenderPanelBackground(QSize size) {
  QImage img = NewImage(size);
  const double w = size.width();
  const double h = size.height();
  const double ux = w / 412.0;
  const double uy = h / 412.0;
  const double u = std::min(ux, uy);
  QPainter p(&img);
  PrepareFor(p);
  const QPolygonF outline = Octagon(QRectF(0, 0, w, h), 56 * u);
  PaintBevelPlate(p, outline, 12 * u, QColor(84, 88, 97), false, LineWeight(std::min(w, h) / 4));
  // The black square sits in a sunken frame.
  const QRectF window(66 * ux, 66 * uy, 280 * ux, 280 * uy);
  const QRectF rim = window.adjusted(-10 * ux, -10 * uy, 10 * ux, 10 * uy);
  const QPolygonF outer({rim.topLeft(), rim.topRight(), rim.bottomRight(), rim.bottomLeft()});
  const QPolygonF inner({window.topLeft(), window.topRight(), window.bottomRight(), window.bottomLeft()});
  const QColor plate(84, 88, 97);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    const QPointF a = outer[i];
    const QPointF b = outer[(i + 1) % 4];
    const QPointF d = b - a;
    p.setBrush(Lit(plate, -Facing(d.y(), -d.x()) * 0.8));
    p.drawPolygon(QPolygonF({a, b, inner[(i + 1) % 4], inner[i]}));
  }
  p.setBrush(Qt::black);
  p.drawRect(window);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOutline, std::max(1.0, u)));
  p.drawRect(rim);
  return img;
}

QImage RenderSplash(QSize size) {
  QImage img = NewImage(size);
  const double w = size.width();
  const double h = size.height();
  const double ux = w / 240.0;
  const double uy = h / 241.0;
  const double u = std::min(ux, uy);
  img.fill(QColor(128, 128, 128));
  QPainter p(&img);
  PrepareFor(p);
  // The window shows (27, 23) .. (216, 212) through an eight-sided outline.
  const QRectF seen(27 * ux, 23 * uy, 189 * ux, 189 * uy);
  const QPolygonF outline = WindowOctagon(189, ux, uy).translated(seen.topLeft());
  const QPointF c = seen.center();
  QRadialGradient bg(c - QPointF(20 * u, 25 * u), 140 * u);
  bg.setColorAt(0, QColor(96, 101, 112));
  bg.setColorAt(1, QColor(38, 40, 46));
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawRect(QRectF(0, 0, w, h));
  Pattern(p, QPolygonF(QRectF(0, 0, w, h)), 30 * u, c - QPointF(15 * u, 15 * u), 40);
  // Bevel along the window's outline.
  const QPolygonF inner = Inset(outline, 7 * u);
  for (int i = 0; i < 8; ++i) {
    const QPointF a = outline[i];
    const QPointF b = outline[(i + 1) % 8];
    const QPointF d = b - a;
    p.setBrush(Lit(QColor(110, 115, 126), Facing(d.y(), -d.x()) * 0.8));
    p.drawPolygon(QPolygonF({a, b, inner[(i + 1) % 8], inner[i]}));
  }
  // The six figures in a ring; the band across the middle stays free for the text.
  const double ring = 62 * u;
  const double line = std::max(1.0, 1.1 * u);
  const std::array<double, 6> angles{-90, -30, 30, 90, 150, 210};
  for (int f = 0; f < 6; ++f) {
    const double a = angles[static_cast<std::size_t>(f)] * std::numbers::pi / 180.0;
    const QPointF at = c + QPointF(std::cos(a) * ring, std::sin(a) * ring * 0.95);
    QRadialGradient glow(at, 22 * u);
    glow.setColorAt(0, Alpha(FigureColor(f), 110));
    glow.setColorAt(1, Alpha(FigureColor(f), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(QRectF(at.x() - 22 * u, at.y() - 22 * u, 44 * u, 44 * u));  // the gradient fades out inside
    PaintFigure(p, f, at, 15 * u, line, Look::Normal);
  }
  // A soft dark patch behind the loading text.
  p.save();
  p.translate(c);
  p.scale(3.4, 1.0);
  QRadialGradient patch(QPointF(0, 0), 19 * u);
  patch.setColorAt(0, QColor(0, 0, 0, 150));
  patch.setColorAt(0.6, QColor(0, 0, 0, 90));
  patch.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(patch);
  p.drawRect(QRectF(-19 * u, -19 * u, 38 * u, 38 * u));
  p.restore();
  return img;
}

QImage RenderChooserBackground(QSize size) {
  QImage img = NewImage(size);
  img.fill(Qt::black);
  const double cw = size.width() * 100.0 / 332.0;
  const double ch = size.height() * 100.0 / 232.0;
  const QSizeF cell(cw, ch);
  const QPointF origin(cw / 6, ch / 6);
  QPainter p(&img);
  PrepareFor(p);
  auto at = [&](int col, int row) { return origin + QPointF(col * cw, row * ch); };
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 2; ++row) {
      if ((col + row) % 2 == 1) PaintOctagonPlate(p, at(col, row), cell, Face{});
    }
  }
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 2; ++row) {
      if ((col + row) % 2 == 0) PaintSquarePlate(p, at(col, row), cell, Face{});
    }
  }
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 2; ++row) {
      if ((col + row) % 2 == 1) PaintOctagonOutline(p, at(col, row), cell);
    }
  }
  const double line = LineWeight(std::min(cw, ch)) * 0.85;
  for (int f = 0; f < 6; ++f) {
    const int col = f / 2;
    const int row = f % 2;
    const int shape = (col + row) % 2;
    const FigureSpot spot = FigureSpotOf(shape, cell);
    PaintFigure(p, f, at(col, row) + spot.centre, spot.radius, line, Look::Normal);
  }
  return img;
}

QImage RenderEditorTile(int code, QSize size) {
  static const std::array<QColor, 6> tile_colours{QColor(150, 153, 160), FigureColor(0), FigureColor(1),
                                                  FigureColor(2),        FigureColor(3), QColor(30, 31, 35)};
  QImage img = NewImage(size);
  const double side = std::min(size.width(), size.height());
  QPainter p(&img);
  PrepareFor(p);
  const QRectF r(0, 0, size.width(), size.height());
  const QPolygonF outer({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
  const QColor face = tile_colours[static_cast<std::size_t>(std::clamp(code, 0, 5))];
  PaintBevelPlate(p, outer, side * 0.24, code == 5 ? Mix(face, Qt::white, 0.08) : face, false, 0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOutline, std::max(1.0, side * 0.04)));
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  return img;
}

QImage RenderAppIcon(QSize size) {
  QImage img = NewImage(size);
  const double w = size.width();
  const double h = size.height();
  const double side = std::min(w, h);
  QPainter p(&img);
  PrepareFor(p);
  const double line = std::max(1.0, side * 0.02);
  const QRectF r(line, line, w - 2 * line, h - 2 * line);
  PaintBevelPlate(p, Octagon(r, side * 0.29), side * 0.1, QColor(118, 124, 136), false, line);
  PaintFigure(p, 0, QPointF(w / 2, h / 2), side * 0.34, line, Look::Glow);
  return img;
}

}  // namespace ulmir::art
