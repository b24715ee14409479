// The player's commands between moves: undo, redo and pause.
#include "core/computer.h"
#include "core/game.h"
#include "core/procedures.h"

namespace ulmir {
namespace {

// Presses beyond this many, made while one move runs, are dropped: nobody means them all.
constexpr std::size_t kMaxWaitingCommands = 64;

}  // namespace

bool Game::CanUndo() const { return history_on_ && !closed_ && history_.CanUndo(); }

bool Game::CanRedo() const { return history_on_ && !closed_ && history_.CanRedo(); }

void Game::Undo() {
  if (!history_on_ || closed_) return;
  if (busy()) {
    if (waiting_.size() < kMaxWaitingCommands) waiting_.push_back(Command::Undo);
    return;
  }
  if (!history_.CanUndo()) return;
  GoTo(history_.Undo(Here()));
  PlayOnIfComputerOnTurn();
}

void Game::Redo() {
  if (!history_on_ || closed_) return;
  if (busy()) {
    if (waiting_.size() < kMaxWaitingCommands) waiting_.push_back(Command::Redo);
    return;
  }
  if (!history_.CanRedo()) return;
  GoTo(history_.Redo());
  PlayOnIfComputerOnTurn();
}

void Game::RunWaitingCommands() {
  // Called again when the running move has finished.
  if (busy()) return;
  while (!waiting_.empty() && !closed_) {
    const Command command = waiting_.front();
    waiting_.pop_front();
    if (command == Command::Undo && history_.CanUndo()) GoTo(history_.Undo(Here()));
    if (command == Command::Redo && history_.CanRedo()) GoTo(history_.Redo());
  }
  waiting_.clear();
  view_->CommandsChanged();
  // The engine stopped for these commands; whatever they did, a computer on turn plays on.
  PlayOnIfComputerOnTurn();
}

void Game::TogglePause() {
  if (closed_ || state_->game_over) return;
  paused_ = !paused_;
  view_->CommandsChanged();
  if (!paused_) PlayOnIfComputerOnTurn();
}

void Game::RecordPosition() {
  // A game that has ended is not paused any more: there is nothing left to hold.
  if (state_->game_over) paused_ = false;
  if (history_on_) history_.Record(Here());
  view_->CommandsChanged();
  Settled();
}

void Game::Settled() {
  if (on_settled && !closed_) on_settled();
}

void Game::MoveMade(bool by_human) {
  if (!history_on_) return;
  const bool could_redo = history_.CanRedo();
  history_.Left(by_human);
  if (could_redo || by_human) view_->CommandsChanged();
}

void Game::PlayOnIfComputerOnTurn() {
  const GameState& s = *state_;
  if (closed_ || paused_ || busy() || s.game_over || !waiting_.empty()) return;
  if (StrengthOf(s.players[s.current_player].kind) == 0) return;
  PlayOn(*this);
}

void Game::ShowSeats() {
  const GameState& s = *state_;
  GameView& v = *view_;
  v.DrawScores();
  for (int seat = 0; seat < s.player_count; ++seat) {
    v.PaintNameFigure(seat, s.players[seat].kind == kNobody);
    v.SetPlayerLook(seat, false);
  }
  const Player& on_turn = s.players[s.current_player];
  v.SetPlayerLook(s.current_player, true);
  v.SetBoardCursor(s.figures[s.current_player], on_turn.kind != kHuman);
  v.SetMarkerColour(on_turn.hue);
}

void Game::GoTo(const Position& p) {
  GameState& s = *state_;
  GameView& v = *view_;
  // A finished game shows its winner's lost pieces lit; those cells are repainted whatever comes.
  const int lit_code = s.game_over ? s.players[FindWinner(s)].code : 0;
  if (s.has_selection) ClearSelection(*this);
  const std::vector<std::uint8_t> shown = TakePosition(s, random_).cells;

  PutPosition(p, s, random_);
  searched_from_ = p.searched_from ? p.searched_from : NoSearchMemory();
  s.game_over = false;
  std::size_t i = 0;
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x, ++i) {
      const std::uint8_t now = p.cells[i];
      const bool lit = lit_code != 0 && shown[i] == kBlocked + lit_code;
      if (now != shown[i] || lit) RepaintCell(*this, x, y);
    }
  }

  ShowSeats();
  if (p.finished) {
    paused_ = false;
    ShowWinner(*this);
  } else {
    v.PositionRestored();
  }
  v.RefreshBoard();
  v.RefreshPlayerList();
  v.CommandsChanged();
  Settled();
}

}  // namespace ulmir
