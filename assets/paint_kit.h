// The shared palette and the few painting helpers every picture is built from: one light (from
// the top left), one outline weight, bevelled plates.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <vector>

class QPainter;

namespace ulmir::art {

// Grey of the board plates, dark to light.
inline const QColor kOutline{22, 24, 28};
inline const QColor kPlate{132, 137, 146};
inline const QColor kSquarePlate{112, 117, 126};
inline const QColor kHoleDark{0, 0, 0};

// The full colour of figure 0..5 (its hue at lightness 127).
QColor FigureColor(int figure);

// a at t = 0, b at t = 1.
QColor Mix(const QColor& a, const QColor& b, double t);
// Lightens towards white for facing > 0 and darkens towards black for facing < 0 (|facing| <= 1).
QColor Lit(const QColor& base, double facing);
// How much a surface whose outward direction is (nx, ny) faces the light: 1 fully, -1 away.
// The light comes from the top left, a little more from the top than from the left, so that
// no two sides of a plate get the same shade.
double Facing(double nx, double ny);

// The width of outlines for a picture whose smaller side is `side` pixels.
double LineWeight(double side);

// A cleared (transparent) picture ready for painting.
QImage NewImage(QSize size);
// Antialiased painting with smooth scaling.
void PrepareFor(QPainter& p);

// A convex polygon moved inwards: edge i (from point i to point i + 1) by d[i].
QPolygonF Inset(const QPolygonF& convex, const std::vector<double>& d);
QPolygonF Inset(const QPolygonF& convex, double d);

// A regular-looking octagon in a rectangle with the corners cut by `cut` (in pixels).
QPolygonF Octagon(const QRectF& r, double cut);

// A raised (or, with sunken, pressed-in) bevelled plate: facets between `outer` and its inset by
// `bevel`, each lit by its direction, the face filled with `face` lit from the top left.
// Ends with an outline when outline_width > 0.
void PaintBevelPlate(QPainter& p, const QPolygonF& outer, double bevel, const QColor& face, bool sunken,
                     double outline_width);

// A small four-pointed sparkle.
void PaintSparkle(QPainter& p, QPointF c, double r, const QColor& core, int alpha = 255);

}  // namespace ulmir::art
