// The server's tests inside one QCoreApplication: the server, its players and the program started
// as a process all run on its event loop, on this computer's loopback.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
