/*
 * Shows a small frameless grey splash with a centred "Nahrávám" over a picture, and centres
 * widgets on their screen. ShowNow lets non-input events run until the window system exposes the
 * window, then paints at once. A caller that keeps loading without returning to the event loop
 * therefore still sees it.
 */
#include "ui/setup/loading_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "assets/pictures.h"
#include "ui/platform/fonts.h"
#include "ui/platform/text_label.h"

namespace ulmir {

void CentreOnScreen(QWidget& w) {
  // A widget not yet on a screen falls back to the primary one; with no screen at all, nothing
  // moves.
  const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
}

LoadingWindow::LoadingWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(Pic::Splash, 0, QSize(240, 241)) {
  setWindowTitle(QStringLiteral("Ulmir"));
  setFixedSize(189, 189);
  message_label = new TextLabel(this, QRect(47, 84, 95, 22), QStringLiteral("Nahrávám"));
  message_label->setFont(UiFont(14.25));
  message_label->setAlignment(Qt::AlignCenter);
  CentreOnScreen(*this);
}

void LoadingWindow::ShowNow() {
  show();
  raise();
  // A new window can be painted only once the window system has mapped it; wait briefly for that.
  QElapsedTimer waited;
  waited.start();
  // Waits at most 500 ms in 20 ms slices, holding back user input. repaint then paints even if the
  // wait ran out.
  while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 500) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
  repaint();
}

void LoadingWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(128, 128, 128));
  picture_.Draw(p, QPointF(-27, -23));
}

}  // namespace ulmir
