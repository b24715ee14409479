// The turn engine: scores, knock-outs, the end of the game, and the computer's turns.
#include "core/computer.h"
#include "core/procedures.h"
#include "core/rounding.h"
#include "core/rules.h"

namespace ulmir {
namespace {

// The pieces of a player who cannot move become blocked cells in the player's grey figure.
void KnockOut(GameState& s, GameView& v, int p) {
  s.Plr[p].Kind = kNobody;
  v.SetBlockedLook(s.PlrFig[p]);
  v.PaintNameFigure(p, true);
  const std::uint8_t code = s.Plr[p].Code;
  for (int x = 0; x < s.BoardW; ++x) {
    for (int y = 0; y < s.BoardH; ++y) {
      if (s.Board(x, y) != code) continue;
      s.OutBoard(x, y) = code;
      s.Board(x, y) = kBlocked;
      DRWP(s, v, x, y);
    }
  }
  v.KnockedOut(p);
}

void EndOfGame(GameState& s, GameView& v, std::uint32_t generation) {
  v.RefreshBoard();
  v.Wait(CLng((100 - s.Speed) * 25.0));
  // Closed or restarted during the pause: the board is not ours to paint any more.
  if (s.GameOff || s.Generation != generation) return;
  const int winner = FindWinner(s);
  v.PaintNameFigure(winner, false);
  const std::uint8_t code = s.Plr[winner].Code;
  for (int x = 0; x < s.BoardW; ++x) {
    for (int y = 0; y < s.BoardH; ++y) {
      if (s.OutBoard(x, y) == code) v.PaintHighlight(x, y, s.PlrFig[winner] * 2 + s.CellShape(x, y));
    }
  }
  s.GameOff = true;
  v.GameEnded(winner);
}

}  // namespace

void ZjistiScore(GameState& s, GameView& v) {
  if (s.GameOff) return;
  CountScores(s);
  v.DrawScores();
}

void ChangePlr(GameState& s, GameView& v) {
  const std::uint32_t generation = s.Generation;
  EngineScope busy(s);
  for (;;) {
    if (s.GameOff || s.Generation != generation) return;
    ZjistiScore(s, v);

    const std::array<bool, kSeats> can = Movability(s);
    int noMoveCount = 0;
    int lastMover = 0;
    for (int p = 0; p < kSeats; ++p) {
      if (can[p]) {
        lastMover = p;
      } else {
        ++noMoveCount;
      }
    }
    for (int p = 0; p < kSeats; ++p) {
      if (!can[p] && s.Plr[p].Kind != kNobody) KnockOut(s, v, p);
    }
    // The last player who can move is played on by the computer, so the game completes by itself.
    if (noMoveCount == 3 && s.Plr[lastMover].Kind != kAdvanced) {
      s.Plr[lastMover].Kind = kAdvanced;
      v.AutoPlayed(lastMover);
    }
    if (noMoveCount == 4) {
      EndOfGame(s, v, generation);
      return;
    }

    for (int p = 0; p < s.PlrCount; ++p) v.SetPlayerLook(p, false);
    // Some slot below PlrCount can move (board files hold no pieces beyond their count), so this
    // finds one within PlrCount steps.
    for (int i = 0; i < s.PlrCount; ++i) {
      s.CurPlr = static_cast<std::uint8_t>((s.CurPlr + 1) % s.PlrCount);
      if (s.Plr[s.CurPlr].Kind != kNobody) break;
    }
    if (s.Plr[s.CurPlr].Kind == kNobody) return;
    v.SetPlayerLook(s.CurPlr, true);
    v.SetBoardCursor(s.PlrFig[s.CurPlr], s.Plr[s.CurPlr].Kind != kHuman);
    v.RefreshPlayerList();
    v.SetMarkerColour(s.Plr[s.CurPlr].Hue);
    v.ProcessEvents();
    if (s.Generation != generation) return;

    const int intelekt = IntelektOf(s.Plr[s.CurPlr].Kind);
    if (intelekt > 0) ThinkPCIQ(s, v, intelekt);
    if (s.Plr[s.CurPlr].Kind < kBeginner) return;
  }
}

}  // namespace ulmir
