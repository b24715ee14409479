#include "ui/setup/start_up.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "ui/platform/win_rgn.h"
#include "ui/setup/frm_start.h"
#include "ui/setup/frm_work.h"
#include "ui/setup/shown_stamp.h"

namespace ulmir {
namespace {

// Waits for the window's first expose; the work itself runs from a zero timer after it, so the
// window is painted and pushed to the screen first.
class OnScreen : public QObject {
 public:
  OnScreen(QWidget& window, std::function<void()> then, int fallbackMs)
      : QObject(&window), then_(std::move(then)) {
    window.winId();  // the native window is watched from before it is shown
    window.windowHandle()->installEventFilter(this);
    QTimer::singleShot(fallbackMs, this, [this] { Run(); });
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

void WhenOnScreen(QWidget& window, std::function<void()> then, int fallbackMs) {
  new OnScreen(window, std::move(then), fallbackMs);
}

void RunProgram(FrmWork& splash, FrmStart& setup, const QString& programDir, const StartUpParts& parts) {
  // The splash stands in as the loading window of games and the editor later. At start-up the
  // little loading there is (the board list, the names) takes less than showing it would.
  SetWinRgn(splash);
  CentreOnScreen(splash);
  // The main page shows nothing of what the setup window loads (the board list and the names
  // live in the new-game panel): it loads once on screen, or at the first press that needs it.
  setup.LoadLater(programDir);
  WhenOnScreen(setup, [&setup, parts] {
    setup.EnsureLoaded();
    if (parts.desktopIcon) parts.desktopIcon();
    if (parts.gameFormLoad) parts.gameFormLoad();
    if (parts.musicStart) parts.musicStart();
  });
  // Watched after the work above (the last filter installed sees the expose first), so the stamp
  // tells when the painted window reached the screen, not when that work was done.
  StampWhenShown(setup);
  setup.show();
}

}  // namespace ulmir
