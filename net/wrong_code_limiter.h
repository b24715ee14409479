// Guessing the join code: five wrong codes in a row from one address block it for a minute, so
// the million codes cannot be tried in the time a game is set up.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "net/session_clock.h"

namespace ulmir::net {

class WrongCodeLimiter {
 public:
  static constexpr int kWrongCodesToBlock = 5;
  static constexpr std::chrono::seconds kBlockTime{60};

  // Whether `address` may not try a code at `now`; a block that has run out is forgotten.
  bool IsBlocked(const std::string& address, SessionTime now);
  // A wrong code from `address`; the fifth in a row blocks it from `now` on.
  void RecordWrongCode(const std::string& address, SessionTime now);
  // The right code: the wrong ones before it no longer count.
  void RecordRightCode(const std::string& address);

 private:
  struct Attempts {
    int wrong_in_a_row = 0;
    bool blocked = false;
    SessionTime blocked_until{};
  };
  std::map<std::string, Attempts> by_address_;
};

}  // namespace ulmir::net
