// The six figures, drawn as vector art around a centre with a radius (the figure fits the circle).
//   0 a blue cut rhombus, 1 an orange ball, 2 a bunch of three green leaves, 3 a glowing yellow
//   cross of five small squares, 4 a violet square with arms to its corners, 5 a cyan cloud with
//   sparkles.
// Shape alone tells them apart, so players who confuse the colours can still play.
#pragma once

#include <QPointF>

class QPainter;

namespace ulmir::art {

enum class Look {
  Normal,  // a player's piece
  Grey,    // the piece of a knocked-out player
  Glow,    // selected or winning: lighter, with a halo
};

// A figure turning over like a coin: squash scales it horizontally, turn darkens it as it faces
// away from the light (0..1).
struct Pose {
  double squash = 1.0;
  double turn = 0.0;
};

// `line` is the outline width in pixels, the same for every picture of one cell size.
void PaintFigure(QPainter& p, int figure, QPointF centre, double radius, double line, Look look, const Pose& pose = {});

}  // namespace ulmir::art
