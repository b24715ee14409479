// The waits of the game's procedures along the speed scale, the fastest speed's shortcuts included.
#include "core/pacing.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace ulmir {
namespace {

TEST(Pacing, EveryWaitAlongTheScale) {
  const struct {
    int speed;
    int grow_from;
    std::optional<int> marker_wait;
    int first_frame, frame_wait, pause_steps, pause_wait, end_wait;
  } cases[] = {
      {4, 50, 4, 1, 144, 50, 19, 2400},      {49, 50, 2, 1, 76, 50, 10, 1275},  // 76.5 and 10.2 round to 76 and 10
      {94, 50, 0, 1, 9, 50, 1, 150},         {99, 50, 0, 1, 2, 50, 0, 25},      // 1.5 rounds to the even 2
      {100, 0, std::nullopt, 4, 0, 1, 0, 0},  // the fastest: markers at once, the last frame only
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkerGrowFrom(c.speed), c.grow_from) << c.speed;
    EXPECT_EQ(MarkerStepWait(c.speed), c.marker_wait) << c.speed;
    EXPECT_EQ(TakeOverFrame(c.speed, 1), c.first_frame) << c.speed;
    EXPECT_EQ(TakeOverFrame(c.speed, kTakeOverSteps), kTakeOverSteps) << c.speed;
    EXPECT_EQ(TakeOverFrameWait(c.speed), c.frame_wait) << c.speed;
    EXPECT_EQ(ComputerPauseSteps(c.speed), c.pause_steps) << c.speed;
    EXPECT_EQ(ComputerPauseStepWait(c.speed), c.pause_wait) << c.speed;
    EXPECT_EQ(EndOfGameWait(c.speed), c.end_wait) << c.speed;
  }
}

// A computer's move at the default speed: the markers grow, the computer pauses, four frames.
TEST(Pacing, AComputersMoveAtTheDefaultSpeedWaits906Milliseconds) {
  const int speed = 49;
  const int grow = (MarkerGrowFrom(speed) + 1) * *MarkerStepWait(speed);
  const int pause = ComputerPauseSteps(speed) * ComputerPauseStepWait(speed);
  const int frames = kTakeOverSteps * TakeOverFrameWait(speed);
  EXPECT_EQ(grow + pause + frames, 906);
}

TEST(SpeedAfterKey, MovesAlongTheScale) {
  int speed = 79;
  for (int want : {84, 89, 94, 99, 100, 100}) EXPECT_EQ(speed = SpeedAfterKey(speed, SpeedKey::Faster), want);
  EXPECT_EQ(SpeedAfterKey(100, SpeedKey::Slower), 94);
  EXPECT_EQ(SpeedAfterKey(4, SpeedKey::Slower), 4);
}

// The game keeps its speed itself: the keys go through it, from the slowest end to the fastest.
TEST(SpeedAfterKey, TheGameTakesTheKeys) {
  Game game;
  EXPECT_EQ(game.state().speed, 49);
  for (int i = 0; i < 12; ++i) game.PressSpeedKey(SpeedKey::Slower);
  EXPECT_EQ(game.state().speed, 4);
  for (int i = 0; i < 18; ++i) game.PressSpeedKey(SpeedKey::Faster);
  EXPECT_EQ(game.state().speed, 94);
  game.PressSpeedKey(SpeedKey::Faster);
  EXPECT_EQ(game.state().speed, 99);
  game.PressSpeedKey(SpeedKey::Faster);
  EXPECT_EQ(game.state().speed, 100);
}

}  // namespace
}  // namespace ulmir
