// The parts under the melody: broken chords, a sustained pad and a bass line.
#pragma once

#include "tools/compose/score.h"

namespace ulmir::compose {

enum class Accompaniment { kArpeggio, kBroken, kWaltz, kBlock };

struct Stretch {
  const Key* key = nullptr;
  const Harmony* harmony = nullptr;
  MeterInfo meter;
  std::uint32_t start = 0;  // absolute tick of the stretch's first bar
  int velocity = 60;
};

// Broken chords in the given style; variant 1 is a lighter, slower pattern of the same style.
void Accompany(std::vector<Note>& out, const Stretch& s, Accompaniment style, int variant, Rng& rng);

// Sustained chords, each held as long as it lasts, moving by the smallest steps. `voicing` carries the
// last chord over from one stretch to the next.
void Pad(std::vector<Note>& out, const Stretch& s, std::vector<int>& voicing);

// Roots, and fifths when a chord fills a whole bar.
void Bass(std::vector<Note>& out, const Stretch& s, Rng& rng);

// The final chord: a slow roll from the bass upwards, left to ring for `length` ticks.
void Roll(std::vector<Note>& out, const Key& key, const Chord& chord, std::uint32_t at, std::uint32_t length,
          int velocity);

}  // namespace ulmir::compose
