// Selecting a piece: highlight, target marks and the grow animation of the markers.
#include <array>
#include <optional>

#include "core/pacing.h"
#include "core/procedures.h"
#include "core/rounding.h"

namespace ulmir {
namespace {

// One plan per target-marker slot, filled by SelectPiece; a slot whose cell is not an empty
// reachable target keeps shown false and is placed hidden.
struct MarkerPlan {
  Rect box;
  int border = 1;
  bool shown = false;
};

}  // namespace

// Insets a cell of shape 0 by 62.5 % of its size, half on each side; other shapes get the whole
// cell. With cell_width 40 and margin_x + x = 3, a = 25, so left = floor(12.5 + 120) = 132 and
// width = floor(15) = 15.
Rect MarkerBox(const GameState& s, int x, int y) {
  // A marker covers an eight-sided cell, and the middle 37.5 % of a small square.
  double a = 0;
  double b = 0;
  if (s.cell_shape(x, y) == 0) {
    a = s.cell_width * 0.625;
    b = s.cell_height * 0.625;
  }
  return Rect{static_cast<double>(FloorToInt(a / 2 + (s.margin_x + x) * s.cell_width)),
              static_cast<double>(FloorToInt(b / 2 + (s.margin_y + y) * s.cell_height)),
              static_cast<double>(FloorToInt(s.cell_width - a)), static_cast<double>(FloorToInt(s.cell_height - b))};
}

// Paints nothing once game_over is set, so the board shown at the end stays as it is.
void PaintBoardCell(Game& g, int x, int y) {
  const GameState& s = g.state();
  if (s.game_over) return;
  g.view().PaintCell(x, y, CellPicture{s.board(x, y), s.cell_shape(x, y)});
}

// Unlike PaintBoardCell, this paints after the game is over too. For a blocked cell it first sets
// the blocked look: owner code 0 gives -1, any other code n gives figures[n - 1].
void RepaintCell(Game& g, int x, int y) {
  const GameState& s = g.state();
  const std::uint8_t code = s.board(x, y);
  if (code == kBlocked) {
    const std::uint8_t owner = s.knocked_out_cells(x, y);
    g.view().SetBlockedLook(owner == 0 ? -1 : s.figures[owner - 1]);
  }
  g.view().PaintCell(x, y, CellPicture{code, s.cell_shape(x, y)});
}

// Frame pieces go one cell outside the board: kind 1 on the rows above and below, kind 0 on the
// columns left and right. Corner cells are not painted.
void PaintBoardFrame(Game& g) {
  const GameState& s = g.state();
  GameView& v = g.view();
  const double mx = s.margin_x;
  const double my = s.margin_y;
  for (int i = 0; i < s.board_width; ++i) {
    v.PaintFramePiece(i + mx, my - 1, 1);
    v.PaintFramePiece(i + mx, my + s.board_height, 1);
  }
  for (int i = 0; i < s.board_height; ++i) {
    v.PaintFramePiece(mx - 1, my + i, 0);
    v.PaintFramePiece(mx + s.board_width, my + i, 0);
  }
}

void SelectPiece(Game& g, int x, int y) {
  GameState& s = g.state();
  GameView& v = g.view();
  if (s.game_over) return;
  if (s.has_selection) ClearSelection(g);
  const ReachTable& reach = s.reach(x, y);
  v.PaintHighlight(x, y, FigurePicture{s.figures[s.current_player], s.cell_shape(x, y)});

  std::array<MarkerPlan, kTargetMarkers> plan{};
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const int tx = x + dx;
      const int ty = y + dy;
      // Every cell of the 5 x 5 square gets a target value: the reach value when the cell is
      // empty, else 0. A value of 1 gives a border of 1, and a value of 2 gives a border of 4.
      const int value = reach[ReachIndex(dx, dy)];
      if (value != 0 && s.board(tx, ty) == kEmpty) {
        MarkerPlan& m = plan[MarkerNumber(dx, dy)];
        m.box = MarkerBox(s, tx, ty);
        m.border = 3 * value - 2;
        m.shown = true;
        s.targets(tx, ty) = static_cast<std::uint8_t>(value);
      } else {
        s.targets(tx, ty) = 0;
      }
    }
  }

  // The markers grow from the middle of their cells; no events are let through meanwhile.
  for (int k = MarkerGrowFrom(s.speed); k >= 0; --k) {
    for (int i = 0; i < kTargetMarkers; ++i) {
      const Rect& f = plan[i].box;
      // At each step k the box shrinks by k / kMarkerGrowSteps of its size, centred on the planned
      // box. With k equal to kMarkerGrowSteps the box has zero size at its middle, and at k = 0 it
      // is the full planned box.
      const Rect box{f.left + k * f.width / kMarkerGrowSteps / 2, f.top + k * f.height / kMarkerGrowSteps / 2,
                     f.width - k * f.width / kMarkerGrowSteps, f.height - k * f.height / kMarkerGrowSteps};
      v.PlaceMarker(i, box, plan[i].border, plan[i].shown);
    }
    v.RefreshBoard();
    if (const std::optional<int> wait = MarkerStepWait(s.speed)) v.Wait(*wait);
  }

  // The selection is recorded only after the animation, so has_selection is false while the
  // markers grow.
  s.has_selection = true;
  s.selected_x = static_cast<std::uint8_t>(x);
  s.selected_y = static_cast<std::uint8_t>(y);
}

// Zeroes every target mark, hides all markers and repaints the selected cell without its
// highlight. Once game_over is set it changes nothing.
void ClearSelection(Game& g) {
  GameState& s = g.state();
  if (s.game_over) return;
  for (int x = 0; x <= s.board_width; ++x) {
    for (int y = 0; y <= s.board_height; ++y) s.targets(x, y) = 0;
  }
  for (int n = 0; n < kTargetMarkers; ++n) g.view().HideMarker(n);
  PaintBoardCell(g, s.selected_x, s.selected_y);
  s.has_selection = false;
}

}  // namespace ulmir
