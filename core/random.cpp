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

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

void SeedRandomFromClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  SeedRandom(static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

double NextRandom() {
  // The top 53 bits as a fraction: exactly representable, never 1.0.
  return static_cast<double>(Generator()() >> 11) * 0x1p-53;
}

}  // namespace ulmir
