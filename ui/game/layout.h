// Where the board and the panel column stand in the game window: pure functions of the screen
// height, the window's inner size and the board's size.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace ulmir {

struct RectD {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

struct BoardLayout {
  int CellW = 0;
  int CellH = 0;
  RectD Hra;  // the board surface with its frame
};

// Cells as large as the screen height allows (multiples of 5, at most 255), the board at the right.
BoardLayout LayoutBoard(int screenHeight, int innerWidth, int innerHeight, int boardW, int boardH,
                        double marginX = 0.2, double marginY = 0.2);

// Width of `text` in bold at `pointSize`, in pixels.
using MeasureText = std::function<double(const std::string& text, double pointSize)>;

struct NameEntry {
  RectD box;          // picPName(i), in picPlrs
  double nameLeft = 0;
  double fontSize = 0;
  RectD band;         // imgPlrC(i), in the box
  RectD bandEnd;      // imgPlrC2(i), in the box
};

struct PanelLayout {
  RectD players;  // picPlrs
  RectD title;    // imgNadpis
  RectD closeButton;
  RectD minimiseButton;
  RectD score;    // picScore
  std::array<NameEntry, 4> names;
  std::array<RectD, 4> columns;  // imgScore(i), in picScore
  double scoreFontSize = 0;
};

inline constexpr double kButtonSize = 54;

PanelLayout LayoutPanel(const BoardLayout& board, int innerHeight, int plrCount,
                        const std::array<std::string, 4>& names, const MeasureText& measure,
                        double marginX = 0.2, double marginY = 0.2);

}  // namespace ulmir
