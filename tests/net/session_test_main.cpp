// Runs the session tests inside one QCoreApplication: the host, its clients and the raw peers all
// live on its event loop, on this computer's loopback.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
