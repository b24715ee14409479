/*
 * Implements the operations on EditorBoard. Only width and height change, inside a fixed 51 x 51
 * store, so resizing keeps every code. LoadBoard clears the cells of the old size before taking
 * over a file's board. ToBoardData copies the visible part into a BoardData of exactly width x
 * height cells. TileRect and CellAt map between cells and pixels of the 360 x 360 area in opposite
 * directions.
 */
#include "editor/editor_board.h"

#include <algorithm>
#include <cmath>

namespace ulmir {

// Adding stops at kEditorMaxSide and removing at kEditorMinSide. A refused step or an unknown
// command returns false, and RunMenuCommand then skips Redraw.
bool ResizeBoard(EditorBoard& b, int command) {
  switch (command) {
    case kEditorAddRow:
      if (b.height >= kEditorMaxSide) return false;
      ++b.height;
      return true;
    case kEditorAddColumn:
      if (b.width >= kEditorMaxSide) return false;
      ++b.width;
      return true;
    case kEditorRemoveRow:
      if (b.height <= kEditorMinSide) return false;
      --b.height;
      return true;
    case kEditorRemoveColumn:
      if (b.width <= kEditorMinSide) return false;
      --b.width;
      return true;
    default:
      return false;
  }
}

Rect TileRect(const EditorBoard& b, int x, int y) {
  const double w = EditorCellWidth(b);
  const double h = EditorCellHeight(b);
  // Example: on a 12 x 8 board a cell is 30 x 45 pixels, so cell (1, 2) starts at (30, 90) and is
  // 29 x 44. PaintCell rounds these edges to whole pixels.
  return {x * w, y * h, w - 1, h - 1};
}

EditorCell CellAt(const EditorBoard& b, double px, double py) {
  // Clamp in floating point first: a point far outside must not overflow the conversion.
  const double cx = std::clamp(std::floor(px / EditorCellWidth(b)), 0.0, static_cast<double>(b.width - 1));
  const double cy = std::clamp(std::floor(py / EditorCellHeight(b)), 0.0, static_cast<double>(b.height - 1));
  // Example: with width 12 a cell is 30 pixels wide, so px 95 floors to column 3, and px 1000
  // clamps to 11.
  return {static_cast<int>(cx), static_cast<int>(cy)};
}

void LoadBoard(EditorBoard& b, const BoardData& data) {
  // Clearing the old size first means codes of the previous board do not come back when rows or
  // columns are added later.
  for (int x = 0; x < b.width; ++x) {
    for (int y = 0; y < b.height; ++y) b.At(x, y) = 0;
  }
  // Clamped to 1..kEditorStore so At stays inside the store, even for a side outside the editor's
  // 6..48.
  b.width = std::clamp(data.width, 1, kEditorStore);
  b.height = std::clamp(data.height, 1, kEditorStore);
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) b.At(x, y) = data.At(x, y);
  }
}

BoardData ToBoardData(const EditorBoard& b, const std::string& title) {
  BoardData d;
  d.title = title;
  d.width = b.width;
  d.height = b.height;
  // Sized width x height before filling. player_count is then counted from these copied cells.
  d.cells.assign(static_cast<std::size_t>(b.width * b.height), 0);
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) d.At(x, y) = b.At(x, y);
  }
  d.player_count = BoardPlayerCount(d);
  return d;
}

BoardData EmptyBoard() {
  BoardData d;
  // Used by NewBoard when the template cannot be read.
  d.title = "Nová deska";
  d.width = 10;
  d.height = 10;
  d.cells.assign(100, 0);
  return d;
}

}  // namespace ulmir
