/*
 * Writes the parts under the melody, note by note, into a vector the caller owns. Pattern picks a
 * bar-long rhythm of steps for the meter, style and variant; Ladder spreads a chord into six keys;
 * Accompany combines them bar by bar and asks the Harmony for the chord and its remaining length
 * at every step. Pad and Bass walk the stretch one chord at a time instead, and Pad threads its
 * voicing through successive calls. Roll reuses the ladder for a staggered last chord. Times are
 * ticks from Stretch::start, and notes are cut 10 ticks short so repeated keys leave a gap.
 */
#include "tools/compose/accompaniment.h"

#include <algorithm>

namespace ulmir::compose {
namespace {

constexpr std::uint32_t kQuarter = kTicksPerQuarter;

// Where each step of a pattern falls in the bar, how long it lasts and which rungs of the chord's
// ladder (see Ladder) it plays.
struct Step {
  // Tick offset of the step from the start of the bar.
  std::uint32_t at;
  std::uint32_t length;
  // Indices into the six keys Ladder returns, so each must be 0 to 5.
  std::vector<int> rungs;
};

// The chord spread upwards from a root in the tenor: root, fifth, octave, tenth, fifth (or seventh)
// above, double octave.
std::vector<int> Ladder(const Key& key, const Chord& chord) {
  const std::vector<int> pcs = ChordPitchClasses(key, chord);
  // Each later search starts just above the previous entry, and pcs[3] is read only for a seventh
  // chord.
  const int root = KeyAtOrAbove(pcs[0], 43);
  const int fifth = KeyAtOrAbove(pcs[2], root + 1);
  const int octave = root + 12;
  const int tenth = KeyAtOrAbove(pcs[1], octave + 1);
  const int top = KeyAtOrAbove(chord.seventh ? pcs[3] : pcs[2], tenth + 1);
  return {root, fifth, octave, tenth, top, octave + 12};
}

// e is an eighth. six holds whenever the pulse is not a quarter; three holds for a quarter pulse
// with a three-quarter bar; otherwise four quarters are assumed. Example: arpeggio variant 0 in
// three quarters gives six eighths on rungs 0, 1, 2, 3, 4, 2, filling 6e = 3 quarters.
std::vector<Step> Pattern(const MeterInfo& meter, Accompaniment style, int variant) {
  const std::uint32_t e = kQuarter / 2;
  const bool six = meter.pulse != kQuarter;
  const bool three = !six && meter.bar == 3 * kQuarter;
  auto eighths = [&](const std::vector<int>& rungs) {
    std::vector<Step> p;
    // Step i starts at i eighths, lasts one eighth and plays one rung.
    for (std::size_t i = 0; i < rungs.size(); ++i) p.push_back({static_cast<std::uint32_t>(i) * e, e, {rungs[i]}});
    return p;
  };
  switch (style) {
    case Accompaniment::kArpeggio:
      if (variant == 0) {
        if (six || three) return eighths({0, 1, 2, 3, 4, 2});
        // Eight eighths fill a bar of four quarters.
        return eighths({0, 1, 2, 3, 4, 3, 2, 1});
      }
      // A dotted quarter, an eighth and a quarter: 3e + e + 2e = 6e.
      if (six) return {{0, 3 * e, {0}}, {3 * e, e, {2}}, {4 * e, 2 * e, {3}}};
      if (three) return {{0, kQuarter, {0}}, {kQuarter, kQuarter, {2}}, {2 * kQuarter, kQuarter, {3}}};
      return {
          {0, kQuarter, {0}}, {kQuarter, kQuarter, {2}}, {2 * kQuarter, kQuarter, {3}}, {3 * kQuarter, kQuarter, {4}}};
    case Accompaniment::kBroken:
      if (variant == 0) {
        if (six) return {{0, e, {0}}, {e, e, {2}}, {2 * e, e, {3}}, {3 * e, e, {1}}, {4 * e, e, {2}}, {5 * e, e, {3}}};
        // Beats two and three sound two rungs each.
        if (three) return {{0, kQuarter, {0}}, {kQuarter, kQuarter, {2, 3}}, {2 * kQuarter, kQuarter, {3, 4}}};
        return {{0, kQuarter, {0}},
                {kQuarter, kQuarter, {2}},
                {2 * kQuarter, kQuarter, {3}},
                {3 * kQuarter, kQuarter, {4}}};
      }
      if (six) return {{0, 3 * e, {0, 2}}, {3 * e, 3 * e, {3, 4}}};
      if (three) return {{0, 3 * kQuarter, {0, 2, 3}}};
      return {{0, 2 * kQuarter, {0, 2}}, {2 * kQuarter, 2 * kQuarter, {3, 4}}};
    case Accompaniment::kWaltz:
      // The waltz patterns cover three quarters whatever the meter.
      if (variant == 0)
        return {{0, kQuarter, {0}}, {kQuarter, kQuarter, {2, 3, 4}}, {2 * kQuarter, kQuarter, {2, 3, 4}}};
      return {{0, kQuarter, {0}}, {kQuarter, kQuarter, {3}}, {2 * kQuarter, kQuarter, {4}}};
    case Accompaniment::kBlock:
      // Block leaves the switch and uses the chords below.
      break;
  }
  // Block chords play rungs 1 to 4 (no low root), struck at the bar start and again at
  // meter.split.
  if (variant == 0) return {{0, meter.split, {1, 2, 3, 4}}, {meter.split, meter.bar - meter.split, {1, 2, 3, 4}}};
  return {{0, meter.bar, {1, 2, 3, 4}}};
}

}  // namespace

void Accompany(std::vector<Note>& out, const Stretch& s, Accompaniment style, int variant, Rng& rng) {
  const std::vector<Step> pattern = Pattern(s.meter, style, variant);
  const auto bars = static_cast<std::uint32_t>(s.harmony->bars.size());
  for (std::uint32_t b = 0; b < bars; ++b) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      const Step& step = pattern[i];
      const std::uint32_t t = b * s.meter.bar + step.at;
      // The chord is looked up for every step, so a bar holding two chords changes chord mid-bar.
      const Chord chord = s.harmony->At(t, s.meter);
      const std::vector<int> ladder = Ladder(*s.key, chord);
      // Let each note ring on while its chord lasts (up to twice its step), as a harp or guitar would.
      const std::uint32_t ring = std::min(2 * step.length, s.harmony->Remaining(t, s.meter));
      const int accent = step.at == 0 ? 6 : 0;
      for (int rung : step.rungs) {
        // Example with base 50: a one-rung downbeat with a random +2 gives 58; a two-rung step on
        // beat two with -1 gives 50 - 1 - 6 = 43.
        const int velocity = s.velocity + accent + rng.Between(-3, 3) - (step.rungs.size() > 1 ? 6 : 0);
        out.push_back(
            {s.start + t, std::max(ring, step.length) - 10, ladder[static_cast<std::size_t>(rung)], velocity});
      }
    }
  }
}

