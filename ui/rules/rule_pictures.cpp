/*
 * Turns a character grid into a real GameState, so targets, steps, jumps and takeovers come from
 * the game's own rule functions, and renders it with the game's cell pictures. AfterMove and
 * AfterKnockOut edit a copy of the grid. RenderDiagram builds the state and paints cells, then the
 * frame, then markers and the pointer preview. Sizes are logical pixels; pictures are fetched at
 * device pixels.
 */
#include "ui/rules/rule_pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "assets/colors.h"
#include "assets/pictures.h"
#include "core/preview.h"
#include "core/procedures.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/rect_qt.h"

namespace ulmir {
namespace {

// Width comes from the first row; every row is taken to be that long.
int Width(const Diagram& d) { return d.rows.empty() ? 0 : static_cast<int>(d.rows.front().size()); }
int Height(const Diagram& d) { return static_cast<int>(d.rows.size()); }

char At(const Diagram& d, int x, int y) { return d.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
void Put(Diagram& d, int x, int y, char c) { d.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c; }

// The player 1..4 whose piece, grey figure or selected piece a character shows; 0 for none.
int PlayerOf(char c) {
  // 'c' gives 3, as do '3' and 'C'; '.' and 'h' give 0.
  if (c >= '1' && c <= '4') return c - '0';
  if (c >= 'a' && c <= 'd') return c - 'a' + 1;
  if (c >= 'A' && c <= 'D') return c - 'A' + 1;
  return 0;
}

char Piece(int player) { return static_cast<char>('0' + player); }

// Scans rows top to bottom, left to right, and returns the first capital; any later one is
// ignored.
std::optional<Cell> Selected(const Diagram& d) {
  for (int y = 0; y < Height(d); ++y) {
    for (int x = 0; x < Width(d); ++x) {
      if (At(d, x, y) >= 'A' && At(d, x, y) <= 'D') return Cell{x, y};
    }
  }
  return std::nullopt;
}

QColor Colour(int player, int lightness) {
  const Rgb c = Unpack(HueColor(kFigureHues[static_cast<std::size_t>(player - 1)], 255, lightness));
  return QColor(c.r, c.g, c.b);
}

// Where the game window puts a cell: a fifth of a cell of frame first.
QPointF CellCorner(int x, int y, QSize cell) {
  // x = -1 or x = Width gives the position one cell outside the board, which the frame drawing
  // uses.
  return QPointF(x * cell.width() + std::lround(cell.width() * kBoardMargin),
                 y * cell.height() + std::lround(cell.height() * kBoardMargin));
}

QImage CellImage(char c, int shape, QSize device) {
  const int player = PlayerOf(c);
  // Holes take picture 0 whatever the cell's shape. Everything with no player, '.' included, is an
  // empty cell of that shape.
  if (c == 'h') return Picture(Pic::Hole, 0, device);
  if (player == 0) return Picture(Pic::Empty, shape, device);
  const FigurePicture figure{player - 1, shape};
  if (c >= 'a' && c <= 'd') return Picture(Pic::Grey, figure, device);
  if (c >= 'A' && c <= 'D') return Picture(Pic::Highlight, figure, device);
  return Picture(Pic::Piece, figure, device);
}

}  // namespace

void DiagramState(const Diagram& d, GameState& s) {
  // Cell tables are built for the game type before the cells are written, and the blocked ring is
  // placed after them.
  InitialiseState(s);
  BuildCellTables(s, d.type);
  s.board_width = static_cast<std::uint8_t>(Width(d));
  s.board_height = static_cast<std::uint8_t>(Height(d));
  s.player_count = kSeats;
  for (int y = 0; y < Height(d); ++y) {
    for (int x = 0; x < Width(d); ++x) {
      const char c = At(d, x, y);
      const int player = PlayerOf(c);
      // Holes and grey figures both block. A grey figure also records its owner in
      // knocked_out_cells, and other cells record kEmpty.
      const bool blocked = c == 'h' || (c >= 'a' && c <= 'd');
      s.board(x, y) = blocked ? kBlocked : static_cast<std::uint8_t>(player);
      s.knocked_out_cells(x, y) = c >= 'a' && c <= 'd' ? static_cast<std::uint8_t>(player) : kEmpty;
    }
  }
  PlaceBlockedRing(s);
  if (const std::optional<Cell> sel = Selected(d)) {
    s.has_selection = true;
    s.selected_x = static_cast<std::uint8_t>(sel->x);
    s.selected_y = static_cast<std::uint8_t>(sel->y);
    s.current_player = static_cast<std::uint8_t>(PlayerOf(At(d, sel->x, sel->y)) - 1);
  }
}

// Returns `before` unchanged when nothing is selected, the target is more than two cells off, or
// TargetKind gives 0.
Diagram AfterMove(const Diagram& before, Cell target) {
  const std::optional<Cell> from = Selected(before);
  if (!from) return before;
  auto s = std::make_unique<GameState>();
  DiagramState(before, *s);
  const int dx = target.x - from->x;
  const int dy = target.y - from->y;
  if (std::abs(dx) > 2 || std::abs(dy) > 2) return before;
  const int kind = TargetKind(*s, from->x, from->y, dx, dy);
  if (kind == 0) return before;
  Diagram after = before;
  after.marks = Diagram::Marks::None;
  after.pointed.reset();
  const int player = s->current_player + 1;
  // A step leaves the piece where it was, a jump takes it along.
  Put(after, from->x, from->y, kind == 2 ? Piece(player) : '.');
  Put(after, target.x, target.y, Piece(player));
  // Takeovers are computed on the state before the move. Example: TakeOverBefore to (2, 2) writes
  // '1' at (1, 1), (2, 2), (3, 1), (3, 2), (2, 3) and (3, 3).
  for (const Cell& c : CellsTakenOver(*s, target.x, target.y, s->current_player)) Put(after, c.x, c.y, Piece(player));
  return after;
}

Diagram AfterKnockOut(const Diagram& before, int player) {
  Diagram after = before;
  for (std::string& row : after.rows) {
    for (char& c : row) {
      // Pieces and selected pieces of `player` turn grey, so '1' and 'A' both become 'a' for
      // player 1. Grey figures already there stay.
      if (PlayerOf(c) == player && !(c >= 'a' && c <= 'd')) c = static_cast<char>('a' + player - 1);
    }
  }
  return after;
}

QSize DiagramSize(const Diagram& d, QSize cell) {
  const int frame_x = static_cast<int>(std::lround(cell.width() * kBoardMargin));
  const int frame_y = static_cast<int>(std::lround(cell.height() * kBoardMargin));
  // Example: 5 by 5 cells of 35 give 175 plus twice the rounded frame each way.
  return QSize(Width(d) * cell.width() + 2 * frame_x, Height(d) * cell.height() + 2 * frame_y);
}

QImage RenderDiagram(const Diagram& d, QSize cell, qreal dpr) {
  const QSize size = DiagramSize(d, cell);
  // Device-pixel image carrying the ratio, so painting below uses logical coordinates.
  QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::black);
  auto s = std::make_unique<GameState>();
  DiagramState(d, *s);
  // Narrowed to a byte, so cell sides above 255 would wrap. CellSide keeps them at most 40.
  s->cell_width = static_cast<std::uint8_t>(cell.width());
  s->cell_height = static_cast<std::uint8_t>(cell.height());

