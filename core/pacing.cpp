/*
 * Maps the speed to step counts and millisecond waits. Each wait shrinks linearly towards zero at
 * speed 100 and is rounded half to even.
 */
#include "core/pacing.h"

#include "core/rounding.h"

namespace ulmir {
// The steps 4, 9, …, 99 are exactly the speeds where (speed-4)%5 is 0.
bool IsOnSpeedScale(int speed) { return speed == kFastestSpeed || (speed >= 4 && speed <= 99 && (speed - 4) % 5 == 0); }

int SpeedAfterKey(int speed, SpeedKey key) {
  speed += key == SpeedKey::Faster ? 5 : -5;
  // 99+5 lands on 100, and 100-5 drops to 94, which puts the value back on the scale.
  if (speed == 104) speed = kFastestSpeed;
  if (speed == 95) speed = 94;
  if (speed < 4) speed = 4;
  if (speed > kFastestSpeed) speed = kFastestSpeed;
  return speed;
}

int MarkerGrowFrom(int speed) { return speed == kFastestSpeed ? 0 : kMarkerGrowSteps; }

std::optional<int> MarkerStepWait(int speed) {
  if (speed == kFastestSpeed) return std::nullopt;
  return RoundHalfEven(200.0 * (100 - speed) / 100 / 50);
}

int TakeOverFrame(int speed, int frame) { return speed == kFastestSpeed ? kTakeOverSteps : frame; }

// At speed 49 this gives 51×1.5 = 76.5, which rounds to 76.
int TakeOverFrameWait(int speed) { return RoundHalfEven((100 - speed) * 1.5); }

int ComputerPauseSteps(int speed) { return speed == kFastestSpeed ? 1 : 50; }

int ComputerPauseStepWait(int speed) { return RoundHalfEven((100 - speed) / 5.0); }

int EndOfGameWait(int speed) { return RoundHalfEven((100 - speed) * 25.0); }

}  // namespace ulmir
