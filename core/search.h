// "PC Mistr": a move chosen by looking ahead. Two players: alpha-beta with iterative deepening, a
// transposition table and ordered moves. Three or four: the same search, where between two moves
// of the mover only the one reply of any other seat that hurts it most is searched ("best reply";
// every seat in turn against the mover, "paranoid", is the other choice). A seat of the
// one-move-ahead kinds (2-5) is not searched: it makes the move those kinds choose, which the
// search works out as they do, so the search sees several of its own moves ahead against them.
// Positions are scored by pieces, less the mover's pieces its jumps leave open to an enemy.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/computer.h"
#include "core/game_state.h"
#include "core/random.h"

namespace ulmir {

// The budget at the window's fastest speed and the least it looks at otherwise; about what the
// pause of half a second buys on an ordinary machine (more on a small board, less on the largest).
inline constexpr std::int64_t kMasterNodes = 300000;
// How many earlier positions a game keeps for the search to steer away from.
inline constexpr std::size_t kSearchMemory = 64;

// How the other seats are thought to play: every one of them against the mover in turn
// ("paranoid"), or between two moves of the mover only the one reply of any of them that hurts
// it most ("best reply", which sees further ahead with three or four players).
enum class Rivals : std::uint8_t { Paranoid, BestReply };

struct SearchLimits {
  // Positions visited before the search settles on a move; working out a one-move-ahead seat's
  // move counts as a position for every five of its pieces.
  std::int64_t nodes = kMasterNodes;
  int max_depth = 64;                 // 1..64
  int table_bits = 18;                // the transposition table holds 2^table_bits entries, whatever the board
  Rivals rivals = Rivals::BestReply;  // with three or four seats
  // Set from another thread to stop the search; then no move is returned.
  const std::atomic<bool>* cancel = nullptr;
  // Thinking for a while instead of for a number of positions: the search settles at the deadline,
  // but not before it has looked at min_nodes positions (and `nodes` still caps it).
  std::optional<std::chrono::steady_clock::time_point> deadline;
  std::int64_t min_nodes = 0;
  // Keys of positions the mover's earlier moves led to in this game (SearchStats::key_after):
  // coming back to one costs kRepeatPenalty for every time it was seen, and kRepeatsAllowed times
  // more than a loss, so the game moves on.
  const std::vector<std::uint64_t>* earlier = nullptr;
};

// The hint's search: a sixth of the player's positions, in a quarter of its table.
inline SearchLimits HintLimits() {
  SearchLimits limits;
  limits.nodes = 50000;
  limits.table_bits = 16;
  return limits;
}

inline constexpr std::int32_t kRepeatPenalty = 150;
inline constexpr std::int32_t kRepeatsAllowed = 3;

struct SearchStats {
  std::int64_t nodes = 0;
  int depth = 0;  // the last depth searched to the end
  std::int32_t value = 0;
  std::uint64_t key_after = 0;  // of the position the move leads to
};

// The move for slot current_player of `s`, or nothing when it has none or the search was
// cancelled. Depends only on the position, `random` and the limits: one number is drawn from
// `random` per move of the player on turn, and moves of equal value go to the lowest draw. Nothing
// else is drawn: where a one-move-ahead seat would draw between equal moves, the first two of
// them in column order are searched and the worse for the mover counts.
std::optional<Move> SearchMove(const GameState& s, Random& random, const SearchLimits& limits,
                               SearchStats* stats = nullptr);

}  // namespace ulmir
