// A music device that only records what it is asked to do; the test moves its position by hand.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "music/music_device.h"

namespace ulmir {

struct FakeDeviceState {
  std::vector<std::string> calls;  // "Open <path>", "Play", "Stop", "Close"
  std::set<std::string> broken;    // paths that cannot be opened
  std::string open;                // the open path, empty when closed
  bool playing = false;
  long length = 1000;  // of every track that opens
  long position = 0;

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  std::vector<std::string> Opened() const {
    std::vector<std::string> paths;
    for (const auto& c : calls) {
      if (c.rfind("Open ", 0) == 0) paths.push_back(c.substr(5));
    }
    return paths;
  }
};

class FakeDevice : public MusicDevice {
 public:
  explicit FakeDevice(FakeDeviceState& state) : s_(state) {}

  bool Open(const std::string& path) override {
    s_.calls.push_back("Open " + path);
    s_.open = s_.broken.count(path) != 0 ? std::string() : path;
    return !s_.open.empty();
  }
  void Play() override {
    s_.calls.push_back("Play");
    s_.playing = !s_.open.empty();
    s_.position = 0;
  }
  void Stop() override {
    s_.calls.push_back("Stop");
    s_.playing = false;
  }
  void Close() override {
    s_.calls.push_back("Close");
    s_.open.clear();
    s_.playing = false;
  }
  long Length() const override { return s_.open.empty() ? 0 : s_.length; }
  long Position() const override { return s_.open.empty() ? 0 : s_.position; }

 private:
  FakeDeviceState& s_;
};

}  // namespace ulmir
