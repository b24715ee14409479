#include "ui/platform/on_screen.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ulmir {
namespace {

// Waits for the window's first expose; the work itself runs from a zero timer after it, so the
// window is painted and pushed to the screen first.
class OnScreen : public QObject {
 public:
  OnScreen(QWidget& window, std::function<void()> then, int fallback_ms) : QObject(&window), then_(std::move(then)) {
    window.winId();  // the native window is watched from before it is shown
    window.windowHandle()->installEventFilter(this);
    if (fallback_ms >= 0) QTimer::singleShot(fallback_ms, this, [this] { Run(); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* native = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && native != nullptr && native->isExposed()) {
      native->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { Run(); });
    }
    return false;
  }

 private:
  void Run() {
    if (!then_) return;
    auto then = std::move(then_);
    then_ = nullptr;
    deleteLater();
    then();
  }

  std::function<void()> then_;
};

}  // namespace

void WhenOnScreen(QWidget& window, std::function<void()> then, int fallback_ms) {
  new OnScreen(window, std::move(then), fallback_ms);
}

}  // namespace ulmir
