// The turn engine: scores, knock-outs, the end of the game, and the computer's turns.
#include "core/computer.h"
#include "core/pacing.h"
#include "core/procedures.h"
#include "core/rules.h"

namespace ulmir {
namespace {

// The pieces of a player who cannot move become blocked cells in the player's grey figure.
// `game_ends`: every player is out of moves at once, so none of them was beaten before the end.
void KnockOut(Game& g, int p, bool game_ends) {
  GameState& s = g.state();
  GameView& v = g.view();
  s.players[p].kind = kNobody;
  if (!game_ends) s.out_after_move[p] = s.moves_made;
  v.SetBlockedLook(s.figures[p]);
  v.PaintNameFigure(p, true);
  const std::uint8_t code = s.players[p].code;
  for (int x = 0; x < s.board_width; ++x) {
    for (int y = 0; y < s.board_height; ++y) {
      if (s.board(x, y) != code) continue;
      s.knocked_out_cells(x, y) = code;
      s.board(x, y) = kBlocked;
      PaintBoardCell(g, x, y);
    }
  }
  v.KnockedOut(p);
}

void EndOfGame(Game& g, std::uint32_t generation) {
  GameState& s = g.state();
  GameView& v = g.view();
  v.RefreshBoard();
  v.Wait(EndOfGameWait(s.speed));
  // Closed or restarted during the pause: the board is not ours to paint any more.
  if (s.game_over || g.generation() != generation) return;
  ShowWinner(g);
  g.RecordPosition();
}

}  // namespace

void ShowWinner(Game& g) {
  GameState& s = g.state();
  GameView& v = g.view();
  const int winner = FindWinner(s);
  v.PaintNameFigure(winner, false);
  const std::uint8_t code = s.players[winner].code;
  for (int x = 0; x < s.board_width; ++x) {
    for (int y = 0; y < s.board_height; ++y) {
      if (s.knocked_out_cells(x, y) != code) continue;
      v.PaintHighlight(x, y, FigurePicture{s.figures[winner], s.cell_shape(x, y)});
    }
  }
  s.game_over = true;
  v.GameEnded(winner);
}

void UpdateScores(Game& g) {
  GameState& s = g.state();
  if (s.game_over) return;
  CountScores(s);
  g.view().DrawScores();
}

namespace {

// The turn engine's loop. It passes the turn first, unless the player on turn is to move at once
// (a computer on turn where an undo, a redo or a pause left the game).
void RunTurns(Game& g, bool pass_first) {
  GameState& s = g.state();
  GameView& v = g.view();
  const std::uint32_t generation = g.generation();
  BusyScope busy(g);
  for (bool pass = pass_first;; pass = true) {
    if (s.game_over || g.generation() != generation) return;
    if (pass) {
      UpdateScores(g);

      const std::array<bool, kSeats> can = Movability(s);
      int no_move_count = 0;
      int last_mover = 0;
      for (int p = 0; p < kSeats; ++p) {
        if (can[p]) {
          last_mover = p;
        } else {
          ++no_move_count;
        }
      }
      for (int p = 0; p < kSeats; ++p) {
        if (!can[p] && s.players[p].kind != kNobody) KnockOut(g, p, no_move_count == 4);
      }
      // The last player who can move is played on by the computer, so the game completes by itself.
      if (no_move_count == 3 && s.players[last_mover].kind != kAdvanced) {
        s.players[last_mover].kind = kAdvanced;
        v.AutoPlayed(last_mover);
      }
      if (no_move_count == 4) {
        EndOfGame(g, generation);
        return;
      }

      for (int p = 0; p < s.player_count; ++p) v.SetPlayerLook(p, false);
      // Some slot below player_count can move (board files hold no pieces beyond their count), so
      // this finds one within player_count steps.
      for (int i = 0; i < s.player_count; ++i) {
        s.current_player = static_cast<std::uint8_t>((s.current_player + 1) % s.player_count);
        if (s.players[s.current_player].kind != kNobody) break;
      }
      if (s.players[s.current_player].kind == kNobody) return;
      v.SetPlayerLook(s.current_player, true);
      v.SetBoardCursor(s.figures[s.current_player], s.players[s.current_player].kind != kHuman);
      v.RefreshPlayerList();
      v.SetMarkerColour(s.players[s.current_player].hue);
      v.CommandsChanged();  // the hint is for a human on turn only
      v.ProcessEvents();
      if (g.generation() != generation) return;
    }

    const int strength = StrengthOf(s.players[s.current_player].kind);
    if (strength == 0) {
      g.RecordPosition();
      return;
    }
    if (pass) g.Settled();
    if (g.generation() != generation) return;
    // A client's computers play on the host: their moves come from there.
    if (g.follows_host()) return;
    // Undo, redo and pause act between moves: the computer on turn waits for them.
    if (g.StopsBetweenMoves()) return;
    if (!PlayComputerTurn(g, strength)) return;
  }
}

}  // namespace

void PassTurn(Game& g) { RunTurns(g, true); }

void PlayOn(Game& g) { RunTurns(g, false); }

}  // namespace ulmir
