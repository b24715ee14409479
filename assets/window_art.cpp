/*
 * Draws the windows' pictures with QPainter into images from NewImage: game and setup buttons, the
 * setup, panel, chooser and splash backgrounds, editor tiles and the icon. Each Render function
 * scales a fixed design size (550, 412, 240 by 241, 332 by 232 pixels) to the size it is asked
 * for, using the plate, octagon and figure painters of paint_kit and figures. Every button goes
 * through PlateButton, which lays a bevelled octagon plate and then one sign painter on it; each
 * sign painter draws kSignShadow before the ink. RenderButton turns a flat index back into sign
 * and look, undoing ButtonIndex.
 */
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

// `c` is taken by value, so the caller's colour keeps its alpha; the splash glows fade one figure
// colour from 110 to 0.
QColor Alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// The eight-sided outline a shaped window of `side` pixels gets (corners cut from side/4 + 3),
// drawn sx and sy times as large: a picture rendered for a denser screen keeps the very outline
// the window is cut to there.
QPolygonF WindowOctagon(int side, double sx, double sy) {
  // Rounding happens in window pixels, before scaling. For side 189: a = round(50.25) = 50 and b =
  // round(138.75) = 139.
  const double a = RoundHalfEven(side / 4.0 + 3);
  const double b = RoundHalfEven(3.0 * side / 4 - 3);
  const double s = side;
  // Vertices run clockwise on screen from the left end of the top-left cut, so callers can take
  // outline[i] to outline[(i + 1) % 8] as one edge.
  return QPolygonF({QPointF(0, a * sy), QPointF(a * sx, 0), QPointF(b * sx, 0), QPointF(s * sx, a * sy),
                    QPointF(s * sx, b * sy), QPointF(b * sx, s * sy), QPointF(a * sx, s * sy), QPointF(0, b * sy)});
}

// A faint relief of the board's own pattern, clipped to `area`.
void Pattern(QPainter& p, const QPolygonF& area, double cell, QPointF origin, int alpha) {
  // save and restore keep this clip, pen and brush from reaching the caller's later drawing.
  p.save();
  QPainterPath clip;
  clip.addPolygon(area);
  p.setClipPath(clip);
  p.setBrush(Qt::NoBrush);
  const QRectF box = area.boundingRect();
  // The three spare cells, together with the loops starting at -1, cover an origin that lies off
  // the box corner. Box width 550 with cell 55 gives nx = 13, so i runs from -1 to 12.
  const int nx = static_cast<int>(box.width() / cell) + 3;
  const int ny = static_cast<int>(box.height() / cell) + 3;
  // The line is never thinner than one pixel: cell 55 gives 1.65.
  const double lw = std::max(1.0, cell * 0.03);
  for (int pass = 0; pass < 2; ++pass) {
    // Light edge offset up-left, dark edge down-right: grooves lit from the top left.
    const QPointF shift = pass == 0 ? QPointF(-lw * 0.5, -lw * 0.5) : QPointF(lw * 0.5, lw * 0.5);
    // The white pass uses two thirds of `alpha` by integer division, so 34 gives 22.
    p.setPen(QPen(pass == 0 ? QColor(0, 0, 0, alpha) : QColor(255, 255, 255, alpha * 2 / 3), lw));
    for (int j = -1; j < ny; ++j) {
      for (int i = -1; i < nx; ++i) {
        // For a negative odd sum, such as i = -1 and j = 0, C++ gives a remainder of -1. That is
        // still nonzero, so the chequer stays regular along the -1 row and column.
        if ((i + j) % 2 != 0) continue;
        const QPointF o = origin + QPointF(i * cell, j * cell) + shift;
        p.drawPolygon(OctagonOutline(o, QSizeF(cell, cell)));
      }
    }
  }
  p.restore();
}

// Every sign casts the same soft shadow down-right of itself.
const QColor kSignShadow(0, 0, 0, 90);

// The shadow is the same stroke, moved 0.3 and 0.4 of the width down-right. For a 40-pixel button,
// r is 6.8, the width 4.8 and the shift (1.44, 1.92).
void PaintCross(QPainter& p, QPointF c, double r, double width, const QColor& ink) {
  p.setPen(QPen(kSignShadow, width, Qt::SolidLine, Qt::RoundCap));
  const QPointF sh(width * 0.3, width * 0.4);
  p.drawLine(c + sh + QPointF(-r, -r), c + sh + QPointF(r, r));
  p.drawLine(c + sh + QPointF(r, -r), c + sh + QPointF(-r, r));
  p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
  p.drawLine(c + QPointF(r, -r), c + QPointF(-r, r));
}

