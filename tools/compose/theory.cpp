/*
 * Turns scale degrees into MIDI keys for five modes, tests and voices diatonic chords, and
 * supplies the seeded generator. Degrees may be negative or span octaves; DegreeInOctave folds
 * them with a floor modulo that Pitch, IsChordTone and the melody code all rely on. VoiceLead
 * builds close voicings with KeyAtOrAbove and scores them.
 */
#include "tools/compose/theory.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace ulmir::compose {

const std::array<int, 7>& ScaleSteps(Mode mode) {
  static const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
  static const std::array<int, 7> minor{0, 2, 3, 5, 7, 8, 10};
  static const std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};
  static const std::array<int, 7> lydian{0, 2, 4, 6, 7, 9, 11};
  static const std::array<int, 7> mixolydian{0, 2, 4, 5, 7, 9, 10};
  switch (mode) {
    case Mode::kMinor:
      return minor;
    case Mode::kDorian:
      return dorian;
    case Mode::kLydian:
      return lydian;
    case Mode::kMixolydian:
      return mixolydian;
    case Mode::kMajor:
      break;
  }
  return major;
}

int DegreeInOctave(int degree) { return ((degree % 7) + 7) % 7; }

int Pitch(const Key& key, int degree) {
  // Floor division by 7: with A dorian on 57, degree -1 gives octave -1 and step 10, so 57 - 12 +
  // 10 = 55.
  const int octave = (degree - DegreeInOctave(degree)) / 7;
  return key.tonic + 12 * octave + ScaleSteps(key.mode)[static_cast<std::size_t>(DegreeInOctave(degree))];
}

std::vector<int> ChordPitchClasses(const Key& key, const Chord& chord) {
  std::vector<int> pcs;
  const int tones = chord.seventh ? 4 : 3;
  // Tones are stacked in thirds, two degrees apart, and folded to 0..11.
  for (int i = 0; i < tones; ++i) pcs.push_back(((Pitch(key, chord.root + 2 * i) % 12) + 12) % 12);
  return pcs;
}

bool IsChordTone(int degree, const Chord& chord) {
  const int d = DegreeInOctave(degree - chord.root);
  return d == 0 || d == 2 || d == 4 || (chord.seventh && d == 6);
}

int NearestKey(int pitch_class, int near) {
  // The highest key of the class at or below near; pitch class 0 near 66 gives 60, and 6 = 6 ties
  // go to 60.
  const int below = near - (((near - pitch_class) % 12) + 12) % 12;
  return near - below <= below + 12 - near ? below : below + 12;
}

int KeyAtOrAbove(int pitch_class, int low) { return low + (((pitch_class - low) % 12) + 12) % 12; }

std::vector<int> VoiceLead(const Key& key, const Chord& chord, const std::vector<int>& previous, int low, int high,
                           int centre) {
  const std::vector<int> pcs = ChordPitchClasses(key, chord);
  std::vector<int> best;
  int best_cost = 1 << 30;
  // Every inversion, in every octave that fits: stack the tones upwards from the chosen bottom tone.
  for (std::size_t inversion = 0; inversion < pcs.size(); ++inversion) {
    // If no voicing fits between low and high, best stays empty and is returned as such.
    for (int bottom = KeyAtOrAbove(pcs[inversion], low); bottom <= high; bottom += 12) {
      std::vector<int> v{bottom};
      for (std::size_t i = 1; i < pcs.size(); ++i) {
        v.push_back(KeyAtOrAbove(pcs[(inversion + i) % pcs.size()], v.back() + 1));
      }
      if (v.back() > high) continue;
      // Tones a semitone apart (a seventh's root just above it) grate in a soft pad.
      bool rubs = false;
      for (std::size_t i = 1; i < v.size(); ++i) rubs = rubs || v[i] - v[i - 1] == 1;
      // The penalty of 100 outweighs ordinary movement, so a voicing with a semitone is chosen
      // only when nothing else fits.
      int cost = rubs ? 100 : 0;
      // A previous voicing of another size, such as a triad after a seventh chord, cannot be
      // compared tone by tone, so placement near centre decides instead.
      if (previous.size() == v.size()) {
        for (std::size_t i = 0; i < v.size(); ++i) cost += std::abs(v[i] - previous[i]);
      } else {
        cost += std::abs(std::accumulate(v.begin(), v.end(), 0) / static_cast<int>(v.size()) - centre);
      }
      if (cost < best_cost) {
        best_cost = cost;
        best = v;
      }
    }
  }
  return best;
}

std::uint64_t Rng::Next() {
  // SplitMix64.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// For n of 0 or 1 no draw is made, so the state does not advance.
int Rng::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

bool Rng::Chance(int percent) { return Below(100) < percent; }

int Rng::Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

int Rng::Weighted(const std::vector<int>& weights) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  // E.g. weights {6, 70, 24} and r 50: 50 is not below 6, leaving 44, which is below 70, so index
  // 1. Weights of zero are never chosen, and an all-zero list gives 0.
  int r = Below(total);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return static_cast<int>(i);
    r -= weights[i];
  }
  return 0;
}

}  // namespace ulmir::compose
