// The editor's board: a fixed 51 x 51 store of cell codes of which the top-left width x height belong
// to the board, so columns and rows taken away and added again get their old codes back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/board_file.h"
#include "core/rect.h"

namespace ulmir {

inline constexpr int kEditorStore = 51;
inline constexpr int kEditorMinSide = 6;
inline constexpr int kEditorMaxSide = 48;
inline constexpr double kEditorArea = 360.0;  // the board area is kEditorArea x kEditorArea pixels
inline constexpr int kEditorTiles = 6;        // cell codes 0..5

// Commands of the size submenu.
enum EditorCommand : int {
  kEditorNew = 0,
  kEditorOpen = 1,
  kEditorSave = 2,
  kEditorSaveAs = 3,
  kEditorClose = 4,
  kEditorAddRow = 5,
  kEditorAddColumn = 6,
  kEditorRemoveRow = 7,
  kEditorRemoveColumn = 8,
};

struct EditorBoard {
  std::array<std::array<std::uint8_t, kEditorStore>, kEditorStore> cells{};  // [x][y]
  int width = 10;
  int height = 10;

  std::uint8_t& At(int x, int y) { return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
  std::uint8_t At(int x, int y) const { return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
};

struct EditorCell {
  int x = 0;
  int y = 0;
  bool operator==(const EditorCell&) const = default;
};

inline double EditorCellWidth(const EditorBoard& b) { return kEditorArea / b.width; }
inline double EditorCellHeight(const EditorBoard& b) { return kEditorArea / b.height; }

// Runs a size command (kEditorAddRow .. kEditorRemoveColumn); the sides stay within 6..48. Returns
// whether the size changed. Cells are neither moved nor cleared.
bool ResizeBoard(EditorBoard& b, int command);

// Where the tile of cell (x, y) is drawn: one pixel less than the cell on the right and at the
// bottom, which leaves the grid lines.
Rect TileRect(const EditorBoard& b, int x, int y);

// The cell under a point of the board area; points beyond the grid give the nearest edge cell.
EditorCell CellAt(const EditorBoard& b, double px, double py);

// Takes over a board read from a file: the cells of the size shown until now are cleared first.
void LoadBoard(EditorBoard& b, const BoardData& data);

// The board as it is saved, with `title` as its first line.
BoardData ToBoardData(const EditorBoard& b, const std::string& title);

// An empty 10 x 10 board titled "Nová deska", for when the template cannot be read.
BoardData EmptyBoard();

}  // namespace ulmir