  QPainter p(&img);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Example: cells of 35 at ratio 1.5 give lround(52.5) = 53 device pixels, drawn into the
  // 35-pixel logical cell.
  const QSize device(static_cast<int>(std::lround(cell.width() * dpr)),
                     static_cast<int>(std::lround(cell.height() * dpr)));
  const QSizeF logical(cell);
  for (int y = 0; y < Height(d); ++y) {
    for (int x = 0; x < Width(d); ++x) {
      p.drawImage(QRectF(CellCorner(x, y, cell), logical), CellImage(At(d, x, y), s->cell_shape(x, y), device));
    }
  }
  // The frame: whole frame pieces a cell out, of which only the inner fifth lands on the picture.
  const QImage top = Picture(Pic::Frame, 1, device);
  const QImage side = Picture(Pic::Frame, 0, device);
  // Frame corners get no piece. Parts lying outside the image are clipped.
  for (int x = 0; x < Width(d); ++x) {
    p.drawImage(QRectF(CellCorner(x, -1, cell), logical), top);
    p.drawImage(QRectF(CellCorner(x, Height(d), cell), logical), top);
  }
  for (int y = 0; y < Height(d); ++y) {
    p.drawImage(QRectF(CellCorner(-1, y, cell), logical), side);
    p.drawImage(QRectF(CellCorner(Width(d), y, cell), logical), side);
  }

  if (!s->has_selection || d.marks == Diagram::Marks::None) return img;
  p.setRenderHint(QPainter::Antialiasing);
  const int sx = s->selected_x;
  const int sy = s->selected_y;
  const int player = s->current_player + 1;
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const int v = TargetKind(*s, sx, sy, dx, dy);
      if (v == 0 || (d.marks == Diagram::Marks::Steps && v != 2)) continue;
      // The game's marker borders: 4 for a step, 1 for a jump.
      PaintTargetMarker(p, ToQt(MarkerBox(*s, sx + dx, sy + dy)), 3 * v - 2, Colour(player, 127));
    }
  }
  if (d.pointed) {
    std::vector<QRectF> cells;
    for (const Cell& c : CellsTakenOver(*s, d.pointed->x, d.pointed->y, s->current_player))
      cells.push_back(ToQt(MarkerBox(*s, c.x, c.y)));
    PaintPreviewOutlines(p, cells, Colour(player, 160));
    // The player's own pointer on the cell, with its tip a little above and left of the middle.
    const int side = std::max(12, static_cast<int>(std::lround(std::min(cell.width(), cell.height()) * 0.7)));
    const QSize pointer(static_cast<int>(std::lround(side * dpr)), static_cast<int>(std::lround(side * dpr)));
    const int index = player - 1;  // a human's pointer of the player's figure
    const QPointF tip = CellCorner(d.pointed->x, d.pointed->y, cell) + QPointF(cell.width() * 0.4, cell.height() * 0.4);
    // The hot spot is in device pixels, so dividing by dpr and subtracting puts it on the tip.
    const QPointF hot = QPointF(CursorHotSpot(index, pointer)) / dpr;
    p.drawImage(QRectF(tip - hot, QSizeF(side, side)), Picture(Pic::Cursor, index, pointer));
  }
  return img;
}

}  // namespace ulmir
