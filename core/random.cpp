#include "core/random.h"

#include <ctime>
#include <sstream>

namespace ulmir {

void Random::SeedFromClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  Seed(static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

std::string Random::State() const {
  std::ostringstream out;
  out << generator_;
  return out.str();
}

bool Random::SetState(const std::string& text) {
  std::istringstream in(text);
  std::mt19937_64 read;
  in >> read;
  if (in.fail()) return false;
  // Nothing may follow the state.
  std::string rest;
  if (in >> rest) return false;
  generator_ = read;
  return true;
}

double Random::Next() {
  // The top 53 bits as a fraction: exactly representable, never 1.0.
  return static_cast<double>(generator_() >> 11) * 0x1p-53;
}

}  // namespace ulmir
