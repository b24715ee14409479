/*
 * Builds heap GameState objects for tests: FreshState initialises one, and StateOnBoard and
 * MakeState start from it, build the cell tables for the type, fill the board and place the
 * blocked ring; MakeState also sets kinds, player count and 50-pixel cells.
 */
#include "tests/support/game_setup.h"

namespace ulmir::testing {

std::unique_ptr<GameState> FreshState() {
  auto s = std::make_unique<GameState>();
  InitialiseState(*s);
  return s;
}

std::unique_ptr<GameState> StateOnBoard(GameType type, const BoardData& board) {
  auto s = FreshState();
  BuildCellTables(*s, type);
  PlaceBoard(*s, board);
  PlaceBlockedRing(*s);
  return s;
}

std::unique_ptr<GameState> MakeState(GameType type, const std::vector<std::string>& rows, std::array<int, kSeats> kinds,
                                     int player_count) {
  auto s = FreshState();
  BuildCellTables(*s, type);
  s->board_height = static_cast<std::uint8_t>(rows.size());
  // The width comes from the first row, so `rows` must not be empty; each digit becomes its cell
  // value, '3' giving 3.
  s->board_width = static_cast<std::uint8_t>(rows[0].size());
  for (int y = 0; y < s->board_height; ++y) {
    for (int x = 0; x < s->board_width; ++x) s->board(x, y) = static_cast<std::uint8_t>(rows[y][x] - '0');
  }
  PlaceBlockedRing(*s);
  s->player_count = player_count;
  for (int i = 0; i < kSeats; ++i) s->players[i].kind = kinds[i];
  s->cell_width = s->cell_height = 50;
  return s;
}

}  // namespace ulmir::testing