void PaintDownArrow(QPainter& p, QPointF c, double r, const QColor& ink) {
  // The shaft is 0.6 r wide and runs from -r down to 0.05 r. The head, 1.7 r wide, ends in a point
  // at r.
  const QPolygonF arrow({c + QPointF(-0.3 * r, -r), c + QPointF(0.3 * r, -r), c + QPointF(0.3 * r, 0.05 * r),
                         c + QPointF(0.85 * r, 0.05 * r), c + QPointF(0, r), c + QPointF(-0.85 * r, 0.05 * r),
                         c + QPointF(-0.3 * r, 0.05 * r)});
  // Same shadow offset as PaintStrokeSign, 0.08 and 0.1 of r.
  const QPointF sh(r * 0.08, r * 0.1);
  p.setPen(Qt::NoPen);
  p.setBrush(kSignShadow);
  p.drawPolygon(arrow.translated(sh));
  p.setBrush(ink);
  p.drawPolygon(arrow);
}

// A stroke and a filled shape drawn as one sign, its shadow first.
void PaintStrokeSign(QPainter& p, const QPainterPath& stroke, double width, Qt::PenCapStyle cap,
                     const QPainterPath& fill, double r, const QColor& ink) {
  // Pass 0 draws the shadow and pass 1 the ink, each stroke then fill, so the ink lies wholly over
  // the shadow. The fill uses NoPen so its edge gains no outline.
  const QPointF sh(r * 0.08, r * 0.1);
  for (int pass = 0; pass < 2; ++pass) {
    const QColor colour = pass == 0 ? kSignShadow : ink;
    const QPointF at = pass == 0 ? sh : QPointF(0, 0);
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke.translated(at));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(fill.translated(at));
  }
}

// An arrow that leaves to the right, turns down and comes back under itself to the left, its
// head at the top pointing left: "go back". Mirrored it points right: "go forward again".
void PaintTurningArrow(QPainter& p, QPointF c, double r, bool mirrored, const QColor& ink) {
  // `turn` is the arc radius. For r = 10, bend is (1.2, 1.6), the shaft's top line lies at y =
  // -3.0 and the returning line at y = 6.2.
  const double turn = 0.46 * r;
  const QPointF bend(0.12 * r, 0.16 * r);
  QPainterPath shaft;
  shaft.moveTo(-0.42 * r, bend.y() - turn);
  shaft.lineTo(bend.x(), bend.y() - turn);
  // The arc starts at 90 degrees, the circle top, where the line ended. Sweeping -180 runs
  // clockwise through the right side down to the bottom.
  shaft.arcTo(QRectF(bend.x() - turn, bend.y() - turn, 2 * turn, 2 * turn), 90, -180);
  shaft.lineTo(-0.32 * r, bend.y() + turn);
  QPainterPath head;
  // The triangle's base at -0.36 r lies right of the shaft start at -0.42 r, so head and shaft
  // overlap with no gap.
  head.addPolygon(QPolygonF({QPointF(-0.98 * r, bend.y() - turn), QPointF(-0.36 * r, bend.y() - turn - 0.5 * r),
                             QPointF(-0.36 * r, bend.y() - turn + 0.5 * r)}));
  head.closeSubpath();
  p.save();
  p.translate(c);
  // Scaling comes before the centring shift, so the shift is mirrored too and both looks stay
  // centred on c.
  if (mirrored) p.scale(-1, 1);
  p.translate(0.12 * r, 0);  // the head reaches further out than the turn: centre the two
  PaintStrokeSign(p, shaft, 0.3 * r, Qt::FlatCap, head, r, ink);
  p.restore();
}

