// Geometry and plates of the board cells.
//
// A cell is a grid square; in unit coordinates its own square is [0, 1] x [0, 1], and a picture
// of cell_width x cell_height pixels maps (u, v) to (u * cell_width, v * cell_height). On the "Ulmir" board the
// eight-sided cells and the small squares alternate like a chequerboard:
//  - a small square cell shows its plate, the inner square [1/6, 5/6]^2, and around it four
//    trapezoids, the rims of the four neighbouring eight-sided cells, parted along the lines from
//    the inner square's corners to the cell's corners;
//  - an eight-sided plate therefore reaches 1/6 into each side neighbour: its outline runs
//    (1/6, -1/6) (5/6, -1/6) (7/6, 1/6) (7/6, 5/6) (5/6, 7/6) (1/6, 7/6) (-1/6, 5/6) (-1/6, 1/6),
//    its diagonal edges pass through the cell's corners and are shared with the diagonal
//    neighbours, so its own picture fills the whole cell.
// Every picture paints the part of this one global drawing that falls into its cell, so cells
// side by side join without a seam for any cell_width and cell_height. On the "Dessavar" board every cell
// shows the eight-sided picture: each shows the inner edge of its bevel on all four sides and
// the board reads as a grid of bevelled cells.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace ulmir::art {

inline constexpr double kInnerLo = 1.0 / 6.0;
inline constexpr double kInnerHi = 5.0 / 6.0;

// What fills a plate's face.
struct Face {
  enum class Kind { Plain, Hole, Glow };
  Kind kind = Kind::Plain;
  QColor glow;  // for Glow: the figure's colour
};

// The eight-sided plate of the cell whose top-left corner is at `origin` (pixels).
QPolygonF OctagonOutline(QPointF origin, QSizeF cell);
QPolygonF OctagonFace(QPointF origin, QSizeF cell);
// The small square cell's plate: its inner square, and the face inside the plate's bevel.
QPolygonF SquareOutline(QPointF origin, QSizeF cell);
QPolygonF SquareFace(QPointF origin, QSizeF cell);

// Plates with their bevels and faces, no outline.
void PaintOctagonPlate(QPainter& p, QPointF origin, QSizeF cell, const Face& face);
void PaintSquarePlate(QPainter& p, QPointF origin, QSizeF cell, const Face& face);
// Repaints only the face of the cell's own plate (shape 1 eight-sided, 0 small square) at (0, 0).
void PaintFaceOnly(QPainter& p, int shape, QSizeF cell, const Face& face);
// The grooves between plates, painted last.
void PaintOctagonOutline(QPainter& p, QPointF origin, QSizeF cell);

// Whole cell pictures at (0, 0): shape 1 eight-sided, shape 0 small square. A small square
// cell's rims are always the empty plates of its neighbours.
void PaintCell(QPainter& p, int shape, QSizeF cell, const Face& face);
// Only the rims of the left and right (vertical true) or top and bottom neighbours, as a small
// square cell shows them; nothing else is painted.
void PaintRims(QPainter& p, QSizeF cell, bool vertical);

// Where a figure stands on a cell of the given shape: its centre and its radius.
struct FigureSpot {
  QPointF centre;
  double radius = 0;
};
FigureSpot FigureSpotOf(int shape, QSizeF cell);

}  // namespace ulmir::art
