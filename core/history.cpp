/*
 * Snapshots the game into compact positions, puts them back into the state, and keeps the list
 * that undo and redo move through. at_recorded_ says whether the live game still equals
 * positions_[current_]. It decides whether an undo first records the live game and whether redo is
 * offered. Recording a position cuts off everything after the current one.
 */
#include "core/history.h"

#include <algorithm>

namespace ulmir {

Position TakePosition(const GameState& s, const Random& random) {
  Position p;
  p.cells.reserve(static_cast<std::size_t>(s.board_width) * s.board_height);
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) {
      const std::uint8_t owner = s.knocked_out_cells(x, y);
      // A blocked cell left by a knocked-out seat is stored as kBlocked plus that seat's code, so
      // code 2 becomes 7; PutPosition splits it back into board and owner.
      p.cells.push_back(s.board(x, y) == kBlocked && owner != 0 ? static_cast<std::uint8_t>(kBlocked + owner)
                                                                : s.board(x, y));
    }
  }
  for (int i = 0; i < kSeats; ++i) {
    p.kinds[i] = s.players[i].kind;
    p.scores[i] = s.players[i].score;
  }
  p.out_after_move = s.out_after_move;
  p.current_player = s.current_player;
  p.moves_made = s.moves_made;
  p.finished = s.game_over;
  // Only a human's turn in a running game counts as a place an undo can land.
  p.waits_for_human = !s.game_over && s.players[s.current_player].kind == kHuman;
  p.random = std::make_shared<const Random>(random);
  return p;
}

namespace {

bool SameMemory(const std::shared_ptr<const std::vector<std::uint64_t>>& a,
                const std::shared_ptr<const std::vector<std::uint64_t>>& b) {
  if (a == b) return true;
  // Null stands for no memory, so it equals an empty vector.
  if (!a || !b) return (a ? a : b)->empty();
  return *a == *b;
}

}  // namespace

bool Position::operator==(const Position& o) const {
  return cells == o.cells && kinds == o.kinds && scores == o.scores && out_after_move == o.out_after_move &&
         current_player == o.current_player && moves_made == o.moves_made && finished == o.finished &&
         waits_for_human == o.waits_for_human && *random == *o.random && SameMemory(searched_from, o.searched_from);
}

void PutPosition(const Position& p, GameState& s, Random& random) {
  std::size_t i = 0;
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) {
      const std::uint8_t c = p.cells[i++];
      s.board(x, y) = c > kBlocked ? kBlocked : c;
      s.knocked_out_cells(x, y) = c > kBlocked ? static_cast<std::uint8_t>(c - kBlocked) : 0;
    }
  }
  for (int k = 0; k < kSeats; ++k) {
    s.players[k].kind = p.kinds[k];
    s.players[k].score = p.scores[k];
  }
  s.out_after_move = p.out_after_move;
  s.current_player = p.current_player;
  s.moves_made = p.moves_made;
  s.game_over = p.finished;
  random = *p.random;
}

std::size_t BytesOf(const Position& p) { return sizeof(Position) + p.cells.capacity(); }

void History::Clear() {
  positions_.clear();
  current_ = 0;
  at_recorded_ = false;
}

void History::Load(std::vector<Position> positions, std::size_t current, bool at_recorded) {
  positions_ = std::move(positions);
  // A current index past the end is clamped to the last position; an empty list can never stand at
  // a recorded position.
  current_ = positions_.empty() ? 0 : std::min(current, positions_.size() - 1);
  at_recorded_ = at_recorded && !positions_.empty();
}

void History::Record(Position p) {
  // Dropping the positions after the current one ends any redo.
  if (!positions_.empty()) positions_.resize(current_ + 1);
  // When the generator is unchanged, the previous position's shared copy is reused, so Bytes
  // counts it once.
  if (!positions_.empty() && *positions_.back().random == *p.random) p.random = positions_.back().random;
  positions_.push_back(std::move(p));
  current_ = positions_.size() - 1;
  at_recorded_ = true;
}

void History::Left(bool by_human) {
  if (by_human && !positions_.empty()) positions_.resize(current_ + 1);
  at_recorded_ = false;
}

int History::LastHumanTurnBefore(std::size_t end) const {
  for (std::size_t i = end; i-- > 0;) {
    if (positions_[i].waits_for_human) return static_cast<int>(i);
  }
  return -1;
}

bool History::CanUndo() const {
  if (positions_.empty()) return false;
  // At a recorded position the current one is excluded, so an undo goes strictly earlier; after a
  // move, the current position itself is a target.
  return LastHumanTurnBefore(at_recorded_ ? current_ : current_ + 1) >= 0;
}

bool History::CanRedo() const { return at_recorded_ && current_ + 1 < positions_.size(); }

const Position& History::Undo(const Position& live) {
  // Off the record, the live game is recorded first so that Redo can come back to it; Record moves
  // current_ onto it.
  if (!at_recorded_) Record(live);
  current_ = static_cast<std::size_t>(LastHumanTurnBefore(current_));
  return positions_[current_];
}

const Position& History::Redo() {
  ++current_;
  at_recorded_ = true;
  return positions_[current_];
}

std::size_t History::Bytes() const {
  // Unused vector capacity counts as whole Position slots.
  std::size_t bytes = sizeof(History) + (positions_.capacity() - positions_.size()) * sizeof(Position);
  const Random* last = nullptr;
  for (const Position& p : positions_) {
    bytes += BytesOf(p);
    // Each generator once, with its shared pointer's control block.
    if (p.random.get() != last) bytes += sizeof(Random) + 32;
    last = p.random.get();
  }
  return bytes;
}

}  // namespace ulmir
