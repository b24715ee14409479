// Making a move: place the piece, empty the source of a jump, take over the target's neighbours.
#include "core/procedures.h"
#include "core/rounding.h"
#include "core/rules.h"

namespace ulmir {

void MakeMove(GameState& s, GameView& v, int x, int y) {
  if (s.game_over) return;
  const std::uint32_t generation = s.generation;
  BusyScope busy(s);
  const ReachTable& t = s.reach(x, y);
  const std::uint8_t code = s.players[s.current_player].code;
  const bool jump = s.targets(x, y) == 1;

  s.board(x, y) = code;
  PaintBoardCell(s, v, x, y);
  if (jump) {
    s.board(s.selected_x, s.selected_y) = kEmpty;
    PaintBoardCell(s, v, s.selected_x, s.selected_y);
  }

  int took = 0;
  for (int k = 1; k <= 4; ++k) {
    if (s.speed == 100) k = 4;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (t[ReachIndex(dx, dy)] != 2 || !IsEnemy(s, x + dx, y + dy, s.current_player)) continue;
        if (k == 4) {
          s.board(x + dx, y + dy) = code;
          PaintBoardCell(s, v, x + dx, y + dy);
          ++took;
        } else {
          int owner = 0;
          for (int o = 0; o < kSeats; ++o) {
            if (s.players[o].code == s.board(x + dx, y + dy)) owner = o;
          }
          AnimateTakeOver(s, v, x + dx, y + dy, s.figures[owner], s.figures[s.current_player], k);
        }
      }
    }
    v.ProcessEvents();
    if (s.generation != generation) return;
    v.Wait(RoundHalfEven((100 - s.speed) * 1.5));
    v.RefreshBoard();
  }

  const MoveRecord record{s.current_player, s.selected_x, s.selected_y, x, y, jump, took};
  ClearSelection(s, v);
  v.Moved(record);
}

void AnimateTakeOver(GameState& s, GameView& v, int x, int y, int from_figure, int to_figure, int frame) {
  if (s.game_over) return;
  v.PaintTakeOver(x, y, TakeOverPicture{frame, s.cell_shape(x, y), from_figure, to_figure});
}

}  // namespace ulmir
