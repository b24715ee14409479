// The benchmarks' board: side x side empty cells with one piece of each of four players in a corner.
#pragma once

#include <optional>
#include <string>

#include "core/computer.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/game_view.h"

namespace ulmir {

// Lays cells out 50 pixels wide, so presses find them, and draws nothing.
class PressableView : public NullView {
 public:
  CellSize LayoutWindow() override { return {50, 50}; }
};

// The pixel a press at the middle of column or row `c` lands on, with a PressableView.
inline double Middle(int c) { return (c + kBoardMargin) * 50 + 25; }

// Every human on turn plays the move a "PC Génius" would, pressing the board, until the game ends.
inline void PlayHintedToTheEnd(Game& game) {
  const GameState& s = game.state();
  while (!s.game_over) {
    const std::optional<Move> m = GeniusMove(s, game.random());
    if (!m) return;
    game.PressBoard(Middle(m->sx), Middle(m->sy));
    game.PressBoard(Middle(m->tx), Middle(m->ty));
  }
}

// Writes it to the temporary folder under `name` and returns its path.
std::string WriteCornerBoard(const std::string& name, int side);

}  // namespace ulmir
