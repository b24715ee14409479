// Runs the window manager tests inside one QApplication on the xcb platform, on a private X
// server with openbox started for this run; without the X programs the tests skip.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ui/x_session.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  using ulmir::testing::CurrentSession;
  // Listing the tests needs no display.
  if (!GTEST_FLAG_GET(list_tests)) {
    auto& status = CurrentSession();
    status.session = ulmir::testing::XSession::Start(1280, 1024, status.why, status.broken);
  }
  // The test command runs everything on the offscreen platform; these tests need the real one.
  qputenv("QT_QPA_PLATFORM", CurrentSession().session ? "xcb" : "offscreen");
  int result = 0;
  {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    result = RUN_ALL_TESTS();
  }
  // The server goes after the last connection to it.
  CurrentSession().session.reset();
  return result;
}
