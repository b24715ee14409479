// The hint: the strongest computer level's move for the human on turn, shown and not made.
#include "core/background_search.h"
#include "core/computer.h"
#include "core/game.h"
#include "core/procedures.h"

namespace ulmir {

void Game::ShowHint() {
  const GameState& s = *state_;
  if (closed_ || paused_ || busy() || s.game_over || s.players[s.current_player].kind != kHuman) return;
  const std::uint32_t generation = engine_.generation;
  BusyScope busy(*this);
  // HintMove's search, on the worker: on a large board it takes a noticeable moment, and the
  // window goes on meanwhile.
  std::optional<Move> move;
  {
    BackgroundSearch search(s, random_, HintLimits(), {});
    if (!search.FinishWhileEventsRun(*view_, [&] { return engine_.generation == generation && !closed_; })) return;
    move = search.move();
  }
  if (!move) return;
  SelectPiece(*this, move->sx, move->sy);
  const int marker = MarkerNumber(move->tx - move->sx, move->ty - move->sy);
  for (int blink = 0; blink < 2 * kHintBlinks; ++blink) {
    view_->SetMarkerShown(marker, blink % 2 == 1);
    view_->RefreshBoard();
    view_->Wait(kHintBlinkWait);
    view_->ProcessEvents();
    // Closed, or a new game begun, during the blink.
    if (s.game_over || engine_.generation != generation) return;
  }
}

}  // namespace ulmir
