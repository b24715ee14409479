// Board files: a title, the number of player slots, the size, and one line of cell digits per row.
// Windows-1250 text with CR LF on disk (LF alone is accepted too); UTF-8 in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace ulmir {

inline constexpr std::size_t kMaxBoardFileBytes = 64 * 1024;

struct BoardData {
  std::string title;
  int player_count = 0;             // 0..4; an empty line reads 0
  int width = 0;                    // 1..50
  int height = 0;                   // 1..50
  std::vector<std::uint8_t> cells;  // Height rows of Width codes 0..5, row 0 first

  std::uint8_t At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
  std::uint8_t& At(int x, int y) { return cells[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const BoardData&) const = default;
};

// The game reads each row as a whole line; the editor reads rows as comma-delimited fields.
enum class BoardReader { Game, Editor };

// Parses the bytes of a board file. A file that breaks the limits is refused as a whole with a
// message naming `file_name` and the fault.
Result<BoardData> ParseBoard(std::string_view bytes, std::string_view file_name, BoardReader reader);

// Reads and parses a board file; also refuses files that cannot be opened or exceed 64 KiB.
Result<BoardData> ReadBoard(const std::string& path, BoardReader reader = BoardReader::Game);

// The highest piece code on the board (1..4), 0 when it holds only empty cells and holes.
int BoardPlayerCount(const BoardData& board);

// The name a board is saved under: ".ulm" is appended unless the name already ends in it.
std::string BoardFileName(std::string_view name);

// The bytes of the file for `board`; fails when the title has a character Windows-1250 lacks.
Result<std::string> FormatBoard(const BoardData& board);

// Saves `board` under BoardFileName(name) and returns the path written. The old file is replaced
// only by a complete new one; on any failure it stays as it was.
Result<std::string> SaveBoard(const std::string& name, const BoardData& board);

}  // namespace ulmir
