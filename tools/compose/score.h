// The composer's working material: notes at absolute ticks, the metre, and the chords of a stretch of bars.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/compose/theory.h"

namespace ulmir::compose {

constexpr int kTicksPerQuarter = 480;

enum class Meter { k44, k34, k68 };

struct MeterInfo {
  std::uint32_t bar = 0;               // ticks in a bar
  std::uint32_t pulse = 0;             // ticks in a counted beat (a dotted quarter in 6/8)
  std::uint32_t split = 0;             // where a bar with two chords changes chord
  std::vector<std::uint32_t> accents;  // strong places within the bar
};

MeterInfo Measure(Meter meter);

struct Note {
  std::uint32_t start = 0;
  std::uint32_t length = 0;
  int key = 0;
  int velocity = 0;
};

// A melody in scale degrees; times are from the start of its stretch of bars. Gaps are rests.
struct MelodyNote {
  std::uint32_t start = 0;
  std::uint32_t length = 0;
  int degree = 0;
};
using Melody = std::vector<MelodyNote>;

// One or two chords per bar; with two, the second starts at the metre's split.
struct Harmony {
  std::vector<std::vector<Chord>> bars;
  Chord At(std::uint32_t tick, const MeterInfo& meter) const;
  // Ticks from `tick` until the chord changes or the stretch ends.
  std::uint32_t Remaining(std::uint32_t tick, const MeterInfo& meter) const;
};

}  // namespace ulmir::compose
