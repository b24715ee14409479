// The setup window's board list over a folder holding one board file of any bytes: the file is
// listed once, with the game reader's title and count when that reader takes it, and otherwise
// under its file name without a count.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/board_file.h"
#include "fuzz/fuzz_check.h"
#include "ui/setup/board_list.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own, in memory where the machine offers it: the file is rewritten for every input.
const fs::path& Folder() {
  static const fs::path* folder = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    auto* dir = new fs::path(base / ("ulmir-board-list-fuzz-" + std::to_string(getpid())));
    fs::create_directories(*dir);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(Folder(), ignored);
    });
    return dir;
  }();
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = Folder() / "deska.ulm";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(size));

  const std::vector<ulmir::BoardEntry> list = ulmir::ListBoards(Folder().string());
  FUZZ_CHECK(list.size() == 1);
  const ulmir::BoardEntry& entry = list[0];
  FUZZ_CHECK(entry.path == "deska.ulm");
  const auto board = ulmir::ParseBoard(bytes, file.string(), ulmir::BoardReader::Game);
  FUZZ_CHECK(entry.readable == board.ok());
  if (board) {
    FUZZ_CHECK(entry.title == board->title);
    FUZZ_CHECK(entry.player_count == board->player_count);
  } else {
    FUZZ_CHECK(entry.title == entry.path);
    FUZZ_CHECK(entry.player_count == 0);
  }
  const std::string line = ulmir::BoardLine(entry.player_count, entry.title);
  FUZZ_CHECK(line.size() >= entry.title.size() + 6);
  return 0;
}
