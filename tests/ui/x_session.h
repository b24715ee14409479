// A private X server (Xvfb) on a free display with a real window manager (openbox) on it, for
// the tests of what a window manager does to the program's windows; and the desktop's view of a
// window, read through the X tools a user would use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ulmir::testing {

class XSession {
 public:
  // Starts the server and the window manager and points DISPLAY at them. Null when a program
  // is missing (`why` names it) or does not come up (`why` says so and `broken` is set).
  static std::unique_ptr<XSession> Start(int width, int height, std::string& why, bool& broken);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  const std::string& display() const { return display_; }

 private:
  XSession() = default;
  static std::unique_ptr<XSession> TryStart(int width, int height, std::string& why);
  int server_ = -1;
  int manager_ = -1;
  std::string display_;
};

// The session of the running test program, started by its main: null with the reason when there
// is none.
struct SessionStatus {
  std::unique_ptr<XSession> session;
  std::string why;
  bool broken = false;  // the programs are there but the session did not come up
};
SessionStatus& CurrentSession();

// Runs a program to its end and returns what it wrote, or nothing when it failed.
std::optional<std::string> RunTool(const std::vector<std::string>& argv);

// What the window system shows of a top-level window.
struct XWindowLook {
  bool viewable = false;     // mapped, and so is everything it sits in
  bool iconic = false;       // WM_STATE Iconic
  bool hidden = false;       // _NET_WM_STATE_HIDDEN
  bool full_screen = false;  // _NET_WM_STATE_FULLSCREEN
  bool active = false;       // the root's _NET_ACTIVE_WINDOW
  int width = 0;
  int height = 0;
  std::string Describe() const;
};

XWindowLook LookOf(unsigned long window);
std::string Hex(unsigned long window);

}  // namespace ulmir::testing
