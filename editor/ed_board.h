// The editor's board: a fixed 51 x 51 store of cell codes of which the top-left EdW x EdH belong
// to the board, so columns and rows taken away and added again get their old codes back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/board_file.h"

namespace ulmir {

inline constexpr int kEdStore = 51;
inline constexpr int kEdMinSide = 6;
inline constexpr int kEdMaxSide = 48;
inline constexpr double kEdArea = 360.0;  // the board area is kEdArea x kEdArea pixels
inline constexpr int kEdTiles = 6;        // cell codes 0..5

// Commands of the size submenu.
enum EdCommand : int {
  kEdNew = 0,
  kEdOpen = 1,
  kEdSave = 2,
  kEdSaveAs = 3,
  kEdClose = 4,
  kEdAddRow = 5,
  kEdAddColumn = 6,
  kEdRemoveRow = 7,
  kEdRemoveColumn = 8,
};

struct EdBoard {
  std::array<std::array<std::uint8_t, kEdStore>, kEdStore> EdGrid{};  // [x][y]
  int EdW = 10;
  int EdH = 10;

  std::uint8_t& At(int x, int y) { return EdGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
  std::uint8_t At(int x, int y) const { return EdGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
};

struct EdRect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};

struct EdCell {
  int x = 0;
  int y = 0;
  bool operator==(const EdCell&) const = default;
};

inline double EdCellW(const EdBoard& b) { return kEdArea / b.EdW; }
inline double EdCellH(const EdBoard& b) { return kEdArea / b.EdH; }

// Runs a size command (kEdAddRow .. kEdRemoveColumn); the sides stay within 6..48. Returns
// whether the size changed. Cells are neither moved nor cleared.
bool ResizeBoard(EdBoard& b, int command);

// Where the tile of cell (x, y) is drawn: one pixel less than the cell on the right and at the
// bottom, which leaves the grid lines.
EdRect TileRect(const EdBoard& b, int x, int y);

// The cell under a point of the board area; points beyond the grid give the nearest edge cell.
EdCell CellAt(const EdBoard& b, double px, double py);

// Takes over a board read from a file: the cells of the size shown until now are cleared first.
void LoadBoard(EdBoard& b, const BoardData& data);

// The board as it is saved, with `title` as its first line.
BoardData ToBoardData(const EdBoard& b, const std::string& title);

// An empty 10 x 10 board titled "Nová deska", for when the template cannot be read.
BoardData EmptyBoard();

}  // namespace ulmir
