#include "core/random.h"

#include <ctime>

namespace ulmir {

void Random::SeedFromClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  Seed(static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

double Random::Next() {
  // The top 53 bits as a fraction: exactly representable, never 1.0.
  return static_cast<double>(generator_() >> 11) * 0x1p-53;
}

}  // namespace ulmir
