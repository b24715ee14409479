// The lines of the setup window's board list: every "*.ulm" file of the board folder, in
// file-name order, with a mark for its player count and its title.
#pragma once

#include <string>
#include <vector>

namespace ulmir {

struct BoardEntry {
  std::string path;      // the file name alone
  std::string title;     // the board's title; the file name when the board cannot be read
  int player_count = 0;  // its player count; 0 when it cannot be read
  bool readable = true;
};

// Reads the title and player count of every board in `folder`. A missing folder gives no boards.
std::vector<BoardEntry> ListBoards(const std::string& folder);

// Two spaces, the mark of the player count ("  / /  ", " / / / ", "/ / / /" for 2, 3 and 4,
// nothing for any other count), four spaces and the title.
std::string BoardLine(int count, const std::string& title);

}  // namespace ulmir
