// The little music theory the composer needs: scales, diatonic chords, voicings and a seeded generator.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ulmir::compose {

enum class Mode { kMajor, kMinor, kDorian, kLydian, kMixolydian };

struct Key {
  int tonic = 60;  // MIDI key of the tonic at scale degree 0
  Mode mode = Mode::kMajor;
};

// A triad (or seventh chord) built in thirds on a scale degree, 0 = the tonic.
struct Chord {
  int root = 0;
  bool seventh = false;
  bool operator==(const Chord&) const = default;
};

// Semitones of the seven steps above the tonic.
const std::array<int, 7>& ScaleSteps(Mode mode);

// The floor modulo: degree -1 is the seventh step one octave down.
int DegreeInOctave(int degree);

// MIDI key of a scale degree of any octave (7 = the tonic an octave up).
int Pitch(const Key& key, int degree);

// Pitch classes 0..11 of the chord's tones, root first.
std::vector<int> ChordPitchClasses(const Key& key, const Chord& chord);

bool IsChordTone(int degree, const Chord& chord);

// The key of the given pitch class nearest to `near` (the lower one on a tie).
int NearestKey(int pitch_class, int near);

// The lowest key of the pitch class that is >= low.
int KeyAtOrAbove(int pitch_class, int low);

// A close voicing of the chord between low and high that moves least from the previous voicing
// (or sits nearest to `centre` when there is none).
std::vector<int> VoiceLead(const Key& key, const Chord& chord, const std::vector<int>& previous, int low, int high,
                           int centre);

// Small, fast and above all reproducible: the same seed gives the same piece on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  int Below(int n);             // 0 .. n-1
  bool Chance(int percent);     // true in `percent` of the draws
  int Between(int lo, int hi);  // lo .. hi inclusive
  int Weighted(const std::vector<int>& weights);

 private:
  std::uint64_t state_;
};

}  // namespace ulmir::compose
