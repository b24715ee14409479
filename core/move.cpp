// Making a move: place the piece, empty the source of a jump, take over the target's neighbours.
#include "core/pacing.h"
#include "core/procedures.h"
#include "core/rules.h"

namespace ulmir {

// Places the piece of the seat on turn, empties the source on a jump, and then animates and
// converts the neighbours over kTakeOverSteps passes. The counters, the record and the callbacks
// come last, so on_moved sees the move complete.
void MakeMove(Game& g, int x, int y) {
  GameState& s = g.state();
  GameView& v = g.view();
  if (s.game_over) return;
  const std::uint32_t generation = g.generation();
  BusyScope busy(g);
  const ReachTable& t = s.reach(x, y);
  const std::uint8_t code = s.players[s.current_player].code;
  // Marker 1 means a jump, which empties the source cell; marker 2 is a step.
  const bool jump = s.targets(x, y) == 1;

  s.board(x, y) = code;
  PaintBoardCell(g, x, y);
  if (jump) {
    s.board(s.selected_x, s.selected_y) = kEmpty;
    PaintBoardCell(g, s.selected_x, s.selected_y);
  }

  int took = 0;
  for (int k = 1; k <= kTakeOverSteps; ++k) {
    // At the fastest speed, k=1 becomes 4, so the loop runs once and only converts.
    k = TakeOverFrame(s.speed, k);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // Reach value 2 marks the neighbours a move can take over.
        if (t[ReachIndex(dx, dy)] != 2 || !IsEnemy(s, x + dx, y + dy, s.current_player)) continue;
        if (k == kTakeOverSteps) {
          s.board(x + dx, y + dy) = code;
          PaintBoardCell(g, x + dx, y + dy);
          ++took;
        } else {
          // The owner's seat is found by matching the cell's code to a seat's code.
          int owner = 0;
          for (int o = 0; o < kSeats; ++o) {
            if (s.players[o].code == s.board(x + dx, y + dy)) owner = o;
          }
          AnimateTakeOver(g, x + dx, y + dy, s.figures[owner], s.figures[s.current_player], k);
        }
      }
    }
    v.ProcessEvents();
    // If handling events moved the game to another generation, this move stops and touches nothing
    // more.
    if (g.generation() != generation) return;
    v.Wait(TakeOverFrameWait(s.speed));
    v.RefreshBoard();
  }

  ++s.moves_made;
  g.MoveMade(s.players[s.current_player].kind == kHuman);
  // The record reads the source cell before ClearSelection runs.
  const MoveRecord record{s.current_player, s.selected_x, s.selected_y, x, y, jump, took};
  ClearSelection(g);
  v.Moved(record);
  if (g.on_moved) g.on_moved(record);
}

void AnimateTakeOver(Game& g, int x, int y, int from_figure, int to_figure, int frame) {
  const GameState& s = g.state();
  // Once the game is over, nothing more is painted.
  if (s.game_over) return;
  g.view().PaintTakeOver(x, y, TakeOverPicture{frame, s.cell_shape(x, y), from_figure, to_figure});
}

}  // namespace ulmir
