#include "tools/compose/score.h"

namespace ulmir::compose {

MeterInfo Measure(Meter meter) {
  constexpr std::uint32_t q = kTicksPerQuarter;
  switch (meter) {
    case Meter::k34: return {3 * q, q, 2 * q, {0}};
    case Meter::k68: return {3 * q, 3 * q / 2, 3 * q / 2, {0, 3 * q / 2}};
    case Meter::k44: break;
  }
  return {4 * q, q, 2 * q, {0, 2 * q}};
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
    t += in_bar < meter.split && bars[t / meter.bar].size() > 1 ? meter.split - in_bar : meter.bar - in_bar;
  }
  return t - tick;
}

}  // namespace ulmir::compose
