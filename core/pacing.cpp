#include "core/pacing.h"

#include "core/rounding.h"

namespace ulmir {
namespace {

constexpr int kFastest = 100;

}  // namespace

int MarkerGrowFrom(int speed) { return speed == kFastest ? 0 : kMarkerGrowSteps; }

std::optional<int> MarkerStepWait(int speed) {
  if (speed == kFastest) return std::nullopt;
  return RoundHalfEven(200.0 * (100 - speed) / 100 / 50);
}

int TakeOverFrame(int speed, int frame) { return speed == kFastest ? kTakeOverSteps : frame; }

int TakeOverFrameWait(int speed) { return RoundHalfEven((100 - speed) * 1.5); }

int ComputerPauseSteps(int speed) { return speed == kFastest ? 1 : 50; }

int ComputerPauseStepWait(int speed) { return RoundHalfEven((100 - speed) / 5.0); }

int EndOfGameWait(int speed) { return RoundHalfEven((100 - speed) * 25.0); }

}  // namespace ulmir
