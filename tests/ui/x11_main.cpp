// Runs the window tests that need a real X server: starts an Xvfb of its own on a free display,
// with a screen scaled to 200 % for Qt, and stops it afterwards.
#include <QApplication>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Starts Xvfb and returns its process and display number (-1 when it did not start).
std::pair<pid_t, int> StartXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return {-1, -1};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::freopen("/dev/null", "w", stderr);
    const std::string fd = std::to_string(fds[1]);
    // The server picks a free display and writes its number to the pipe.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2560x1600x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (pid < 0 || number.empty()) return {pid, -1};
  return {pid, std::atoi(number.c_str())};
}

}  // namespace

// Under LeakSanitizer: Qt's X11 platform asks the D-Bus library for a session bus, which keeps a
// buffer for the whole process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const auto [pid, display] = StartXvfb();
  if (display < 0) {
    std::fprintf(stderr, "x11 tests: Xvfb did not start\n");
    if (pid > 0) kill(pid, SIGTERM);
    return 1;
  }
  setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("QT_SCALE_FACTOR", "2", 1);
  int result = 1;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return result;
}
