#include "core/random.h"

#include <chrono>
#include <ctime>
#include <random>

namespace ulmir {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 gen(5489u);
  return gen;
}

}  // namespace

void Randomize(std::uint32_t seed) { Generator().seed(seed); }

void RandomizeFromClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  Randomize(static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

double Rnd() {
  // The top 53 bits as a fraction: exactly representable, never 1.0.
  return static_cast<double>(Generator()() >> 11) * 0x1p-53;
}

}  // namespace ulmir
