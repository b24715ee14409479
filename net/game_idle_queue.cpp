#include "net/game_idle_queue.h"

#include <QPointer>
#include <QTimer>

namespace ulmir::net {

GameIdleQueue::GameIdleQueue(Game& game, QObject* parent)
    : QObject(parent), game_(game), previous_on_idle_(game.on_idle) {
  game_.on_idle = [this] {
    if (previous_on_idle_) previous_on_idle_();
    if (!actions_.empty()) Schedule();
  };
}

GameIdleQueue::~GameIdleQueue() { game_.on_idle = previous_on_idle_; }

void GameIdleQueue::Post(std::function<void()> action) {
  actions_.push_back(std::move(action));
  Schedule();
}

void GameIdleQueue::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, &GameIdleQueue::Run);
}

void GameIdleQueue::Run() {
  scheduled_ = false;
  // An action that pumps events may come back here; the outer loop takes what was posted meanwhile.
  if (running_) return;
  running_ = true;
  // An action's move pumps events, in which the queue's owner may let it go.
  const QPointer<GameIdleQueue> alive(this);
  // A busy engine calls on_idle on its way out, which schedules the rest.
  while (!actions_.empty() && !game_.busy()) {
    const std::function<void()> action = std::move(actions_.front());
    actions_.pop_front();
    action();
    if (!alive) return;
  }
  running_ = false;
}

}  // namespace ulmir::net
