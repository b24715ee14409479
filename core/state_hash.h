// A fingerprint of a game that every computer of a network game computes alike.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace ulmir {

// The board, who is on turn, who is out and how many moves were made. The seats' kinds and the
// random generator are left out: a client plays no computer, and its remote seats are its host's
// humans.
std::uint64_t StateHash(const GameState& s);

}  // namespace ulmir
