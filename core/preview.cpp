/*
 * For a human hovering over a target marker, lists the enemy neighbours the move would take and
 * the resulting gain.
 */
#include "core/preview.h"

namespace ulmir {

std::vector<Cell> CellsTakenOver(const GameState& s, int x, int y, int seat) {
  std::vector<Cell> cells;
  const ReachTable& t = s.reach(x, y);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (t[ReachIndex(dx, dy)] == 2 && IsEnemy(s, x + dx, y + dy, seat)) cells.push_back({x + dx, y + dy});
    }
  }
  return cells;
}

std::optional<TakeOverPreview> PreviewAt(const GameState& s, double x, double y) {
  if (s.game_over || !s.has_selection || s.players[s.current_player].kind != kHuman) return std::nullopt;
  const std::optional<Cell> cell = HitCell(s, x, y);
  if (!cell || s.targets(cell->x, cell->y) == 0) return std::nullopt;
  TakeOverPreview preview;
  preview.seat = s.current_player;
  preview.target = *cell;
  preview.cells = CellsTakenOver(s, cell->x, cell->y, s.current_player);
  const bool step = s.targets(cell->x, cell->y) == 2;
  // A step adds a piece while a jump only moves one, so a step that takes 3 cells gains 4.
  preview.gain = static_cast<int>(preview.cells.size()) + (step ? 1 : 0);
  return preview;
}

}  // namespace ulmir
