// What the search has learnt about positions, by hash key: a fixed number of slots chosen when the
// table is made, each overwritten by a later or deeper result, so memory never grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/search_board.h"

namespace ulmir {

enum class Bound : std::uint8_t { None, Exact, Lower, Upper };

struct TableEntry {
  std::uint64_t key = 0;
  std::int32_t value = 0;
  std::int16_t depth = -1;
  Bound bound = Bound::None;
  bool has_move = false;
  BoardMove move;
};

class TranspositionTable {
 public:
  // 2^bits slots.
  explicit TranspositionTable(int bits) : mask_((std::size_t{1} << bits) - 1), slots_(mask_ + 1) {}

  std::size_t capacity() const { return slots_.size(); }
  const TableEntry* Find(std::uint64_t key) const {
    const TableEntry& e = slots_[key & mask_];
    return e.bound != Bound::None && e.key == key ? &e : nullptr;
  }
  // Keeps the deeper result for the same position; another position's entry is replaced.
  void Store(const TableEntry& entry) {
    TableEntry& e = slots_[entry.key & mask_];
    if (e.key == entry.key && e.depth > entry.depth && e.bound != Bound::None) return;
    e = entry;
  }

 private:
  std::size_t mask_;
  std::vector<TableEntry> slots_;
};

}  // namespace ulmir
