// Melodies: phrases of chord tones on the strong beats and steps between them, paired into periods.
#pragma once

#include "tools/compose/score.h"

namespace ulmir::compose {

enum class Ending { kTonic, kChordTone };

struct MelodyStyle {
  int centre = 6;  // the degree the line circles around; it stays within five steps of it
  int motion = 0;  // 0 calm (long notes) .. 2 lively
};

// A phrase over bars [first_bar, first_bar + bars) of `harmony`. The notes of `prefix`, which fill the
// phrase's first `prefix_bars` bars, are kept and the line goes on from them; the last note ends as asked.
Melody ComposePhrase(Rng& rng, const Harmony& harmony, const MeterInfo& meter, const MelodyStyle& style, int first_bar,
                     int bars, const Melody& prefix, int prefix_bars, Ending ending);

// Eight bars: a question of four bars, then an answer that repeats the question's first two bars.
Melody ComposePeriod(Rng& rng, const Harmony& harmony, const MeterInfo& meter, const MelodyStyle& style, Ending ending);

// A second voice below the melody: on strong or long notes the nearest chord tone at least a third
// lower, elsewhere the diatonic third below.
Melody HarmonyBelow(const Melody& melody, const Harmony& harmony, const MeterInfo& meter);

bool IsStrong(std::uint32_t tick, std::uint32_t length, const MeterInfo& meter);

}  // namespace ulmir::compose
