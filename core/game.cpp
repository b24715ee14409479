#include "core/game.h"

#include "core/procedures.h"

namespace ulmir {

Game::Game() : state_(std::make_unique<GameState>()) { InitialiseState(*state_); }

Game::Game(std::unique_ptr<GameState> state) : state_(std::move(state)) {}

Game::~Game() = default;

void Game::SearchedFrom(std::uint64_t key) {
  // A new list each time: the recorded positions keep sharing the one they were taken with.
  auto next = std::make_shared<std::vector<std::uint64_t>>(*searched_from_);
  if (next->size() >= kSearchMemory) next->erase(next->begin());
  next->push_back(key);
  searched_from_ = std::move(next);
}

Position Game::Here() const {
  Position p = TakePosition(*state_, random_);
  p.searched_from = searched_from_;
  return p;
}

void Game::PressSpeedKey(SpeedKey key) { state_->speed = SpeedAfterKey(state_->speed, key); }

BusyScope::~BusyScope() {
  if (--game_.engine_.depth != 0) return;
  if (!game_.waiting_.empty()) game_.view_->CommandsWaiting();
  if (game_.on_idle) game_.on_idle();
}

}  // namespace ulmir