// A question mark: a hook over a short stem, and its dot.
void PaintQuestion(QPainter& p, QPointF c, double r, const QColor& ink) {
  const double bow = 0.42 * r;
  const QPointF middle(0, -0.36 * r);
  QPainterPath hook;
  const QRectF circle(middle.x() - bow, middle.y() - bow, 2 * bow, 2 * bow);
  // The arc starts at 160 degrees without a joining line and sweeps 250 degrees clockwise to the
  // circle bottom, (0, 0.06 r). The stem then drops to 0.3 r, and the dot spans 0.53 r to 0.87 r
  // below it.
  hook.arcMoveTo(circle, 160);
  hook.arcTo(circle, 160, -250);
  hook.lineTo(0, 0.3 * r);
  QPainterPath dot;
  dot.addEllipse(QPointF(0, 0.7 * r), 0.17 * r, 0.17 * r);
  p.save();
  p.translate(c);
  PaintStrokeSign(p, hook, 0.27 * r, Qt::FlatCap, dot, r, ink);
  p.restore();
}

const QColor kRed(206, 42, 36);
const QColor kBlue(36, 96, 206);
const QColor kAmber(204, 128, 18);
const QColor kGreen(40, 146, 62);
// A button that cannot be used now: all one dull grey, its sign dim.
const QColor kGreyedPlate(70, 72, 78);
const QColor kGreyedInk(138, 140, 146);

// An eight-sided bevelled plate with a white sign; pressed, it is darker, sunken and its sign
// moves down-right a little.
QImage PlateButton(QSize size, const QColor& plate, ButtonSign sign, ButtonLook look) {
  QImage img = NewImage(size);
  const double w = size.width();
  const double h = size.height();
  const double side = std::min(w, h);
  QPainter p(&img);
  PrepareFor(p);
  const bool pressed = look == ButtonLook::Pressed;
  const bool greyed = look == ButtonLook::Greyed;
  // `r` is inset by half the line on each side, so the plate's outline stroke stays inside the
  // image.
  const double line = LineWeight(side) * 1.2;
  const QRectF r(line / 2, line / 2, w - line, h - line);
  // Greyed overrides both other looks. Pressed darkens the sign's plate through Mix with black at
  // 0.32.
  const QColor face = greyed ? kGreyedPlate : pressed ? Mix(plate, Qt::black, 0.32) : plate;
  PaintBevelPlate(p, Octagon(r, side * 0.29), side * 0.12, face, pressed, line);
  // A 40-pixel button moves its sign 1.2 pixels down-right when pressed.
  const double shift = pressed ? side * 0.03 : 0;
  const QPointF c(w / 2 + shift, h / 2 + shift);
  const QColor ink = greyed ? kGreyedInk : QColor(Qt::white);
  switch (sign) {
    case ButtonSign::Close:
      PaintCross(p, c, side * 0.17, side * 0.12, ink);
      break;
    case ButtonSign::Minimise:
      PaintDownArrow(p, c, side * 0.24, ink);
      break;
    case ButtonSign::Undo:
    case ButtonSign::Redo:
      PaintTurningArrow(p, c, side * 0.27, sign == ButtonSign::Redo, ink);
      break;
    case ButtonSign::Hint:
      PaintQuestion(p, c, side * 0.27, ink);
      break;
  }
  return img;
}

// Every enumerator returns inside the switch; the last return serves a value cast from an int
// outside them.
QColor PlateOf(ButtonSign sign) {
  switch (sign) {
    case ButtonSign::Close:
      return kRed;
    case ButtonSign::Minimise:
      return kBlue;
    case ButtonSign::Undo:
    case ButtonSign::Redo:
      return kAmber;
    case ButtonSign::Hint:
      return kGreen;
  }
  return kRed;
}

}  // namespace

// Index 7 is below 10, so it gives sign 7 / 2 = 3 (Redo) and 7 % 2 = 1 (at rest). Index 12 is
// greyed Undo (12 - 10 = 2). An index out of range gives a default, null QImage.
QImage RenderButton(int index, QSize size) {
  if (index < 0 || index >= kButtonPictures) return {};
  const bool greyed = index >= 2 * kButtonSigns;
  const auto sign = static_cast<ButtonSign>(greyed ? index - 2 * kButtonSigns : index / 2);
  const ButtonLook look = greyed ? ButtonLook::Greyed : index % 2 == 0 ? ButtonLook::Pressed : ButtonLook::AtRest;
  return PlateButton(size, PlateOf(sign), sign, look);
}

