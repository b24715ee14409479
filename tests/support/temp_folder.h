// A throw-away folder for a test: fresh and empty at the start, gone with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>

namespace ulmir::testing {

class TempFolder {
 public:
  // A folder in the system's temporary folder named after `prefix`, the process and the running
  // test, so tests run side by side never share one.
  explicit TempFolder(const std::string& prefix);
  // Removes the folder, giving back first any permission a test took away inside it.
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ulmir::testing
