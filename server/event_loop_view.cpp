#include "server/event_loop_view.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace ulmir {

EventLoopView::EventLoopView(Game& game) : game_(game) { game_.Attach(*this); }

EventLoopView::~EventLoopView() { game_.Detach(); }

void EventLoopView::Wait(int milliseconds) {
  // The fastest speed waits 0 ms, and still lets the network through once.
  if (milliseconds <= 0) {
    ProcessEvents();
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void EventLoopView::ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace ulmir
