/*
 * Turns a PiecePlan into a Standard MIDI File and its playing time. Compose picks progressions
 * from the mode's Pool, builds the fixed Harmony sections, composes three melodies once, then
 * walks plan.form letter by letter, appending notes to five Parts at a running tick position and
 * extending the tempo map at the ending. Each Part then becomes one channel's track through
 * ToTrack, a conductor track carries name, meter, key and tempo, and WriteSmf packs them. All
 * random choices draw from one Rng seeded from the plan, so adding or moving a draw shifts every
 * later choice. Seconds integrates the tempo map up to the end.
 */
#include "tools/compose/composer.h"

#include <algorithm>
#include <array>
#include <map>

#include "tools/compose/melody.h"
#include "tools/compose/smf.h"

namespace ulmir::compose {
namespace {

using Progression = std::array<int, 4>;

// Four-chord progressions for the first (A) and the contrasting (B) period. None of them uses the
// mode's diminished chord.
struct Pool {
  // Each progression holds four scale degrees from 0 to 6, one per bar.
  std::vector<Progression> a, b;
  // The cadence also ends period B; subdominant is the degree that opens the ending.
  int cadence;  // the chord before the tonic at a period's end
  int subdominant;
};

const Pool& PoolOf(Mode mode) {
  static const Pool major{{{0, 5, 3, 4}, {0, 3, 5, 4}, {0, 4, 5, 3}, {0, 2, 3, 4}, {0, 3, 0, 4}, {0, 5, 1, 4}},
                          {{3, 4, 2, 5}, {5, 3, 0, 4}, {3, 0, 3, 4}, {5, 2, 3, 4}, {3, 5, 1, 4}, {1, 4, 2, 5}},
                          4,
                          3};
  static const Pool minor{{{0, 5, 2, 6}, {0, 3, 6, 2}, {0, 6, 5, 6}, {0, 5, 3, 6}, {0, 2, 3, 6}, {0, 3, 5, 4}},
                          {{5, 2, 6, 0}, {2, 6, 0, 4}, {3, 6, 2, 5}, {5, 3, 6, 4}, {2, 5, 3, 6}, {5, 6, 2, 4}},
                          6,
                          3};
  static const Pool dorian{{{0, 3, 0, 3}, {0, 6, 3, 0}, {0, 3, 6, 4}, {0, 2, 3, 6}, {0, 4, 3, 6}},
                           {{2, 3, 4, 6}, {6, 3, 0, 4}, {3, 2, 6, 0}, {2, 6, 3, 4}},
                           6,
                           3};
  static const Pool lydian{{{0, 1, 0, 1}, {0, 1, 5, 4}, {0, 4, 1, 0}, {0, 1, 2, 5}},
                           {{5, 1, 4, 0}, {2, 5, 1, 4}, {5, 4, 1, 0}, {4, 5, 1, 4}},
                           4,
                           1};
  static const Pool mixolydian{{{0, 6, 3, 0}, {0, 6, 0, 3}, {0, 3, 6, 0}, {0, 4, 6, 3}},
                               {{3, 6, 0, 4}, {5, 6, 3, 0}, {3, 0, 6, 4}, {5, 3, 6, 0}},
                               6,
                               3};
  // Major, and any value not listed, falls through to the major pool.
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

// Sharps (negative: flats) of the key signature: that of the major scale the mode is drawn from.
int Sharps(const Key& key) {
  // Semitones from the parent major scale's tonic up to the mode's tonic.
  static const std::map<Mode, int> steps_above_parent{
      {Mode::kMajor, 0}, {Mode::kMinor, 9}, {Mode::kDorian, 2}, {Mode::kLydian, 5}, {Mode::kMixolydian, 7}};
  static const std::array<int, 12> sharps_of_major{0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
  // Example: tonic 2 in minor gives (2 - 9) % 12 = -7, then +12 and % 12 give 5, and
  // sharps_of_major[5] is -1, one flat; the double modulo keeps negative differences in 0 to 11.
  const int parent = ((key.tonic - steps_above_parent.at(key.mode)) % 12 + 12) % 12;
  return sharps_of_major[static_cast<std::size_t>(parent)];
}

std::uint32_t MicrosecondsPerQuarter(int bpm, int percent) {
  // 60,000,000 microseconds a minute over bpm, scaled by percent of the tempo: 72 bpm at 100 gives
  // 6e9 / 7200 = 833333; at 84 percent, 6e9 / 6048 = 992063, a slower beat.
  return static_cast<std::uint32_t>(6'000'000'000LL / (static_cast<long long>(bpm) * percent));
}

struct Part {
  Instrument instrument;
  std::vector<Note> notes;
};

void AddMelody(Part& part, const Melody& melody, std::uint32_t at, const Key& key, int octave, int velocity,
               const MeterInfo& meter, Rng& rng) {
  for (const MelodyNote& n : melody) {
    // Notes on strong positions are 4 louder.
    const int accent = IsStrong(n.start, n.length, meter) ? 4 : 0;
    // Lengths below 90 ticks are raised to 90 before losing 30, so every melody note sounds at
    // least 60 ticks.
    part.notes.push_back({at + n.start, std::max<std::uint32_t>(n.length, 90) - 30, Pitch(key, n.degree) + 12 * octave,
                          velocity + accent + rng.Between(-3, 3)});
  }
}

// One track of a part: its instrument and mixer settings, then its notes. A note struck again while
// still sounding is cut where the new one begins, so no note-off ever silences the wrong note.
MidiTrack ToTrack(Part part, int channel, int level) {
  // Controller 7 (volume) is scaled by level and capped: volume 110 at level 120 gives 132, sent
  // as 127. Controllers 10, 91 and 93 set pan, reverb and chorus.
  MidiTrack track{ProgramChange(0, channel, part.instrument.program),
                  ControlChange(0, channel, 7, std::min(127, part.instrument.volume * level / 100)),
                  ControlChange(0, channel, 10, part.instrument.pan),
                  ControlChange(0, channel, 91, part.instrument.reverb),
                  ControlChange(0, channel, 93, part.instrument.chorus)};
  // Sorting by key, then start, puts every repeat of a key right after the one before; the stable
  // sort keeps insertion order for notes with the same key and start.
  std::stable_sort(part.notes.begin(), part.notes.end(),
                   [](const Note& a, const Note& b) { return a.key != b.key ? a.key < b.key : a.start < b.start; });
  for (std::size_t i = 0; i < part.notes.size(); ++i) {
    Note n = part.notes[i];
    if (i + 1 < part.notes.size() && part.notes[i + 1].key == n.key) {
      // Notes of one key are sorted by start here, so the gap to the next one is never negative;
      // two notes struck together leave the first with length 0.
      n.length = std::min(n.length, part.notes[i + 1].start - n.start);
    }
    // Zero-length notes, such as duplicates struck at the same tick, are dropped.
    if (n.length == 0) continue;
    track.push_back(NoteOn(n.start, channel, n.key, n.velocity));
    track.push_back(NoteOff(n.start + n.length, channel, n.key));
  }
  return track;
}

double Seconds(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& tempo_map, std::uint32_t end) {
  double seconds = 0;
  for (std::size_t i = 0; i < tempo_map.size(); ++i) {
    const std::uint32_t from = tempo_map[i].first;
    const std::uint32_t to = i + 1 < tempo_map.size() ? tempo_map[i + 1].first : end;
    // Each segment adds its ticks in quarters times microseconds per quarter: eight quarters at
    // 833333 add about 6.67 s.
    seconds += static_cast<double>(to - from) / kTicksPerQuarter * tempo_map[i].second / 1e6;
  }
  return seconds;
}

}  // namespace

Piece Compose(const PiecePlan& plan) {
  Rng rng(plan.seed);
  const Key& key = plan.key;
  const MeterInfo meter = Measure(plan.meter);
  const Pool& pool = PoolOf(key.mode);

  // Harmony. A degree keeps its colour (triad or seventh chord) for the whole piece.
  std::array<bool, 7> seventh{};
  // Degree 0 stays a plain triad, since the loop starts at 1 and the array starts all false.
  for (int d = 1; d < 7; ++d) seventh[static_cast<std::size_t>(d)] = rng.Chance(plan.sevenths);
  auto chord = [&](int degree) { return Chord{degree, seventh[static_cast<std::size_t>(degree)]}; };
  // p and q are drawn once and every section reuses them.
  const Progression p = pool.a[static_cast<std::size_t>(rng.Below(static_cast<int>(pool.a.size())))];
  const Progression q = pool.b[static_cast<std::size_t>(rng.Below(static_cast<int>(pool.b.size())))];
  const Chord tonic{0, false};
  const Chord cadence = chord(pool.cadence);
  // Bar seven of period A holds p[2] and then the cadence chord, or just one chord when they are
  // equal.
  std::vector<Chord> bar6{chord(p[2])};
  if (!(bar6[0] == cadence)) bar6.push_back(cadence);

  const Harmony intro{{{chord(p[0])}, {chord(p[1])}, {chord(p[2])}, {chord(p[3])}}};
  // Eight bars: the progression, its first two chords again, then bar6 and the tonic; period B
  // instead ends on the cadence chord.
  const Harmony period_a{
      {{chord(p[0])}, {chord(p[1])}, {chord(p[2])}, {chord(p[3])}, {chord(p[0])}, {chord(p[1])}, bar6, {tonic}}};
  const Harmony period_b{{{chord(q[0])},
                          {chord(q[1])},
                          {chord(q[2])},
                          {chord(q[3])},
                          {chord(q[0])},
                          {chord(q[1])},
                          {chord(q[2])},
                          {cadence}}};
  const Harmony outro{{{chord(pool.subdominant)}, {cadence}, {tonic}, {tonic}}};
  // The same ending without its fourth bar, so the accompaniment stops after three bars and leaves
  // the last bar to Roll.
  const Harmony outro_moving{{outro.bars[0], outro.bars[1], outro.bars[2]}};

  // Melodies: the theme, a livelier and higher contrast, and a closing phrase.
  const MelodyStyle theme_style = plan.melody_style;
  MelodyStyle contrast_style = theme_style;
  contrast_style.centre += 2;
  // Motion is capped at 2.
  contrast_style.motion = std::min(2, contrast_style.motion + 1);
  const Melody theme = ComposePeriod(rng, period_a, meter, theme_style, Ending::kTonic);
  const Melody contrast = ComposePeriod(rng, period_b, meter, contrast_style, Ending::kChordTone);
  const Melody closing = ComposePhrase(rng, outro, meter, theme_style, 0, 3, {}, 0, Ending::kTonic);

  Part melody{plan.melody, {}}, second{plan.second, {}}, accompaniment{plan.accompaniment, {}}, pad{plan.pad, {}},
      bass{plan.bass, {}};
  // Pairs of tick and microseconds per quarter, beginning with the plan's tempo at tick 0.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> tempo_map{{0, MicrosecondsPerQuarter(plan.bpm, 100)}};
  // Starts empty; Pad fills it and carries it from section to section.
  std::vector<int> voicing;
  std::uint32_t at = 0;
  std::uint32_t final_bar = 0;

  for (const char section : plan.form) {
    const Harmony* harmony = &period_a;
    int loudness = 0;
    int variant = 0;
    // Each letter sets the harmony, a loudness offset and the pattern variant; 'A' and unknown
    // letters keep period A at offset 0, variant 0.
    switch (section) {
      case 'I':
        harmony = &intro;
        loudness = -3;
        break;
      case 'a':
        loudness = -2;
        variant = 1;
        break;
      case 'H':
        loudness = 3;
        break;
      case 'B':
        harmony = &period_b;
        loudness = 2;
        variant = 1;
        break;
      case 'b':
        harmony = &period_b;
        break;
      case 'P':
        harmony = &intro;
        loudness = -4;
        variant = 1;
        break;
      case 'O':
        harmony = &outro;
        loudness = -6;
        variant = 1;
        break;
      default:
        break;
    }
    // The velocity here is 0 because every part sets its own on its copy.
    const Stretch stretch{&key, harmony, meter, at, 0};
    Stretch accompany = stretch;
    accompany.velocity = 50 + loudness;
    if (section == 'O') accompany.harmony = &outro_moving;
    Accompany(accompaniment.notes, accompany, plan.style, variant, rng);
    Stretch held = stretch;
    held.velocity = 46 + loudness;
    // Pad and Bass share one copy whose velocity is changed between the calls.
    Pad(pad.notes, held, voicing);
    held.velocity = 56 + loudness;
    Bass(bass.notes, held, rng);

    const int sung = 68 + loudness;
    switch (section) {
      case 'A':
        AddMelody(melody, theme, at, key, plan.melody_octave, sung, meter, rng);
        break;
      case 'a':
        AddMelody(second, theme, at, key, plan.second_octave, sung, meter, rng);
        break;
      case 'H':
        AddMelody(melody, theme, at, key, plan.melody_octave, sung, meter, rng);
        // A line below the theme, on the second part, 10 softer, in the melody's octave.
        AddMelody(second, HarmonyBelow(theme, period_a, meter), at, key, plan.melody_octave, sung - 10, meter, rng);
        break;
      case 'B':
        AddMelody(melody, contrast, at, key, plan.melody_octave, sung, meter, rng);
        break;
      case 'b':
        AddMelody(second, contrast, at, key, plan.second_octave, sung, meter, rng);
        break;
      case 'O': {
        AddMelody(melody, closing, at, key, plan.melody_octave, sung, meter, rng);
        // The ending's fourth bar, where the roll sounds for a bar and a half.
        final_bar = at + 3 * meter.bar;
        Roll(accompaniment.notes, key, tonic, final_bar, meter.bar + meter.bar / 2, 52);
        // Slow down over the last three bars.
        tempo_map.push_back({at + meter.bar, MicrosecondsPerQuarter(plan.bpm, 95)});
        tempo_map.push_back({at + 2 * meter.bar, MicrosecondsPerQuarter(plan.bpm, 90)});
        tempo_map.push_back({final_bar, MicrosecondsPerQuarter(plan.bpm, 84)});
        break;
      }
      default:
        break;
    }
    // The position advances by the section's harmony; the ending counts four bars although its
    // accompaniment covers three.
    at += static_cast<std::uint32_t>(harmony->bars.size()) * meter.bar;
  }

  // The last chord rings on for half a bar beyond the last bar.
  const std::uint32_t end = at + meter.bar / 2;
  for (Part* part : {&pad, &bass}) {
    for (Note& n : part->notes) {
      // Only pad and bass notes that end, with the 10-tick gap, exactly on the last bar line are
      // stretched, and only when a section 'O' was played.
      if (final_bar != 0 && n.start + n.length + 10 == at) n.length += meter.bar / 2;
    }
  }

  MidiTrack conductor{TrackName(0, "Ulmir"),
                      TimeSignature(0,
                                    plan.meter == Meter::k44   ? 4
                                    : plan.meter == Meter::k34 ? 3
                                                               : 6,
                                    plan.meter == Meter::k68 ? 3 : 2),
                      KeySignature(0, Sharps(key), key.mode == Mode::kMinor)};
  for (const auto& [tick, us] : tempo_map) conductor.push_back(Tempo(tick, us));

  // The conductor track comes first, then channels 0 to 4 in part order.
  std::vector<MidiTrack> tracks{conductor,
                                ToTrack(melody, 0, plan.level),
                                ToTrack(second, 1, plan.level),
                                ToTrack(accompaniment, 2, plan.level),
                                ToTrack(pad, 3, plan.level),
                                ToTrack(bass, 4, plan.level)};
  // The same end tick closes the file and the timing sum.
  return {WriteSmf(std::move(tracks), kTicksPerQuarter, end), Seconds(tempo_map, end)};
}

}  // namespace ulmir::compose
