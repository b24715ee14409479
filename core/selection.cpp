// Selecting a piece: highlight, target marks and the grow animation of the markers.
#include <array>

#include "core/procedures.h"
#include "core/rounding.h"

namespace ulmir {
namespace {

constexpr int kMarkers = 25;
constexpr int kGrowSteps = 50;

struct MarkerPlan {
  MarkerBox box;
  int border = 1;
  bool shown = false;
};

}  // namespace

void DRWP(GameState& s, GameView& v, int x, int y) {
  if (s.GameOff) return;
  v.PaintCell(x, y, s.Board(x, y) * 2 + s.CellShape(x, y));
}

void MakeSelect(GameState& s, GameView& v, int x, int y) {
  if (s.GameOff) return;
  if (s.Selected) Unselect(s, v);
  const ReachTable& reach = s.Reach(x, y);
  v.PaintHighlight(x, y, s.PlrFig[s.CurPlr] * 2 + s.CellShape(x, y));

  std::array<MarkerPlan, kMarkers + 1> plan{};
  int n = 0;
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      ++n;
      const int tx = x + dx;
      const int ty = y + dy;
      const int value = reach[ReachIndex(dx, dy)];
      if (value != 0 && s.Board(tx, ty) == kEmpty) {
        // A marker covers an eight-sided cell, and the middle 37.5 % of a small square.
        double a = 0;
        double b = 0;
        if (s.CellShape(tx, ty) == 0) {
          a = s.CellW * 0.625;
          b = s.CellH * 0.625;
        }
        MarkerPlan& m = plan[n];
        m.box.Left = Int(a / 2 + (s.MarginX + tx) * s.CellW);
        m.box.Top = Int(b / 2 + (s.MarginY + ty) * s.CellH);
        m.box.Width = Int(s.CellW - a);
        m.box.Height = Int(s.CellH - b);
        m.border = 3 * value - 2;
        m.shown = true;
        s.Marks(tx, ty) = static_cast<std::uint8_t>(value);
      } else {
        s.Marks(tx, ty) = 0;
      }
    }
  }

  // The markers grow from the middle of their cells; no events are let through meanwhile.
  // At the fastest speed they appear at their full size at once, so the targets are still seen.
  const int first = s.Speed == 100 ? 0 : kGrowSteps;
  for (int k = first; k >= 0; --k) {
    for (int i = 1; i <= kMarkers; ++i) {
      const MarkerBox& f = plan[i].box;
      const MarkerBox box{f.Left + k * f.Width / kGrowSteps / 2, f.Top + k * f.Height / kGrowSteps / 2,
                          f.Width - k * f.Width / kGrowSteps, f.Height - k * f.Height / kGrowSteps};
      v.PlaceMarker(i, box, plan[i].border, plan[i].shown);
    }
    v.RefreshBoard();
    if (s.Speed != 100) v.Wait(CLng(200.0 * (100 - s.Speed) / 100 / 50));
  }

  s.Selected = true;
  s.SelX = static_cast<std::uint8_t>(x);
  s.SelY = static_cast<std::uint8_t>(y);
}

void Unselect(GameState& s, GameView& v) {
  if (s.GameOff) return;
  for (int x = 0; x <= s.BoardW; ++x) {
    for (int y = 0; y <= s.BoardH; ++y) s.Marks(x, y) = 0;
  }
  for (int n = 1; n <= kMarkers; ++n) v.HideMarker(n);
  DRWP(s, v, s.SelX, s.SelY);
  s.Selected = false;
}

}  // namespace ulmir
