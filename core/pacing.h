// The speed scale and its keys, and every wait of the game's procedures as a function of the
// speed. The fastest speed skips what only shows time passing, but never what must be seen.
#pragma once

#include <optional>

namespace ulmir {

// The speed scale: 4, 9, ..., 94, 99, then 100, the fastest. A game starts at kStartingSpeed.
inline constexpr int kStartingSpeed = 49;
inline constexpr int kFastestSpeed = 100;
bool IsOnSpeedScale(int speed);

// The game window's speed keys.
enum class SpeedKey { Faster, Slower };
// Speed after a speed key: steps of 5 along the scale.
int SpeedAfterKey(int speed, SpeedKey key);

// The markers of a selection grow from the middle of their cells in kMarkerGrowSteps steps.
inline constexpr int kMarkerGrowSteps = 50;
// The step the growth starts at (counting down to 0, the full size): at the fastest speed the
// markers appear at full size at once, so the targets are still seen.
int MarkerGrowFrom(int speed);
// The wait after each step of the growth; none at all at the fastest speed.
std::optional<int> MarkerStepWait(int speed);

// A take-over goes through kTakeOverSteps steps: the three frames of the animation, then the
// new owner's piece.
inline constexpr int kTakeOverSteps = 4;
// The frame shown after `frame`'s turn has come: at the fastest speed only the last one.
int TakeOverFrame(int speed, int frame);
// The wait after each frame.
int TakeOverFrameWait(int speed);

// The computer's pause between showing its choice and making the move, in steps that let events
// through.
int ComputerPauseSteps(int speed);
int ComputerPauseStepWait(int speed);

// The pause before the winner is shown.
int EndOfGameWait(int speed);

// A hint blinks its target marker kHintBlinks times, off and on for kHintBlinkWait ms each, at
// every speed: it is there to be seen.
inline constexpr int kHintBlinks = 3;
inline constexpr int kHintBlinkWait = 160;

}  // namespace ulmir
