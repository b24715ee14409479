// Making a move: place the piece, empty the source of a jump, take over the target's neighbours.
#include "core/procedures.h"
#include "core/rounding.h"
#include "core/rules.h"

namespace ulmir {

void MakeTurn(GameState& s, GameView& v, int x, int y) {
  if (s.GameOff) return;
  const std::uint32_t generation = s.Generation;
  EngineScope busy(s);
  const ReachTable& t = s.Reach(x, y);
  const std::uint8_t code = s.Plr[s.CurPlr].Code;
  const bool jump = s.Marks(x, y) == 1;

  s.Board(x, y) = code;
  DRWP(s, v, x, y);
  if (jump) {
    s.Board(s.SelX, s.SelY) = kEmpty;
    DRWP(s, v, s.SelX, s.SelY);
  }

  int took = 0;
  for (int k = 1; k <= 4; ++k) {
    if (s.Speed == 100) k = 4;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (t[ReachIndex(dx, dy)] != 2 || !JeNepr(s, x + dx, y + dy, s.CurPlr)) continue;
        if (k == 4) {
          s.Board(x + dx, y + dy) = code;
          DRWP(s, v, x + dx, y + dy);
          ++took;
        } else {
          int owner = 0;
          for (int o = 0; o < kSeats; ++o) {
            if (s.Plr[o].Code == s.Board(x + dx, y + dy)) owner = o;
          }
          DRWAnim(s, v, x + dx, y + dy, s.PlrFig[s.CurPlr], s.PlrFig[owner], k);
        }
      }
    }
    v.ProcessEvents();
    if (s.Generation != generation) return;
    v.Wait(CLng((100 - s.Speed) * 1.5));
    v.RefreshBoard();
  }

  const MoveRecord record{s.CurPlr, s.SelX, s.SelY, x, y, jump, took};
  Unselect(s, v);
  v.Moved(record);
}

void DRWAnim(GameState& s, GameView& v, int x, int y, int pr, int po, int p) {
  if (s.GameOff) return;
  v.PaintTakeOver(x, y, pr + 10 * po + 100 * p + 300 * s.CellShape(x, y));
}

}  // namespace ulmir
