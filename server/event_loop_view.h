// A game view with no window whose waits let Qt's events through: a game played on a server (or
// in a test) serves its network connections while a computer thinks or a move's pause runs. It
// draws nothing.
#pragma once

#include "core/game.h"
#include "core/game_view.h"

namespace ulmir {

class EventLoopView : public NullView {
 public:
  // Attaches itself to `game` until it goes.
  explicit EventLoopView(Game& game);
  ~EventLoopView() override;
  EventLoopView(const EventLoopView&) = delete;
  EventLoopView& operator=(const EventLoopView&) = delete;

  void Wait(int milliseconds) override;
  void ProcessEvents() override;

 private:
  Game& game_;
};

}  // namespace ulmir
