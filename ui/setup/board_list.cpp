#include "ui/setup/board_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/board_file.h"

namespace ulmir {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), Lower);
  return s;
}

// The pattern "*.ulm", with the extension in any letter case as on the file systems boards come
// from; "pattern.ulmE" and the like stay out.
bool IsBoardFile(const std::string& name) {
  return name.size() > 4 && LowerCase(name.substr(name.size() - 4)) == ".ulm";
}

}  // namespace

std::vector<BoardEntry> ListBoards(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_error;
    if (!it->is_regular_file(type_error)) continue;
    const std::string name = it->path().filename().string();
    if (IsBoardFile(name)) files.push_back(name);
  }
  // Letter case does not part names that belong together; equal names keep a fixed order.
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const std::string la = LowerCase(a);
    const std::string lb = LowerCase(b);
    return la != lb ? la < lb : a < b;
  });

  std::vector<BoardEntry> boards;
  for (const std::string& file : files) {
    const Result<BoardData> board = ReadBoard(folder + "/" + file, BoardReader::Game);
    if (board) {
      boards.push_back({file, board->title, board->player_count, true});
    } else {
      boards.push_back({file, file, 0, false});
    }
  }
  return boards;
}

std::string BoardLine(int count, const std::string& title) {
  const char* mark = "";
  if (count == 2) mark = "  / /  ";
  if (count == 3) mark = " / / / ";
  if (count == 4) mark = "/ / / /";
  return std::string("  ") + mark + "    " + title;
}

}  // namespace ulmir
