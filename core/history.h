// The positions a game can go back to: each time it waits for a human, and where it ended or was
// stopped between moves. Compact: the playing area's cells and the few values a move changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"

namespace ulmir {

struct Position {
  // Row by row over the playing area; a blocked cell that a knocked-out seat left holds
  // kBlocked + that seat's code.
  std::vector<std::uint8_t> cells;
  std::array<std::int32_t, kSeats> kinds{};
  std::array<std::int16_t, kSeats> scores{};
  std::array<int, kSeats> out_after_move{};
  std::uint8_t current_player = 0;
  int moves_made = 0;
  bool finished = false;
  bool waits_for_human = false;  // a human is on turn: where an undo lands
  // Shared by the positions it does not change between: humans draw nothing from it.
  std::shared_ptr<const Random> random;
  // Where the game's "PC Mistr" players have moved to (Game::searched_from), shared the same way;
  // an undo puts it back, so a computer plays on from an earlier position as it did the first time.
  // Null is none.
  std::shared_ptr<const std::vector<std::uint64_t>> searched_from;

  bool operator==(const Position& o) const;
};

Position TakePosition(const GameState& s, const Random& random);
// Puts the position into the state: cells, seats, turn and course. Selection and pictures are the
// caller's.
void PutPosition(const Position& p, GameState& s, Random& random);
// What a position occupies in memory, without its random generator (see History::Bytes).
std::size_t BytesOf(const Position& p);

class History {
 public:
  void Clear();
  // The game stands at `p`: everything after the current position is replaced by it.
  void Record(Position p);
  // A move was made: the game has left the recorded position. A human's move also drops what
  // could have been redone.
  void Left(bool by_human);

  bool CanUndo() const;
  bool CanRedo() const;
  // The position an undo goes back to: the last one where a human was on turn before the game
  // as it stands. `live` is that game, kept for a redo when it is no recorded position.
  const Position& Undo(const Position& live);
  const Position& Redo();
  // Whether the game stands at a recorded position (nothing was moved since).
  bool at_recorded() const { return at_recorded_; }

  std::size_t size() const { return positions_.size(); }
  std::size_t Bytes() const;

  // For a saved game: every position, the current one's index, and the history put back whole.
  const std::vector<Position>& positions() const { return positions_; }
  std::size_t current() const { return current_; }
  void Load(std::vector<Position> positions, std::size_t current, bool at_recorded);

 private:
  // The last position where a human was on turn, before index `end`; -1 when there is none.
  int LastHumanTurnBefore(std::size_t end) const;

  std::vector<Position> positions_;
  std::size_t current_ = 0;
  bool at_recorded_ = false;
};

}  // namespace ulmir
