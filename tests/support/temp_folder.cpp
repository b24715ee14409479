/*
 * Gives each test a fresh folder under the system temporary folder and removes it afterwards;
 * before removal, OpenUp walks the tree adding owner permissions so folders a test locked can be
 * emptied.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <system_error>

namespace ulmir::testing {
namespace {

namespace fs = std::filesystem;

// A folder a test made unreadable or unwritable could not be emptied; open it up again first.
void OpenUp(const fs::path& dir) {
  std::error_code ec;
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_error;
    if (it->is_directory(type_error) && !it->is_symlink(type_error)) OpenUp(it->path());
  }
}

}  // namespace

TempFolder::TempFolder(const std::string& prefix) {
  static int made = 0;
  // The process id and a per-process counter keep names apart: prefix "x", pid 42 and third folder
  // give "x-42-3", plus the test name while a test runs.
  std::string name = prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(++made);
  if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name += std::string("-") + test->name();
  }
  path_ = fs::temp_directory_path() / name;
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  OpenUp(path_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace ulmir::testing
