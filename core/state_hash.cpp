#include "core/state_hash.h"

namespace ulmir {

std::uint64_t StateHash(const GameState& s) {
  // FNV-1a: no need to resist a peer, only to tell two honest games apart.
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  add(s.board_width);
  add(s.board_height);
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) add(s.board(x, y));
  }
  add(s.current_player);
  add(static_cast<std::uint64_t>(s.moves_made));
  add(s.game_over);
  for (int p = 0; p < kSeats; ++p) add(s.players[p].kind == kNobody);
  return hash;
}

}  // namespace ulmir
