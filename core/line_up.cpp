/*
 * Scans the first seat_count seats, capped at kSeats, and rejects the first figure used twice
 * among the seats that play, then rejects fewer than two players.
 */
#include "core/line_up.h"

namespace ulmir {

std::string CheckLineUp(const std::array<int, kSeats>& kinds, const std::array<std::uint8_t, kSeats>& figures,
                        int seat_count) {
  std::array<int, kFigures> uses{};
  int playing = 0;
  for (int i = 0; i < seat_count && i < kSeats; ++i) {
    if (kinds[i] == kNobody) continue;
    ++playing;
    if (++uses[figures[i] % kFigures] > 1) return kFigureTwice;
  }
  if (playing < 2) return kTooFewPlayers;
  return {};
}

}  // namespace ulmir
