// A square grid of plain values indexed (x, y) from Lo to Hi in both directions.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace ulmir {

template <typename T, int Lo, int Hi>
struct Grid {
  static constexpr int kLo = Lo;
  static constexpr int kHi = Hi;
  static constexpr int kSide = Hi - Lo + 1;

  std::array<T, static_cast<std::size_t>(kSide) * kSide> cells{};

  static constexpr bool InRange(int x, int y) { return x >= Lo && x <= Hi && y >= Lo && y <= Hi; }

  T& operator()(int x, int y) {
    assert(InRange(x, y));
    return cells[Index(x, y)];
  }
  const T& operator()(int x, int y) const {
    assert(InRange(x, y));
    return cells[Index(x, y)];
  }
  void Fill(const T& v) { cells.fill(v); }

 private:
  // Rows are contiguous: the rules scan small windows around a cell.
  static constexpr std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(y - Lo) * kSide + static_cast<std::size_t>(x - Lo);
  }
};

}  // namespace ulmir
