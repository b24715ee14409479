// What a network message asks of a game runs later, from the event loop, once the game's engine is
// idle. A message arrives inside the handler of the connection that read it, maybe inside a move's
// nested event pump; a move played there could pump events in which that very connection is closed
// and deleted under its own handler, and a move cannot start inside another.
#pragma once

#include <QObject>
#include <deque>
#include <functional>

#include "core/game.h"

namespace ulmir::net {

class GameIdleQueue : public QObject {
  Q_OBJECT

 public:
  // It may go while one of its actions runs (the game's move pumps events); it stops there.
  // Chains itself onto the game's on_idle, and restores what was there when it goes, so queues and
  // the game's other users must let go of the hook in the reverse order they took it.
  explicit GameIdleQueue(Game& game, QObject* parent = nullptr);
  ~GameIdleQueue() override;
  GameIdleQueue(const GameIdleQueue&) = delete;
  GameIdleQueue& operator=(const GameIdleQueue&) = delete;

  // Runs `action` after everything posted before it, from the event loop, with the engine idle.
  void Post(std::function<void()> action);
  bool empty() const { return actions_.empty(); }

 private:
  void Schedule();
  void Run();

  Game& game_;
  std::function<void()> previous_on_idle_;
  std::deque<std::function<void()>> actions_;
  bool scheduled_ = false;
  bool running_ = false;
};

}  // namespace ulmir::net
