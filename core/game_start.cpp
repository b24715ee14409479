// The game's entry points: starting a game from the setup, a press on the board, closing the game.
#include <algorithm>

#include "core/board_file.h"
#include "core/game.h"
#include "core/line_up.h"
#include "core/procedures.h"
#include "core/rules.h"

namespace ulmir {

std::string Game::Start(const SetupChoices& setup) {
  // The file is read and checked before anything changes, so a bad board leaves the last game as it was.
  const Result<BoardData> board = ReadBoard(setup.board_path, BoardReader::Game);
  if (!board) return board.error();
  // A board for fewer than two can hold no line-up the setup window lets through.
  if (board->player_count < 2) return kTooFewPlayers;

  GameState& s = *state_;
  GameView& v = *view_;
  const std::uint32_t generation = Begin(setup, board->title);
  BusyScope busy(*this);
  v.ShowLoading(true);
  BuildCellTables(s, setup.type);
  s.game_over = false;
  s.moves_made = 0;
  s.knocked_out_cells.Fill(0);
  v.ClearBoard();
  TakeSeats(setup);
  LayOut(board->width, board->height, board->player_count);
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) {
      std::uint8_t code = board->At(x, y);
      // Pieces of slots that do not play are taken off.
      if (code >= 1 && code <= 4 && s.players[code - 1].kind == kNobody) code = kEmpty;
      s.board(x, y) = code;
      PaintBoardCell(*this, x, y);
    }
  }
  // Empty slots of the board play as humans without pieces: the first turn change knocks them out.
  for (int i = 0; i < s.player_count; ++i) {
    if (s.players[i].kind == kNobody) s.players[i].kind = kHuman;
  }

  PlaceBlockedRing(s);
  PaintBoardFrame(*this);

  s.has_selection = false;
  v.ShowGameWindow();
  s.current_player = static_cast<std::uint8_t>(s.player_count - 1);
  FillWeight(s);
  v.CommandsChanged();
  PassTurn(*this);
  // A newer game started from inside this one's event pumps owns the loading window now.
  if (engine_.generation == generation) v.ShowLoading(false);
  return {};
}

std::uint32_t Game::Begin(const SetupChoices& setup, const std::string& title) {
  ++engine_.generation;
  history_.Clear();
  searched_from_ = NoSearchMemory();
  waiting_.clear();
  closed_ = false;
  paused_ = false;
  move_sent_ = false;
  const auto has = [&](int kind) {
    return std::find(setup.kinds.begin(), setup.kinds.end(), kind) != setup.kinds.end();
  };
  // A move taken back on one computer cannot be taken back on the others.
  history_on_ = has(kHuman) && !has(kRemoteHuman) && !follows_host_;
  setup_ = setup;
  title_ = title;
  return engine_.generation;
}

void Game::TakeSeats(const SetupChoices& setup) {
  GameState& s = *state_;
  for (int i = 0; i < kSeats; ++i) {
    view_->HideScoreLabel(i);
    s.players[i].kind = setup.kinds[i];
    s.took_part[i] = setup.kinds[i] != kNobody;
    s.out_after_move[i] = -1;
    const char* name = KindName(s.players[i].kind);
    s.players[i].name = name ? name : setup.names[i];
  }
  s.figures = setup.figures;
  for (int i = 0; i < kSeats; ++i) s.players[i].hue = kFigureHues[s.figures[i] % kFigures];
}

void Game::LayOut(int width, int height, int player_count) {
  GameState& s = *state_;
  s.player_count = player_count;
  s.board_width = static_cast<std::uint8_t>(width);
  s.board_height = static_cast<std::uint8_t>(height);
  const CellSize cell = view_->LayoutWindow();
  s.cell_width = static_cast<std::uint8_t>(cell.width);
  s.cell_height = static_cast<std::uint8_t>(cell.height);
}

void Game::PressBoard(double x, double y) {
  // A press while a move or turn change runs would start a second move inside the first.
  if (busy() || paused_ || move_sent_) return;
  const GameState& s = *state_;
  if (s.players[s.current_player].kind != kHuman) return;
  const std::optional<Cell> cell = HitCell(s, x, y);
  if (!cell) return;
  if (s.board(cell->x, cell->y) == s.players[s.current_player].code) {
    SelectPiece(*this, cell->x, cell->y);
  } else if (s.targets(cell->x, cell->y) != 0 && s.has_selection) {
    if (follows_host_) {
      // The host judges the move and sends it to everyone; the selection stays until it comes back.
      move_sent_ = true;
      if (send_move) send_move(s.selected_x, s.selected_y, cell->x, cell->y);
      return;
    }
    BusyScope busy(*this);
    MakeMove(*this, cell->x, cell->y);
    PassTurn(*this);
  } else {
    ClearSelection(*this);
  }
}

void Game::Close() {
  ClearSelection(*this);
  state_->game_over = true;
  closed_ = true;
  waiting_.clear();
  view_->CloseGameWindow();
}

}  // namespace ulmir
