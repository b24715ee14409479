// The TCP port a host listens on when it is free: friends who type the address need a port that
// stays the same from game to game (and that a router can forward).
#pragma once

#include <QtGlobal>

namespace ulmir {

inline constexpr quint16 kDefaultGamePort = 47474;

}  // namespace ulmir
