// The program's one random generator: uniform values in [0, 1).
// Seeded once at start-up from the clock; tests and tools seed it themselves.
#pragma once

#include <cstdint>

namespace ulmir {

void SeedRandom(std::uint32_t seed);
// Seeds from the local clock, as seconds since midnight.
void SeedRandomFromClock();
double NextRandom();

}  // namespace ulmir
