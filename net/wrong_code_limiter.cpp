/*
 * Keeps a count of consecutive wrong codes and a block deadline for each address. A code is
 * checked only after IsBlocked, and one of the Record calls follows the check.
 */
#include "net/wrong_code_limiter.h"

namespace ulmir::net {

bool WrongCodeLimiter::IsBlocked(const std::string& address, SessionTime now) {
  const auto it = by_address_.find(address);
  if (it == by_address_.end() || !it->second.blocked) return false;
  if (now < it->second.blocked_until) return true;
  by_address_.erase(it);
  return false;
}

void WrongCodeLimiter::RecordWrongCode(const std::string& address, SessionTime now) {
  Attempts& attempts = by_address_[address];
  if (++attempts.wrong_in_a_row < kWrongCodesToBlock) return;
  // The count restarts when the block begins, and IsBlocked erases the whole entry once the block
  // has run out.
  attempts.wrong_in_a_row = 0;
  attempts.blocked = true;
  attempts.blocked_until = now + kBlockTime;
}

void WrongCodeLimiter::RecordRightCode(const std::string& address) { by_address_.erase(address); }

}  // namespace ulmir::net
