// Runs the window tests of a screen scaled to 200 % inside one QApplication: Qt's offscreen
// platform with a screen of 2732 x 1536 device pixels, 1366 x 768 logical.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Set before the application starts, whatever the caller's environment says.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ULMIR_SCALE2_SCREEN);
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
