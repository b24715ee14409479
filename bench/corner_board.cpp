/*
 * Builds a side by side board of empty cells with players 1 to 4 in the four corners, saves it in
 * the temporary folder and returns its path.
 */
#include "bench/corner_board.h"

#include <filesystem>
#include <vector>

#include "core/board_file.h"

namespace ulmir {

std::string WriteCornerBoard(const std::string& name, int side) {
  BoardData b{"bench", 4, side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side), 0)};
  b.At(0, 0) = 1;
  b.At(side - 1, 0) = 2;
  b.At(side - 1, side - 1) = 3;
  b.At(0, side - 1) = 4;
  return *SaveBoard((std::filesystem::temp_directory_path() / name).string(), b);
}

}  // namespace ulmir