void Pad(std::vector<Note>& out, const Stretch& s, std::vector<int>& voicing) {
  const std::uint32_t end = static_cast<std::uint32_t>(s.harmony->bars.size()) * s.meter.bar;
  for (std::uint32_t t = 0; t < end;) {
    const Chord chord = s.harmony->At(t, s.meter);
    // The pad note lasts until the chord changes, and t jumps by the same amount to the next
    // chord.
    const std::uint32_t length = s.harmony->Remaining(t, s.meter);
    // The new voicing is written back through the reference, so the next chord and the next
    // stretch move from it.
    voicing = VoiceLead(*s.key, chord, voicing, 55, 74, 64);
    for (int key : voicing) out.push_back({s.start + t, length - 10, key, s.velocity});
    t += length;
  }
}

void Bass(std::vector<Note>& out, const Stretch& s, Rng& rng) {
  const std::uint32_t end = static_cast<std::uint32_t>(s.harmony->bars.size()) * s.meter.bar;
  for (std::uint32_t t = 0; t < end;) {
    const Chord chord = s.harmony->At(t, s.meter);
    // Capped at the bar line, so a chord lasting two bars gets a fresh bass note in each bar: at
    // mid-bar, bar - t % bar is the half bar left.
    const std::uint32_t length = std::min(s.harmony->Remaining(t, s.meter), s.meter.bar - t % s.meter.bar);
    const std::vector<int> pcs = ChordPitchClasses(*s.key, chord);
    const int root = std::clamp(NearestKey(pcs[0], 43), 36, 50);
    // The fifth goes above while it stays at 52 or below, else a fourth below: root 48 gives 48 +
    // 7 = 55 > 52, so 43.
    const int fifth = root + 7 <= 52 ? root + 7 : root - 5;
    // Only a chord filling the whole bar, in a meter with a split inside the bar, may split: half
    // the time, root up to the split, then the fifth (60 percent) or the root again.
    if (length == s.meter.bar && s.meter.split < s.meter.bar && rng.Chance(50)) {
      out.push_back({s.start + t, s.meter.split - 10, root, s.velocity + 4});
      out.push_back(
          {s.start + t + s.meter.split, length - s.meter.split - 10, rng.Chance(60) ? fifth : root, s.velocity - 2});
    } else {
      out.push_back({s.start + t, length - 10, root, s.velocity + 4});
    }
    t += length;
  }
}

void Roll(std::vector<Note>& out, const Key& key, const Chord& chord, std::uint32_t at, std::uint32_t length,
          int velocity) {
  const std::vector<int> ladder = Ladder(key, chord);
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    // Rung i starts i sixths of a quarter late and is shortened by the same amount, so all six end
    // together at at + length; each rung is 2 softer than the one below.
    const std::uint32_t delay = static_cast<std::uint32_t>(i) * kQuarter / 6;
    out.push_back({at + delay, length - delay, ladder[i], velocity - static_cast<int>(i) * 2});
  }
}

}  // namespace ulmir::compose
