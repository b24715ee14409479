/*
 * Gives each metre its tick measurements and looks chords up in a Harmony by absolute tick;
 * Remaining walks forward by split or bar until the chord differs.
 */
#include "tools/compose/score.h"

namespace ulmir::compose {

MeterInfo Measure(Meter meter) {
  constexpr std::uint32_t kQuarter = kTicksPerQuarter;
  switch (meter) {
    case Meter::k34:
      return {3 * kQuarter, kQuarter, 2 * kQuarter, {0}};
    case Meter::k68:
      return {3 * kQuarter, 3 * kQuarter / 2, 3 * kQuarter / 2, {0, 3 * kQuarter / 2}};
    case Meter::k44:
      break;
  }
  return {4 * kQuarter, kQuarter, 2 * kQuarter, {0, 2 * kQuarter}};
}

Chord Harmony::At(std::uint32_t tick, const MeterInfo& meter) const {
  std::size_t bar = tick / meter.bar;
  if (bar >= bars.size()) bar = bars.size() - 1;
  const auto& chords = bars[bar];
  return chords.size() > 1 && tick % meter.bar >= meter.split ? chords[1] : chords[0];
}

std::uint32_t Harmony::Remaining(std::uint32_t tick, const MeterInfo& meter) const {
  const Chord now = At(tick, meter);
  const std::uint32_t end = static_cast<std::uint32_t>(bars.size()) * meter.bar;
  std::uint32_t t = tick;
  while (t < end && At(t, meter) == now) {
    const std::uint32_t in_bar = t % meter.bar;
    // E.g. 4/4 with two chords in a bar, tick 480: one step to the split at 960, where the chord
    // changes, so 480 is returned.
    t += in_bar < meter.split && bars[t / meter.bar].size() > 1 ? meter.split - in_bar : meter.bar - in_bar;
  }
  return t - tick;
}

}  // namespace ulmir::compose
