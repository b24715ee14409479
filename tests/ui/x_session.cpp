#include "tests/ui/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

namespace ulmir::testing {
namespace {

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Starts `argv` with its standard output into `out` (or thrown away) and its errors thrown away.
// The child dies with the test, also when the test crashes.
// Between fork and exec only calls that allocate nothing: the test has threads of its own.
int Spawn(const std::vector<std::string>& argv, int out) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(out >= 0 ? out : null, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  ::execvp(args[0], args.data());
  ::_exit(127);
}

void Stop(int pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

// Reads a line from `fd`, giving up after `ms`.
std::optional<std::string> ReadLine(int fd, int ms) {
  std::string line;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    char c = 0;
    if (::read(fd, &c, 1) != 1) return std::nullopt;
    if (c == '\n') return line;
    line += c;
  }
  return std::nullopt;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The number after `key` in `text`, or -1.
long NumberAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return -1;
  return std::strtol(text.c_str() + at + key.size(), nullptr, 0);
}

}  // namespace

std::unique_ptr<XSession> XSession::Start(int width, int height, std::string& why, bool& broken) {
  broken = false;
  for (const char* program : {"Xvfb", "openbox", "xprop", "xwininfo", "xdotool", "wmctrl"}) {
    if (!OnPath(program)) {
      why = std::string(program) + " is not installed (scripts/install-deps installs it)";
      return nullptr;
    }
  }
  broken = true;
  // A busy machine now and then loses a start (the window manager dies or never answers); a
  // fresh server and window manager are tried before the tests are given up.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    std::unique_ptr<XSession> session = TryStart(width, height, why);
    if (session) {
      broken = false;
      return session;
    }
    why += " (attempt " + std::to_string(attempt) + " of 3)";
  }
  return nullptr;
}

std::unique_ptr<XSession> XSession::TryStart(int width, int height, std::string& why) {
  std::unique_ptr<XSession> session(new XSession);
  // The server picks a free display itself and tells its number.
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    why = "no pipe for the X server";
    return nullptr;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  session->server_ = Spawn({"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"}, pipe[1]);
  ::close(pipe[1]);
  const std::optional<std::string> number = ReadLine(pipe[0], 10000);
  ::close(pipe[0]);
  if (!number || number->empty()) {
    why = "Xvfb did not start";
    return nullptr;
  }
  session->display_ = ":" + *number;
  ::setenv("DISPLAY", session->display_.c_str(), 1);
  // The private display has no session bus; without one named, D-Bus would launch one for it and
  // leave it running.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ulmir-test-bus", 1);

  session->manager_ = Spawn({"openbox", "--sm-disable"}, -1);
  for (int i = 0; i < 200; ++i) {
    const auto check = RunTool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
    if (check && Contains(*check, "window id")) return session;
    int status = 0;
    if (::waitpid(session->manager_, &status, WNOHANG) == session->manager_) {
      session->manager_ = -1;
      why = "openbox quit on the display " + session->display_ + " with status " + std::to_string(status);
      return nullptr;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  why = "openbox did not take the display " + session->display_;
  return nullptr;
}

XSession::~XSession() {
  Stop(manager_);
  Stop(server_);
}

SessionStatus& CurrentSession() {
  static SessionStatus status;
  return status;
}

std::optional<std::string> RunTool(const std::vector<std::string>& argv) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return std::nullopt;
  const int pid = Spawn(argv, pipe[1]);
  ::close(pipe[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

std::string Hex(unsigned long window) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", window);
  return text;
}

XWindowLook LookOf(unsigned long window) {
  XWindowLook look;
  const std::string id = Hex(window);
  const std::string props = RunTool({"xprop", "-id", id, "WM_STATE", "_NET_WM_STATE"}).value_or("");
  look.iconic = Contains(props, "window state: Iconic");
  look.hidden = Contains(props, "_NET_WM_STATE_HIDDEN");
  look.full_screen = Contains(props, "_NET_WM_STATE_FULLSCREEN");
  const std::string info = RunTool({"xwininfo", "-id", id}).value_or("");
  look.viewable = Contains(info, "Map State: IsViewable");
  look.width = static_cast<int>(NumberAfter(info, "Width: "));
  look.height = static_cast<int>(NumberAfter(info, "Height: "));
  const std::string root = RunTool({"xprop", "-root", "_NET_ACTIVE_WINDOW"}).value_or("");
  look.active = NumberAfter(root, "window id # ") == static_cast<long>(window);
  return look;
}

std::string XWindowLook::Describe() const {
  std::ostringstream s;
  s << (viewable ? "viewable" : "not viewable") << (iconic ? ", iconic" : "") << (hidden ? ", hidden" : "")
    << (full_screen ? ", full screen" : ", not full screen") << (active ? ", active" : ", not active") << ", " << width
    << " x " << height;
  return s.str();
}

}  // namespace ulmir::testing
