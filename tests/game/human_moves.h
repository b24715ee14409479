// A human's move made as the player makes it: two presses on the board, here for the move a "PC Génius"
// would make.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "core/computer.h"
#include "core/game.h"
#include "ui/game/game_window.h"
#include "ui/platform/board_surface.h"

namespace ulmir::testing {

// The human on turn plays a "PC Génius" move with two presses on the board.
inline void PlayHumanMove(GameWindow& w) {
  const GameState& s = w.game().state();
  const std::optional<Move> m = GeniusMove(s, w.game().random());
  ASSERT_TRUE(m);
  for (const auto& [x, y] : {std::pair{m->sx, m->sy}, std::pair{m->tx, m->ty}}) {
    const QPointF at = w.CellRect(x, y).center();
    w.board()->on_press(at.x(), at.y());
  }
}

}  // namespace ulmir::testing
