// The windows on a real X server with Qt scaled to 200 %: the shaped windows are cut along their
// outline in device pixels, the screen shows their pictures at device pixels, and the game's
// cursor points with its tip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <vector>

#include "assets/panel_art.h"
#include "assets/pictures.h"
#include "core/game_state.h"
#include "tests/ui/sharp_checks.h"
#include "ui/game/game_window.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/window_outline.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

// After every Qt header: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

namespace ulmir {
namespace {

using testing::Mismatch;
using testing::OnBlack;
using testing::Times;

Display* Dpy() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(); }

// Handles events for `ms` milliseconds, so the server and the windows catch up.
void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  XSync(Dpy(), False);
}

void ShowAndWait(QWidget& w) {
  w.show();
  QElapsedTimer t;
  t.start();
  while (!(w.windowHandle() && w.windowHandle()->isExposed()) && t.elapsed() < 3000) Settle(10);
  Settle(200);
}

// What the server keeps of the window: its bounding shape, in device pixels.
QRegion Shape(const QWidget& w) {
  int count = 0;
  int ordering = 0;
  XRectangle* rects = XShapeGetRectangles(Dpy(), static_cast<Window>(w.winId()), ShapeBounding, &count, &ordering);
  QRegion shape;
  for (int i = 0; i < count; ++i) shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
  if (rects) XFree(rects);
  return shape;
}

// The window's pixels on the screen, device pixels of `area`.
QImage OnScreen(const QWidget& w, const QRect& area) {
  XImage* x = XGetImage(Dpy(), static_cast<Window>(w.winId()), area.x(), area.y(), static_cast<unsigned>(area.width()),
                        static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
  if (!x) return {};
  QImage img(area.size(), QImage::Format_RGB32);
  for (int j = 0; j < area.height(); ++j) {
    for (int i = 0; i < area.width(); ++i) img.setPixel(i, j, static_cast<QRgb>(XGetPixel(x, i, j)) | 0xFF000000u);
  }
  XDestroyImage(x);
  return img;
}

TEST(X11Scale2, ShapedWindowsAreCutAtDevicePixels) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
  SetupWindow setup;
  SetOctagonOutline(setup);
  ShowAndWait(setup);
  EXPECT_EQ(Shape(setup), OctagonOutlineRegion(550, 2));
  // A strip of the bevel and the plate at the left is the picture drawn for 1100 x 1100 pixels.
  const QRect strip(4, 400, 120, 300);
  const QImage expected = OnBlack(Picture(Pic::SetupBackground, 0, {1100, 1100})).copy(strip);
  // A busy machine may put the first paint on the screen late: look again for a while.
  double mismatch = Mismatch(OnScreen(setup, strip), expected);
  QElapsedTimer waited;
  waited.start();
  while (mismatch >= 0.01 && waited.elapsed() < 5000) {
    Settle(50);
    mismatch = Mismatch(OnScreen(setup, strip), expected);
  }
  EXPECT_LT(mismatch, 0.01);
  setup.hide();

  LoadingWindow loading;
  SetOctagonOutline(loading);
  ShowAndWait(loading);
  EXPECT_EQ(Shape(loading), OctagonOutlineRegion(189, 2));
  // Shown again, it keeps the fine outline.
  loading.hide();
  ShowAndWait(loading);
  EXPECT_EQ(Shape(loading), OctagonOutlineRegion(189, 2));
}

TEST(X11Scale2, GameCursorPointsWithItsTip) {
  Game game;
  GameWindow w(game);
  w.Load();
  SetupChoices s;
  s.board_path = std::string(ULMIR_DATA_DIR) + "/Boards/mala.ulm";
  s.kinds = {kHuman, kHuman, 0, 0};
  s.names = {"Eva", "Adam", "", ""};
  s.figures = {0, 1, 2, 3};
  ASSERT_EQ(game.Start(s), "");
  Settle(300);
  // Move the pointer onto the board, where the player's arrow is the cursor.
  const QPoint inside = w.board()->mapToGlobal(w.board()->rect().center()) * 2;
  XWarpPointer(Dpy(), None, DefaultRootWindow(Dpy()), 0, 0, 0, 0, inside.x(), inside.y());
  Settle(300);
  XFixesCursorImage* cursor = XFixesGetCursorImage(Dpy());
  ASSERT_NE(cursor, nullptr);
  // 32 x 32 logical pixels; the tip of the arrow at (1, 1) logical is (2, 2) on the screen.
  EXPECT_EQ(cursor->width, 64);
  EXPECT_EQ(cursor->height, 64);
  EXPECT_EQ(QPoint(cursor->xhot, cursor->yhot), art::CursorHotSpotFor(0, QSize(64, 64)));
  XFree(cursor);
  game.Close();
}

}  // namespace
}  // namespace ulmir
