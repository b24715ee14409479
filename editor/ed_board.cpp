/*
 * Works on the editor's EdBoard: size commands, tile rectangles, finding the cell under a point,
 * and copying to and from BoardData. The 51 x 51 store never changes size; only EdW and EdH move.
 * So ResizeBoard leaves the cells alone, and LoadBoard has to clear what the old size covered
 * before it copies the new board in.
 */
#include "editor/ed_board.h"

#include <algorithm>
#include <cmath>

namespace ulmir {

// Each command moves one side by one, within kEdMinSide..kEdMaxSide. A refused step or an unknown
// command returns false, and the caller then skips the redraw.
bool ResizeBoard(EdBoard& b, int command) {
  switch (command) {
    case kEdAddRow:
      if (b.EdH >= kEdMaxSide) return false;
      ++b.EdH;
      return true;
    case kEdAddColumn:
      if (b.EdW >= kEdMaxSide) return false;
      ++b.EdW;
      return true;
    case kEdRemoveRow:
      if (b.EdH <= kEdMinSide) return false;
      --b.EdH;
      return true;
    case kEdRemoveColumn:
      if (b.EdW <= kEdMinSide) return false;
      --b.EdW;
      return true;
    default:
      return false;
  }
}

EdRect TileRect(const EdBoard& b, int x, int y) {
  const double w = EdCellW(b);
  const double h = EdCellH(b);
  // Example: on a 10 x 10 board a cell is 36 pixels, so cell (2, 3) starts at x 72, y 108 and is
  // 35 x 35.
  return {x * w, y * h, w - 1, h - 1};
}

EdCell CellAt(const EdBoard& b, double px, double py) {
  // Clamp in floating point first: a point far outside must not overflow the conversion.
  const double cx = std::clamp(std::floor(px / EdCellW(b)), 0.0, static_cast<double>(b.EdW - 1));
  const double cy = std::clamp(std::floor(py / EdCellH(b)), 0.0, static_cast<double>(b.EdH - 1));
  // Example: with EdW 10, px 400 floors to column 11 and is clamped to 9; px -5 floors to -1 and
  // is clamped to 0.
  return {static_cast<int>(cx), static_cast<int>(cy)};
}

void LoadBoard(EdBoard& b, const BoardData& data) {
  // Clears the cells of the old size so their codes do not come back when the new board is later
  // enlarged.
  for (int x = 0; x < b.EdW; ++x) {
    for (int y = 0; y < b.EdH; ++y) b.At(x, y) = 0;
  }
  // The sides are clamped to 1..kEdStore, so At never leaves the store.
  b.EdW = std::clamp(data.Width, 1, kEdStore);
  b.EdH = std::clamp(data.Height, 1, kEdStore);
  for (int y = 0; y < b.EdH; ++y) {
    for (int x = 0; x < b.EdW; ++x) b.At(x, y) = data.At(x, y);
  }
}

BoardData ToBoardData(const EdBoard& b, const std::string& title) {
  BoardData d;
  d.Title = title;
  d.Width = b.EdW;
  d.Height = b.EdH;
  // The cell list is sized before At fills it. PlrCount is then counted from the copied cells.
  d.Cells.assign(static_cast<std::size_t>(b.EdW * b.EdH), 0);
  for (int y = 0; y < b.EdH; ++y) {
    for (int x = 0; x < b.EdW; ++x) d.At(x, y) = b.At(x, y);
  }
  d.PlrCount = BoardPlayerCount(d);
  return d;
}

BoardData EmptyBoard() {
  BoardData d;
  d.Title = "Nová deska";
  d.Width = 10;
  d.Height = 10;
  d.Cells.assign(100, 0);
  return d;
}

}  // namespace ulmir
