// A whole piece from a short plan: harmony, melodies, accompaniment, orchestration and the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/compose/accompaniment.h"
#include "tools/compose/melody.h"
#include "tools/compose/score.h"
#include "tools/compose/theory.h"

namespace ulmir::compose {

// A General MIDI program with its mixer settings (all 0..127).
struct Instrument {
  int program = 0;
  int volume = 100;
  int pan = 64;
  int reverb = 60;
  int chorus = 0;
};

struct PiecePlan {
  std::string title;  // also the file name, without ".mid"
  std::uint64_t seed = 1;
  Key key;
  Meter meter = Meter::k44;
  int bpm = 72;  // quarter notes a minute
  MelodyStyle melody_style;
  int melody_octave = 0;  // octaves added to the melody's register
  int second_octave = 0;
  int sevenths = 0;  // percent of the chords (other than the tonic) that get a seventh
  int level = 100;   // percent applied to every instrument's volume, to even out the pieces' loudness
  Instrument melody, second, accompaniment, pad, bass;
  Accompaniment style = Accompaniment::kArpeggio;
  // One letter a section: I intro, A theme, a theme on the second voice, H theme in two voices,
  // B contrasting period, b the same on the second voice, P interlude without melody, O ending.
  std::string form;
};

struct Piece {
  std::vector<std::uint8_t> file;  // a Standard MIDI File
  double seconds = 0;              // playing time up to End of Track
};

Piece Compose(const PiecePlan& plan);

// The plans of the pieces the game ships with, in file name order.
std::vector<PiecePlan> Pieces();

}  // namespace ulmir::compose
