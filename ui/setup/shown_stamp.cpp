#include "ui/setup/shown_stamp.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ulmir {
namespace {

class ShownStamp : public QObject {
 public:
  explicit ShownStamp(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The expose is handled by painting the window and pushing it to the screen; the stamp is
    // taken just after that.
    if (event->type() == QEvent::Expose && watched == window_.windowHandle() && window_.windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(this, [this] { Print(); }, Qt::QueuedConnection);
    }
    return false;
  }

  bool Watch() {
    if (window_.windowHandle() == nullptr) return false;
    window_.windowHandle()->installEventFilter(this);
    return true;
  }

 private:
  void Print() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    std::printf("shown %lld %llu\n", static_cast<long long>(ns), static_cast<unsigned long long>(window_.winId()));
    std::fflush(stdout);
  }

  QWidget& window_;
};

}  // namespace

void StampWhenShown(QWidget& window) {
  if (std::getenv("ULMIR_SHOWN_STAMP") == nullptr) return;
  window.winId();  // the native window must exist to be watched
  auto* stamp = new ShownStamp(window);
  if (!stamp->Watch()) delete stamp;
}

}  // namespace ulmir
