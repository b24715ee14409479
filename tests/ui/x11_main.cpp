// Runs the window tests that need a real X server, on a private one with a window manager, with
// a screen scaled to 200 % for Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "tests/ui/x_session.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  auto& status = ulmir::testing::CurrentSession();
  status.session = ulmir::testing::XSession::Start(2560, 1600, status.why, status.broken);
  if (!status.session) {
    std::fprintf(stderr, "x11 tests: %s\n", status.why.c_str());
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("QT_SCALE_FACTOR", "2", 1);
  int result = 1;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  // The server goes after the last connection to it.
  status.session.reset();
  return result;
}
