// Saving the game as it stands, and going on with a saved game where it was left.
#include "core/computer.h"
#include "core/game.h"
#include "core/procedures.h"

namespace ulmir {

SavedGame Game::Save() const {
  const GameState& s = *state_;
  SavedGame g;
  g.setup = setup_;
  g.title = title_;
  g.width = s.board_width;
  g.height = s.board_height;
  g.player_count = s.player_count;
  g.speed = s.speed;
  g.now = Here();
  // The position the history stands at shares the generator with the game when nothing drew since.
  if (history_.at_recorded() && *history_.positions()[history_.current()].random == random_) {
    g.now.random = history_.positions()[history_.current()].random;
  }
  g.history = history_.positions();
  g.history_current = history_.current();
  g.history_at_recorded = history_.at_recorded();
  return g;
}

std::string Game::Resume(const SavedGame& saved) {
  GameState& s = *state_;
  GameView& v = *view_;
  const std::uint32_t generation = Begin(saved.setup, saved.title);
  BusyScope busy(*this);
  v.ShowLoading(true);
  BuildCellTables(s, saved.setup.type);
  s.knocked_out_cells.Fill(0);
  v.ClearBoard();
  TakeSeats(saved.setup);
  LayOut(saved.width, saved.height, saved.player_count);
  // The weights keep the kinds the seats had when the game began; empty seats began as humans.
  for (int i = 0; i < s.player_count; ++i) {
    if (s.players[i].kind == kNobody) s.players[i].kind = kHuman;
  }
  FillWeight(s);
  PutPosition(saved.now, s, random_);
  // The seats still playing score their pieces, whatever the file says.
  CountScores(s);
  s.speed = saved.speed;
  PlaceBlockedRing(s);
  const bool finished = s.game_over;
  s.game_over = false;
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) RepaintCell(*this, x, y);
  }
  PaintBoardFrame(*this);
  s.has_selection = false;
  ShowSeats();
  history_.Load(saved.history, saved.history_current, saved.history_at_recorded);
  searched_from_ = saved.now.searched_from ? saved.now.searched_from : NoSearchMemory();
  v.ShowGameWindow();
  if (finished) ShowWinner(*this);
  v.RefreshBoard();
  v.CommandsChanged();
  if (!finished && StrengthOf(s.players[s.current_player].kind) > 0) PlayOn(*this);
  if (engine_.generation == generation) v.ShowLoading(false);
  return {};
}

}  // namespace ulmir
