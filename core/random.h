// A game's random generator: uniform values in [0, 1). Its whole state is a plain value, so a game
// can put it back with an undo or leave it untouched while a hint looks ahead.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace ulmir {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  // Seeds from the local clock, as seconds since midnight.
  void SeedFromClock();
  double Next();

  bool operator==(const Random& other) const { return generator_ == other.generator_; }

  // The whole state as text (numbers separated by spaces), and back; false, and nothing changed,
  // for text that is no such state.
  std::string State() const;
  bool SetState(const std::string& text);

 private:
  std::mt19937_64 generator_;
};

}  // namespace ulmir
