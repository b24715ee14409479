// The rules that finish at once: targets, take-over, movability, scores, weights, hit test.
// Pure functions of the game state, shared by the procedures, the tools and the benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/game_state.h"

namespace ulmir {

// The cell (x + dx, y + dy) is a free target of a piece on (x, y): 0 no, 1 jump, 2 step.
inline int TargetKind(const GameState& s, int x, int y, int dx, int dy) {
  return s.board(x + dx, y + dy) == kEmpty ? s.ReachOf(x, y, dx, dy) : 0;
}

// board(x, y) holds a piece of another player than slot `seat`.
inline bool IsEnemy(const GameState& s, int x, int y, int seat) {
  const std::uint8_t c = s.board(x, y);
  return c != kEmpty && c != kBlocked && c != s.players[seat].code;
}

// For each of the four codes 1..4: whether some piece of that code has a free cell within reach.
std::array<bool, kSeats> Movability(const GameState& s);

// Recounts Score of every slot still playing (knocked-out slots keep theirs) and returns the total
// of all slots below player_count.
int CountScores(GameState& s);

// The slot with the highest score; the lower slot on a tie.
int FindWinner(const GameState& s);

// What a computer of kind `mover` gains for each taken piece of a slot of kind `owner`.
double WeightRule(int mover, int owner);
void FillWeight(GameState& s);

// The cell under a press at (press_x, press_y) on the board surface, with the rims of a small square counting
// for the eight-sided cell they belong to; nothing for a press beyond the board's frame.
struct Cell {
  int x = 0;
  int y = 0;
};
std::optional<Cell> HitCell(const GameState& s, double press_x, double press_y);

}  // namespace ulmir
