// Rounding rules shared by the whole game.
#pragma once

#include <cmath>
#include <cstdint>

namespace ulmir {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline std::int32_t RoundHalfEven(double v) {
  double r = std::floor(v + 0.5);
  if (r - v == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
  return static_cast<std::int32_t>(r);
}

// Down to the next integer, towards minus infinity.
inline std::int32_t FloorToInt(double v) { return static_cast<std::int32_t>(std::floor(v)); }

}  // namespace ulmir
