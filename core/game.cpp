#include "core/game.h"

#include "core/procedures.h"

namespace ulmir {

Game::Game() : state_(std::make_unique<GameState>()) { InitialiseState(*state_); }

Game::Game(std::unique_ptr<GameState> state) : state_(std::move(state)) {}

Game::~Game() = default;

void Game::SearchedFrom(std::uint64_t key) {
  if (searched_from_.size() >= kSearchMemory) searched_from_.erase(searched_from_.begin());
  searched_from_.push_back(key);
}

void Game::PressSpeedKey(SpeedKey key) { state_->speed = SpeedAfterKey(state_->speed, key); }

BusyScope::~BusyScope() {
  if (--game_.engine_.depth != 0) return;
  if (!game_.waiting_.empty()) game_.view_->CommandsWaiting();
  if (game_.on_idle) game_.on_idle();
}

}  // namespace ulmir
