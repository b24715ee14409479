// The game's own background music: six calm pieces in different keys, metres, tempos and colours.
#include "tools/compose/composer.h"

namespace ulmir::compose {

std::vector<PiecePlan> Pieces() {
  std::vector<PiecePlan> pieces;

  PiecePlan p;
  p.title = "Kamenný most";  // the stone bridge: oboe over piano in A dorian
  p.seed = 0x4B414D454E4EULL;
  p.key = {57, Mode::kDorian};
  p.meter = Meter::k44;
  p.bpm = 80;
  p.melody_style = {8, 1};
  p.sevenths = 35;
  p.melody = {68, 92, 70, 70, 0};
  p.second = {69, 90, 52, 70, 0};
  p.accompaniment = {0, 84, 50, 60, 0};
  p.pad = {48, 62, 84, 80, 20};
  p.bass = {43, 84, 60, 50, 0};
  p.style = Accompaniment::kBroken;
  p.form = "IABaBHO";
  pieces.push_back(p);

  p = {};
  p.title = "Lesní studánka";  // the forest spring: recorder and guitar in a 6/8 lilt, G major
  p.seed = 0x5354554441ULL;
  p.key = {55, Mode::kMajor};
  p.meter = Meter::k68;
  p.bpm = 96;
  p.melody_style = {5, 1};
  p.melody_octave = 1;
  p.sevenths = 20;
  p.level = 126;
  p.melody = {74, 88, 76, 70, 0};
  p.second = {71, 90, 50, 70, 0};
  p.accompaniment = {25, 84, 44, 64, 10};
  p.pad = {49, 64, 84, 84, 30};
  p.bass = {45, 90, 60, 50, 0};
  p.style = Accompaniment::kArpeggio;
  p.form = "IAaBbPAHO";
  pieces.push_back(p);

  p = {};
  p.title = "Podzimní list";  // the autumn leaf: a cello waltz in E minor
  p.seed = 0x4C495354ULL;
  p.key = {52, Mode::kMinor};
  p.meter = Meter::k34;
  p.bpm = 84;
  p.melody_style = {8, 0};
  p.sevenths = 25;
  p.melody = {42, 96, 72, 70, 0};
  p.second = {41, 92, 54, 70, 0};
  p.accompaniment = {0, 80, 56, 60, 0};
  p.pad = {48, 58, 80, 84, 20};
  p.bass = {32, 86, 62, 50, 0};
  p.style = Accompaniment::kWaltz;
  p.form = "IAaBPbHO";
  pieces.push_back(p);

  p = {};
  p.title = "Ranní mlha";  // the morning mist: flute and harp in D major
  p.seed = 0x4D4C4841ULL;
  p.key = {62, Mode::kMajor};
  p.meter = Meter::k44;
  p.bpm = 72;
  p.melody_style = {6, 0};
  p.sevenths = 30;
  p.level = 122;
  p.melody = {73, 90, 72, 72, 0};
  p.second = {71, 88, 54, 72, 0};
  p.accompaniment = {46, 92, 44, 80, 0};
  p.pad = {49, 66, 84, 90, 30};
  p.bass = {32, 86, 60, 44, 0};
  p.style = Accompaniment::kArpeggio;
  p.form = "IAaBHO";
  pieces.push_back(p);

  p = {};
  p.title = "Tichá zahrada";  // the quiet garden: vibraphone and nylon guitar in F major, 3/4
  p.seed = 0x5A414852414441ULL;
  p.key = {65, Mode::kMajor};
  p.meter = Meter::k34;
  p.bpm = 100;
  p.melody_style = {5, 1};
  p.sevenths = 40;
  p.level = 126;
  p.melody = {11, 84, 74, 76, 0};
  p.second = {73, 84, 52, 72, 0};
  p.accompaniment = {24, 90, 48, 64, 0};
  p.pad = {52, 56, 82, 90, 30};
  p.bass = {35, 84, 62, 50, 0};
  p.style = Accompaniment::kArpeggio;
  p.form = "IAaBbAPHO";
  pieces.push_back(p);

  p = {};
  p.title = "Večerní hvězdy";  // the evening stars: electric piano and celesta, E-flat lydian, slow
  p.seed = 0x4856455A4459ULL;
  p.key = {63, Mode::kLydian};
  p.meter = Meter::k44;
  p.bpm = 60;
  p.melody_style = {5, 0};
  p.sevenths = 45;
  p.level = 141;
  p.melody = {4, 92, 70, 76, 20};
  p.second = {11, 80, 54, 76, 0};
  p.accompaniment = {8, 72, 46, 84, 0};
  p.pad = {89, 64, 80, 90, 40};
  p.bass = {35, 84, 62, 50, 0};
  p.style = Accompaniment::kArpeggio;
  p.form = "IAaBHO";
  pieces.push_back(p);

  return pieces;
}

}  // namespace ulmir::compose