QImage RenderSetupClose(int index, QSize size) {
  // Only index 1 is pressed; every other index is at rest.
  return PlateButton(size, kRed, ButtonSign::Close, index == 1 ? ButtonLook::Pressed : ButtonLook::AtRest);
}

QImage RenderSetupBackground(QSize size) {
  QImage img = NewImage(size);
  img.fill(Qt::black);
  const double w = size.width();
  const double h = size.height();
  // `unit` is image pixels per design pixel, taken from the smaller side.
  const double unit = std::min(w, h) / 550.0;
  QPainter p(&img);
  PrepareFor(p);
  // The same outline a 550-pixel window is cut to, stretched to each axis. The black fill stays
  // visible in the cut corners.
  const QPolygonF outline = WindowOctagon(550, w / 550.0, h / 550.0);
  const QColor plate(98, 102, 111);
  PaintBevelPlate(p, outline, 16 * unit, plate, false, 0);
  // Inset by the bevel width, so the light and pattern fall only on the flat face.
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
  // A fainter light copy, 1.5 units down-right of the dark line, makes the groove look cut.
  p.drawPolygon(groove.translated(1.5 * unit, 1.5 * unit));
  return img;
}

QImage RenderPanelBackground(QSize size) {
  QImage img = NewImage(size);
  const double w = size.width();
  const double h = size.height();
  const double ux = w / 412.0;
  const double uy = h / 412.0;
  // Corners and bevel use the smaller unit so they stay even on a non-square size, while the
  // window square stretches by ux and uy.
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
  // Outer and inner corners share their order, so side i joins matching edges; (d.y, -d.x) is that
  // edge's outward normal. The negated Facing factor, unlike the splash bevel's, shades the frame
  // as sunken.
  for (int i = 0; i < 4; ++i) {
    const QPointF a = outer[i];
    const QPointF b = outer[(i + 1) % 4];
    const QPointF d = b - a;
    p.setBrush(Lit(plate, -Facing(d.y(), -d.x()) * 0.8));
    p.drawPolygon(QPolygonF({a, b, inner[(i + 1) % 4], inner[i]}));
  }
  p.setBrush(Qt::black);
  // The black square is drawn after the frame sides, over their inner edges.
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
  // The origin sits half a cell up-left of c, so one 30-unit pattern cell is centred on the
  // window's middle.
  Pattern(p, QPolygonF(QRectF(0, 0, w, h)), 30 * u, c - QPointF(15 * u, 15 * u), 40);
  // Bevel along the window's outline.
  const QPolygonF inner = Inset(outline, 7 * u);
  // Seven-unit bevel quads along the eight outline edges, using the same normal as the panel frame
  // but a positive factor.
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
  // Scaling only x stretches the round gradient into an ellipse 64.6 units across and 19 tall, and
  // its 38-unit square into 129.2 by 38.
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
  // The design is 332 by 232 with 100-unit cells: a 332-pixel width gives cw = 100 and an origin
  // at 16.7.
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
  // The octagon outlines come last, so they lie over the square plates of the second pass.
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 2; ++row) {
      if ((col + row) % 2 == 1) PaintOctagonOutline(p, at(col, row), cell);
    }
  }
  const double line = LineWeight(std::min(cw, ch)) * 0.85;
  for (int f = 0; f < 6; ++f) {
    // Figures fill columns top then bottom: f = 3 goes to column 1, row 1, shape 0. Shape 0 is a
    // square cell and shape 1 an octagon, matching the plate loops above.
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
  // Codes out of range are clamped: a negative code draws grey and one above 5 draws the nearly
  // black tile.
  const QColor face = tile_colours[static_cast<std::size_t>(std::clamp(code, 0, 5))];
  PaintBevelPlate(p, outer, side * 0.24, code == 5 ? Mix(face, Qt::white, 0.08) : face, false, 0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOutline, std::max(1.0, side * 0.04)));
  // The half-pixel inset keeps a one-pixel pen inside the image's edge pixels.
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
  // Plate corners use the buttons' 0.29 ratio; figure 0 is drawn with the Glow look at 0.34 of the
  // side.
  PaintBevelPlate(p, Octagon(r, side * 0.29), side * 0.1, QColor(118, 124, 136), false, line);
  PaintFigure(p, 0, QPointF(w / 2, h / 2), side * 0.34, line, Look::Glow);
  return img;
}

}  // namespace ulmir::art
