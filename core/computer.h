// The computer player's choice of a move: every pair of an own piece and an empty cell within its
// 5 x 5 window is scored, and the best (the earliest on a tie) is played.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/game_state.h"
#include "core/random.h"

namespace ulmir {

// The strength of the player that looks ahead instead of scoring single moves.
inline constexpr int kSearching = 4;

struct Move {
  int sx = 0, sy = 0, tx = 0, ty = 0;
  double score = 0;
};

// The move of slot current_player at `strength` 1..3; draws one random number per candidate in
// enumeration order from `random`. Nothing when the slot has no move.
std::optional<Move> ChooseComputerMove(const GameState& s, int strength, Random& random);
// The same with the mover's weights given: what taking one piece of each seat is worth.
std::optional<Move> ChooseComputerMove(const GameState& s, int strength, const std::array<double, kSeats>& weights,
                                       Random& random);
// The hint: the move a "PC Mistr" searching within HintLimits() would make for the player on turn,
// drawn from a copy of `random`.
std::optional<Move> HintMove(const GameState& s, Random random);
// The move a "PC Génius" would make for the player on turn, drawn from a copy of `random`: a quick
// and sensible move for players that tests and tools play.
std::optional<Move> GeniusMove(const GameState& s, Random random);

// The strength a computer kind plays at: 2 and 3 -> 1, 4 -> 2, 5 -> 3, 6 -> kSearching; 0 for a
// human or nobody.
int StrengthOf(int kind);

}  // namespace ulmir
