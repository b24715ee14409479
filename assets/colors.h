// Player colours from a figure's hue. No toolkit here: the rules and tests use it directly.
#pragma once

#include <array>
#include <cstdint>

#include "core/game_state.h"  // kFigureHues

namespace ulmir {

// Limits v to 0..255 and stores the limited value back into v. A fraction stays a fraction.
double ClampByte(double& v);

// The colour of a hue as red + 256 * green + 65536 * blue. The wheel runs backwards: 0 red,
// 60 magenta, 120 blue, 180 cyan, 240 green, 300 yellow. q is the strength (255 in the game),
// l the lightness: 127 gives the full colour, 223 a light tint. A negative hue leaves only the
// lightness part.
std::int32_t HueColor(std::int32_t hue, std::int32_t q, std::int32_t l);

// The three components of a packed colour.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb&) const = default;
};
constexpr Rgb Unpack(std::int32_t colour) { return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF}; }

}  // namespace ulmir
