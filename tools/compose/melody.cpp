/*
 * Writes melodies in scale degrees over a given harmony. ComposePhrase walks the bars and takes
 * one rhythm cell per bar from tables chosen by the metre and weighted by the style's motion. The
 * phrase's closing note comes from ChooseEnding, strong notes and most long notes from
 * ChooseChordTone aimed at a rising-then-falling Contour, and the rest from StepFrom.
 * ComposePeriod runs it twice so that the answer starts with the question's first two bars, and
 * HarmonyBelow derives a lower voice note by note. All randomness comes from the caller's Rng in a
 * fixed order of draws, so the same seed gives the same melody.
 */
#include "tools/compose/melody.h"

#include <algorithm>
#include <cstdlib>

namespace ulmir::compose {
namespace {

// Rhythm cells: the durations of one bar, a negative value is a rest.
struct Cell {
  // Tick lengths that add up to exactly one bar of the metre the table belongs to; for a rest the
  // absolute value is used.
  std::vector<int> durations;
  // Relative odds of the cell for motion 0, 1 and 2; a weight of zero means the cell is never
  // drawn at that motion.
  int weight[3];  // by MelodyStyle::motion
};

constexpr int kQuarter = kTicksPerQuarter;

// Rhythms for every bar but a phrase's last: busy cells such as four quarters weigh most at motion
// 2, long notes most at motion 0.
const std::vector<Cell>& BodyCells(Meter meter) {
  static const std::vector<Cell> four{
      {{2 * kQuarter, 2 * kQuarter}, {4, 2, 1}},
      {{kQuarter, kQuarter, 2 * kQuarter}, {4, 4, 3}},
      {{2 * kQuarter, kQuarter, kQuarter}, {3, 3, 3}},
      {{3 * kQuarter / 2, kQuarter / 2, 2 * kQuarter}, {3, 3, 2}},
      {{kQuarter, kQuarter, kQuarter, kQuarter}, {1, 3, 4}},
      {{3 * kQuarter, kQuarter}, {3, 1, 1}},
      {{3 * kQuarter / 2, kQuarter / 2, kQuarter, kQuarter}, {1, 2, 3}},
      {{kQuarter, 2 * kQuarter, kQuarter}, {2, 2, 2}},
      {{kQuarter / 2, kQuarter / 2, kQuarter, 2 * kQuarter}, {0, 1, 2}},
  };
  static const std::vector<Cell> three{
      {{3 * kQuarter}, {2, 1, 0}},
      {{2 * kQuarter, kQuarter}, {4, 4, 2}},
      {{kQuarter, kQuarter, kQuarter}, {2, 3, 4}},
      {{kQuarter, 2 * kQuarter}, {2, 2, 2}},
      {{3 * kQuarter / 2, kQuarter / 2, kQuarter}, {2, 3, 3}},
      {{kQuarter / 2, kQuarter / 2, kQuarter, kQuarter}, {0, 1, 2}},
  };
  static const std::vector<Cell> six{
      {{3 * kQuarter / 2, 3 * kQuarter / 2}, {4, 3, 2}},
      {{kQuarter, kQuarter / 2, kQuarter, kQuarter / 2}, {2, 4, 4}},
      {{kQuarter, kQuarter / 2, 3 * kQuarter / 2}, {3, 3, 3}},
      {{3 * kQuarter / 2, kQuarter, kQuarter / 2}, {2, 3, 3}},
      {{kQuarter / 2, kQuarter / 2, kQuarter / 2, 3 * kQuarter / 2}, {0, 1, 2}},
      {{3 * kQuarter}, {2, 1, 0}},
  };
  switch (meter) {
    case Meter::k34:
      return three;
    case Meter::k68:
      return six;
    case Meter::k44:
      break;
  }
  return four;
}

// Rhythms for a phrase's closing bar: each ends on a sounding note of a quarter or longer, or on a
// quarter rest right after one.
const std::vector<Cell>& EndCells(Meter meter) {
  static const std::vector<Cell> four{
      {{kQuarter, kQuarter, 2 * kQuarter}, {3, 3, 3}},
      {{3 * kQuarter, -kQuarter}, {2, 2, 2}},
      {{4 * kQuarter}, {3, 2, 1}},
      {{2 * kQuarter, 2 * kQuarter}, {2, 2, 2}},
      {{3 * kQuarter / 2, kQuarter / 2, 2 * kQuarter}, {1, 2, 2}},
  };
  static const std::vector<Cell> three{
      {{3 * kQuarter}, {3, 2, 2}}, {{2 * kQuarter, -kQuarter}, {2, 2, 2}}, {{kQuarter, 2 * kQuarter}, {2, 2, 2}}};
  static const std::vector<Cell> six{{{3 * kQuarter}, {3, 2, 2}},
                                     {{3 * kQuarter / 2, 3 * kQuarter / 2}, {2, 2, 2}},
                                     {{kQuarter, kQuarter / 2, 3 * kQuarter / 2}, {1, 2, 2}}};
  switch (meter) {
    case Meter::k34:
      return three;
    case Meter::k68:
      return six;
    case Meter::k44:
      break;
  }
  return four;
}

// Recovers the metre from its measurements: only 6/8 counts a pulse other than a quarter, and 3/4
// is told from 4/4 by its bar of 1440 ticks.
Meter MeterOf(const MeterInfo& m) {
  if (m.pulse != static_cast<std::uint32_t>(kQuarter)) return Meter::k68;
  return m.bar == static_cast<std::uint32_t>(3 * kQuarter) ? Meter::k34 : Meter::k44;
}

// Copies the column for this motion into a weight list, so motion must be 0..2 to index
// Cell::weight.
const Cell& PickCell(Rng& rng, const std::vector<Cell>& cells, int motion) {
  std::vector<int> weights;
  for (const Cell& c : cells) weights.push_back(c.weight[motion]);
  return cells[static_cast<std::size_t>(rng.Weighted(weights))];
}

// The chord tone within the range that suits best: near the line's target, without big leaps or
// repeated notes.
int ChooseChordTone(Rng& rng, const Chord& chord, int previous, int target, int lo, int hi) {
  // With no chord tone in lo..hi the previous degree is returned; the huge starting score lets the
  // first candidate win.
  int best = previous;
  int best_score = 1 << 30;
  for (int d = lo; d <= hi; ++d) {
    if (!IsChordTone(d, chord)) continue;
    const int leap = std::abs(d - previous);
    // E.g. previous 6, target 8, chord on 0: degree 7 scores 2+1=3, degree 9 scores 2+3=5 and
    // degree 4 scores 8+2=10, each plus 0..2 at random, so 7 nearly always wins.
    int score = 2 * std::abs(d - target) + leap + rng.Below(3);
    if (d == previous) score += 4;
    if (leap > 5) score += 20;
    if (score < best_score) {
      best_score = score;
      best = d;
    }
  }
  return best;
}

// The phrase's shape: from its opening level up to a peak a little past the middle, then down to
// where it closes. Positions are in ticks from the phrase's start.
struct Contour {
  // Degrees of the line at the phrase's start, top and end; peak_at and length are in ticks.
  int start, peak, end;
  std::uint32_t peak_at, length;
  int At(std::uint32_t t) const {
    // Straight-line interpolation in integers, e.g. start 4, peak 10, peak_at 3840: at t 1920 it
    // gives 4 + 6*1920/3840 = 7.
    if (t <= peak_at) return start + (peak - start) * static_cast<int>(t) / static_cast<int>(peak_at);
    return peak + (end - peak) * static_cast<int>(t - peak_at) / static_cast<int>(length - peak_at);
  }
};

int ChooseEnding(const Chord& chord, Ending ending, int previous, int lo, int hi) {
  int best = previous;
  int best_score = 1 << 30;
  for (int d = lo; d <= hi; ++d) {
    // kTonic takes any octave's tonic whether or not it belongs to the chord; such a note then
    // ranks 2.
    const bool fits = ending == Ending::kTonic ? DegreeInOctave(d) == 0 : IsChordTone(d, chord);
    if (!fits) continue;
    // Prefer the root, then the third, over the fifth for a sense of arrival.
    const int rank = DegreeInOctave(d - chord.root) == 0 ? 0 : DegreeInOctave(d - chord.root) == 2 ? 1 : 2;
    // Nearness outweighs rank: previous 5, chord on 4 gives 4 a score of 2+0 and 6 a score of 2+1,
    // so 4 wins; on a tie the lower degree wins.
    const int score = 2 * std::abs(d - previous) + rank;
    if (score < best_score) {
      best_score = score;
      best = d;
    }
  }
  return best;
}

int StepFrom(Rng& rng, int previous, int target, int lo, int hi) {
  // Head toward the contour's target, picking a side at random when the line already sits on it.
  int dir = target > previous ? 1 : target < previous ? -1 : (rng.Chance(50) ? 1 : -1);
  if (rng.Chance(20)) dir = -dir;
  // Index 0, 1 or 2 is also the step size in degrees.
  const int size = rng.Weighted({6, 70, 24});  // repeat, step, skip of a third
  int d = previous + dir * size;
  // Reflect a step that leaves the range: from 10 with hi 11, a skip up to 12 becomes 8.
  if (d < lo || d > hi) d = previous - dir * size;
  return std::clamp(d, lo, hi);
}

}  // namespace

// In 4/4 a note at tick 960 of the bar is strong at any length; at 480 a quarter is weak but a
// half (960 ticks, two pulses) is strong.
bool IsStrong(std::uint32_t tick, std::uint32_t length, const MeterInfo& meter) {
  const std::uint32_t in_bar = tick % meter.bar;
  return length >= 2 * meter.pulse ||
         std::find(meter.accents.begin(), meter.accents.end(), in_bar) != meter.accents.end();
}

Melody ComposePhrase(Rng& rng, const Harmony& harmony, const MeterInfo& meter, const MelodyStyle& style, int first_bar,
                     int bars, const Melody& prefix, int prefix_bars, Ending ending) {
  const Meter kind = MeterOf(meter);
  // Eleven degrees around the centre bound the line; only the ending may go two further out.
  const int lo = style.centre - 5;
  const int hi = style.centre + 5;
  const std::uint32_t span = static_cast<std::uint32_t>(bars) * meter.bar;
  const int opening = style.centre - rng.Between(0, 3);
  const int peak = style.centre + rng.Between(2, 5);
  const int close = style.centre - rng.Between(0, 2);
  // The peak falls at 4/8..6/8 of the span: four bars of 4/4 span 7680 ticks, and a draw of 5 puts
  // it at 4800.
  const Contour contour{opening, peak, close, span * static_cast<std::uint32_t>(rng.Between(4, 6)) / 8, span};

  Melody out = prefix;
  // Continue from the prefix's last note, or start near the centre.
  int previous = out.empty() ? style.centre + rng.Between(-2, 1) : out.back().degree;
  const Cell* last_cell = nullptr;
  // Bars already filled by the prefix are skipped; b counts from the start of the harmony, not of
  // the phrase.
  for (int b = first_bar + prefix_bars; b < first_bar + bars; ++b) {
    const bool closing = b == first_bar + bars - 1;
    const Cell* cell = nullptr;
    if (closing) {
      cell = &PickCell(rng, EndCells(kind), style.motion);
    } else if (last_cell != nullptr && rng.Chance(35)) {
      cell = last_cell;  // the same rhythm again binds the phrase together
    } else {
      cell = &PickCell(rng, BodyCells(kind), style.motion);
    }
    last_cell = cell;

    // Note times are absolute within the harmony, matching harmony.At.
    std::uint32_t t = static_cast<std::uint32_t>(b) * meter.bar;
    // The last sounding note of the closing bar is the phrase's ending.
    std::size_t last_sounding = 0;
    // The last positive duration marks the note that must carry the ending; a trailing rest is
    // passed over.
    for (std::size_t i = 0; i < cell->durations.size(); ++i) {
      if (cell->durations[i] > 0) last_sounding = i;
    }
    for (std::size_t i = 0; i < cell->durations.size(); ++i) {
      const int d = cell->durations[i];
      const auto length = static_cast<std::uint32_t>(std::abs(d));  // of this note or rest
      if (d > 0) {
        // The contour is measured from the phrase's own first bar.
        const int target = contour.At(t - static_cast<std::uint32_t>(first_bar) * meter.bar);
        const Chord chord = harmony.At(t, meter);
        // The draws depend on the path taken: Chance(65) is drawn only for notes that are not
        // strong, and the three choosers draw different counts, so reordering these tests changes
        // every later note of the piece.
        int degree;
        if (closing && i == last_sounding) {
          degree = ChooseEnding(chord, ending, previous, lo - 2, hi + 2);  // arrive by the shortest way
        } else if (IsStrong(t, length, meter) || (length >= meter.pulse && rng.Chance(65))) {
          // Strong and most longer notes sound with the chord; short ones may pass between its tones.
          degree = ChooseChordTone(rng, chord, previous, target, lo, hi);
        } else {
          degree = StepFrom(rng, previous, target, lo, hi);
        }
        out.push_back({t, length, degree});
        previous = degree;
      }
      // Rests advance time like notes but leave previous unchanged.
      t += length;
    }
  }
  return out;
}

Melody ComposePeriod(Rng& rng, const Harmony& harmony, const MeterInfo& meter, const MelodyStyle& style,
                     Ending ending) {
  // The question closes on any chord tone, which leaves it open for the answer.
  const Melody question = ComposePhrase(rng, harmony, meter, style, 0, 4, {}, 0, Ending::kChordTone);
  Melody prefix;
  for (const MelodyNote& n : question) {
    // Notes of the question's first two bars move four bars later, e.g. in 4/4 a note at 480
    // becomes 480 + 7680.
    if (n.start < 2 * meter.bar) prefix.push_back({n.start + 4 * meter.bar, n.length, n.degree});
  }
  // The answer composes only bars 6 and 7 and returns the shifted prefix with them.
  const Melody answer = ComposePhrase(rng, harmony, meter, style, 4, 4, prefix, 2, ending);
  Melody period = question;
  // The prefix is already in the answer, so appending gives bars 0..7 with no note doubled.
  period.insert(period.end(), answer.begin(), answer.end());
  return period;
}

Melody HarmonyBelow(const Melody& melody, const Harmony& harmony, const MeterInfo& meter) {
  Melody out;
  for (const MelodyNote& n : melody) {
    // Elsewhere simply two degrees down, chord tone or not.
    int degree = n.degree - 2;
    if (IsStrong(n.start, n.length, meter)) {
      const Chord chord = harmony.At(n.start, meter);
      // Searches from a third to a sixth below and stops at the first chord tone, so the nearest
      // one is taken.
      for (int d = n.degree - 2; d >= n.degree - 5; --d) {
        if (IsChordTone(d, chord)) {
          degree = d;
          break;
        }
      }
    }
    out.push_back({n.start, n.length, degree});
  }
  return out;
}

}  // namespace ulmir::compose
