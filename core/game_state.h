// The state of the one game being played: grids, cell tables, seats and the game window's settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/grid.h"
#include "core/pacing.h"

namespace ulmir {

struct BoardData;

// Cell codes.
inline constexpr std::uint8_t kEmpty = 0;
inline constexpr std::uint8_t kBlocked = 5;

// Player kinds.
enum PlayerKind : std::int32_t {
  kNobody = 0,
  kHuman = 1,
  kBeginner = 2,      // "PC Začátečník"
  kAdvanced = 3,      // "PC Pokročilý"
  kProfessional = 4,  // "PC Profesionál"
  kGenius = 5,        // "PC Génius"
  kMaster = 6,        // "PC Mistr"
  // "Hráč po síti": a human at another computer. The engine waits for its moves as for a human's,
  // but they come over the network, not from this board.
  kRemoteHuman = 7,
};

// The name a seat of `kind` plays under whatever the setup called it: the computer levels' own
// and "(nikdo)" for an empty seat; null for a human's seat, which keeps the name chosen.
const char* KindName(int kind);

enum class GameType { Ulmir, Dessavar };

inline constexpr int kMaxBoardSide = 50;
// The frame around the board on its surface, in cells, on each side.
inline constexpr double kBoardMargin = 0.2;
inline constexpr int kSeats = 4;
inline constexpr int kFigures = 6;

// Hues of the six figures: 0 blue rhombus, 1 orange ball, 2 green leaves, 3 yellow cross,
// 4 violet square, 5 cyan cloud. Every player colour comes from one of them.
inline constexpr std::array<std::int32_t, kFigures> kFigureHues{150, 330, 260, 300, 70, 180};

// Both indices -5..55: the playing area, the blocked ring two cells wide, and spare room.
using CellGrid = Grid<std::uint8_t, -5, 55>;
// Both indices -2..50: every cell a rule can reach.
using ShapeGrid = Grid<std::uint8_t, -2, kMaxBoardSide>;
// For a cell, the 5 x 5 table over the offsets -2..2; entry k = (dy + 2) * 5 + (dx + 2).
using ReachTable = std::array<std::int32_t, 25>;
using ReachGrid = Grid<ReachTable, -2, kMaxBoardSide>;

constexpr int ReachIndex(int dx, int dy) { return (dy + 2) * 5 + (dx + 2); }

struct Player {
  std::int32_t hue = 0;
  std::string name;
  std::uint8_t code = 0;
  std::int16_t score = 0;
  std::int32_t kind = kNobody;
};

struct GameState {
  // The board's cells, the targets of the selected piece, and the cells knocked-out players left.
  CellGrid board;
  CellGrid targets;
  CellGrid knocked_out_cells;

  // Cell tables, rebuilt by BuildCellTables at every game start.
  ShapeGrid cell_shape;
  ReachGrid reach;

  std::array<Player, kSeats> players;

  // Turn, board size, cell size in pixels (from the window's layout), selection, speed.
  std::uint8_t current_player = 0;
  int player_count = 0;
  std::uint8_t board_width = 0;
  std::uint8_t board_height = 0;
  std::uint8_t cell_width = 0;
  std::uint8_t cell_height = 0;
  double margin_x = kBoardMargin;
  double margin_y = kBoardMargin;
  bool has_selection = false;
  std::uint8_t selected_x = 0;
  std::uint8_t selected_y = 0;
  bool game_over = false;
  std::array<std::array<double, kSeats>, kSeats> weights{};
  int speed = kStartingSpeed;

  // Figure 0..5 of each seat, as chosen in the setup window.
  std::array<std::uint8_t, kSeats> figures{0, 1, 2, 3};

  // The game's course: moves made so far, which seats the setup filled, and after which move a
  // seat was knocked out (-1 while it plays, and for the seats still playing when the game ended).
  int moves_made = 0;
  std::array<bool, kSeats> took_part{};
  std::array<int, kSeats> out_after_move{-1, -1, -1, -1};

  // Reach value of the cell (x + dx, y + dy) seen from (x, y).
  std::int32_t ReachOf(int x, int y, int dx, int dy) const { return reach(x, y)[ReachIndex(dx, dy)]; }
};

// What the setup window hands to the game start.
struct SetupChoices {
  std::array<std::uint8_t, kSeats> figures{0, 1, 2, 3};
  std::array<std::int32_t, kSeats> kinds{};
  std::array<std::string, kSeats> names;
  std::string board_path;
  GameType type = GameType::Ulmir;
};

// A new game's settings before its first start: the seats' codes, the starting speed, the margins.
void InitialiseState(GameState& s);

// Builds cell_shape and reach for every cell of -2..50.
void BuildCellTables(GameState& s, GameType type);

// Takes the board's size and slot count, and its cells into the playing area of `board`.
void PlaceBoard(GameState& s, const BoardData& board);

// The blocked ring two cells wide around the playing area.
void PlaceBlockedRing(GameState& s);

}  // namespace ulmir
