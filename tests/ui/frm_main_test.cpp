/*
 * Checks that a new main window is titled Ulmir and has a black window background.
 */
#include "ui/game/frm_main.h"

#include <gtest/gtest.h>

namespace ulmir {
namespace {

TEST(FrmMain, IsABlackWindowCalledUlmir) {
  FrmMain w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Ulmir"));
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::black));
}

}  // namespace
}  // namespace ulmir
