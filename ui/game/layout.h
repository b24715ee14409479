// Where the board and the panel column stand in the game window: pure functions of the screen
// height, the window's inner size, the board's size and the players' names.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/rect.h"

namespace ulmir {

struct BoardLayout {
  int cell_width = 0;
  int cell_height = 0;
  Rect board;  // the board surface with its frame
};

// Cells as large as the screen height allows (multiples of 5, at most 255, and at most
// `max_cell_height` high), the board at the right.
BoardLayout LayoutBoard(int screen_height, int inner_width, int inner_height, int board_width, int board_height,
                        double margin_x = kBoardMargin, double margin_y = kBoardMargin, int max_cell_height = 255);

// The panel's bold type: the width of a text and the height of a line at a point size, in pixels.
struct MeasureText {
  std::function<double(const std::string& text, double pointSize)> width;
  std::function<double(double pointSize)> line_height;
};

struct NameEntry {
  Rect box;  // the name box, in the player list
  double name_left = 0;
  double font_size = 0;
  std::string text;  // the name as shown: whole, or shortened with "…" when no width could hold it
  Rect band;         // the coloured band behind the name, in the box
  Rect band_end;     // the band's rounded end, in the box
};

struct PanelLayout {
  Rect players;  // the player list
  Rect title;
  Rect close_button;
  Rect minimise_button;
  // The small buttons: in the row of close and minimise where the column is wide enough, else in a
  // row of their own under them.
  Rect undo_button;
  Rect redo_button;
  Rect hint_button;
  Rect status;            // a line for "Pauza" or a move's gain, between the list and the score box
  Rect score;             // the score box
  double cell_width = 0;  // the figure cell of the name boxes
  double cell_height = 0;
  std::array<NameEntry, 4> names;
  std::array<Rect, 4> columns;  // the score bars, in the score box
  double score_font_size = 0;
  double status_font_size = 0;  // "Pauza" fits the status line at it
};

inline constexpr double kButtonSize = 54;
inline constexpr double kSmallButtonSize = 36;
// The smallest text a player can read across the table from the screen.
inline constexpr double kMinReadablePoint = 9;

// The panel beside `board`, its name boxes' figure cells as large as the board's cells.
PanelLayout LayoutPanel(const BoardLayout& board, int inner_height, int player_count,
                        const std::array<std::string, 4>& names, const MeasureText& measure,
                        double margin_x = kBoardMargin, double margin_y = kBoardMargin);

// The lowest edge of the panel's buttons, whichever row holds them.
double ButtonsBottom(const PanelLayout& panel);

struct WindowLayout {
  BoardLayout board;
  PanelLayout panel;
  bool fitted = false;  // the panel took room from the board or shrank its figure cells
};

// Whether every name is whole and readable, the list clears the buttons, the score box keeps a
// tenth of the window's height with readable numbers and the status line holds "Pauza" readably.
bool PanelIsReadable(const PanelLayout& panel, const BoardLayout& board, int inner_height, int player_count,
                     const std::array<std::string, 4>& names, const MeasureText& measure);

// The board as large as the screen allows with the panel beside it. Where that panel would fail
// its players (names cut or tiny, a list off the screen, no room for the scores), the panel takes
// the width it needs from the board and its figure cells shrink until everything fits.
WindowLayout LayoutGameWindow(int screen_height, int inner_width, int inner_height, int board_width, int board_height,
                              int player_count, const std::array<std::string, 4>& names, const MeasureText& measure);

}  // namespace ulmir
