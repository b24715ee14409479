#include "ui/game/layout.h"

#include <algorithm>
#include <cmath>

namespace ulmir {
namespace {

constexpr int kMaxCell = 255;

// Down to a multiple of 5, and no larger than a cell can be.
int CellSize(double room) { return std::min(static_cast<int>(std::floor(room / 5)) * 5, kMaxCell); }

}  // namespace

BoardLayout LayoutBoard(int screenHeight, int innerWidth, int innerHeight, int boardW, int boardH,
                        double marginX, double marginY) {
  BoardLayout l;
  l.CellH = CellSize(std::floor(screenHeight / (boardH + 2 * marginY)));
  l.Hra.height = l.CellH * (boardH + 2 * marginY);
  l.CellW = CellSize(std::floor(l.Hra.height / (boardW + 2 * marginX)));
  l.Hra.width = l.CellW * (boardW + 2 * marginX);
  l.Hra.top = (innerHeight - l.Hra.height) / 2;
  l.Hra.left = innerWidth - l.Hra.width - l.Hra.top / 2;
  return l;
}

PanelLayout LayoutPanel(const BoardLayout& board, int innerHeight, int plrCount,
                        const std::array<std::string, 4>& names, const MeasureText& measure, double marginX,
                        double marginY) {
  PanelLayout p;
  const double W = board.CellW;
  const double H = board.CellH;
  p.players.left = 4;
  p.players.width = std::max(0.0, board.Hra.left - 2 * 4 - board.Hra.top / 2);
  p.title = {4, 4, p.players.width, p.players.width / 708 * 209};
  p.closeButton = {4, p.title.height + 4 + 8, kButtonSize, kButtonSize};
  p.minimiseButton = {p.closeButton.right() + 4, p.closeButton.top, kButtonSize, kButtonSize};
  p.score.width = p.players.width;

  // The score box's inner width; a box without a border has the same.
  const double columnWidth = plrCount > 0 ? p.score.width / plrCount : 0;
  // The numbers are sized once for five digits, the same for every column.
  double scoreSize = 48;
  do {
    scoreSize -= 0.5;
  } while (measure("00000", scoreSize) > columnWidth && scoreSize > 8);
  p.scoreFontSize = std::max(scoreSize, 8.0);

  for (int i = 0; i < plrCount; ++i) {
    NameEntry& e = p.names[i];
    e.box.width = p.players.width;
    e.box.height = H + marginY * 2 * H;
    e.box.top = i == 0 ? 0 : p.names[i - 1].box.bottom();
    e.nameLeft = W + marginX * 3 * W;
    const double room = e.box.width - e.nameLeft - 16;
    // Measured in bold, so the name still fits when it turns bold on its player's turn.
    double s = 17;
    do {
      s -= 0.1;
    } while (measure(names[i], s) > room - 16 && s > 8);
    e.fontSize = std::max(s, 8.0);
    e.band = {e.nameLeft, e.box.height / 2 - 16, room, 32};
    e.bandEnd = {e.band.right(), e.band.top, 16, 32};
    p.columns[i] = {i * columnWidth, 0, columnWidth, columnWidth / 2};
  }

  p.players.height = plrCount > 0 ? p.names[plrCount - 1].box.bottom() : 0;
  p.players.top = (innerHeight - p.players.height) / 2;
  // On a screen too low for the list, it goes below the window buttons instead of under them.
  p.players.top = std::max(p.players.top, p.closeButton.bottom() + 8);
  p.score.left = p.players.left;
  // A tall list leaves no room below it: the score box then shrinks to nothing rather than overlap.
  p.score.height = std::max(0.0, (innerHeight - p.players.top - p.players.height) * 2 / 3);
  p.score.top = innerHeight - p.score.height;
  return p;
}

}  // namespace ulmir
