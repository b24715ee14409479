// The rules a line-up must keep before a game starts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace ulmir {

inline constexpr char kFigureTwice[] = "Dva hráči nemohou mít stejnou figurku.";
inline constexpr char kTooFewPlayers[] = "Ve hře musí být minimálně dva hráči";

// The first `seat_count` seats of a line-up (the board's player count): no two seats that play
// (any kind but kNobody) share a figure, and at least two seats play. Returns the message to show,
// or an empty string when the line-up may start.
std::string CheckLineUp(const std::array<int, kSeats>& kinds, const std::array<std::uint8_t, kSeats>& figures,
                        int seat_count);

}  // namespace ulmir
