// What the values of a message may be: each check gives an empty string or what is wrong (English,
// for the log). The decoder and MessageFault share them, so a sender and a receiver agree. A fault
// never quotes the peer's text, which could hold anything a log should not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/messages.h"

namespace ulmir::net {

std::string RangeFault(std::int64_t value, std::int64_t least, std::int64_t most);

// A text the game can show: valid UTF-8 without control characters, every character one that
// Windows-1250 holds (the code page of the game's files), least..most characters long.
std::string TextFault(std::string_view text, std::size_t least_chars, std::size_t most_chars);

// Exactly kJoinCodeDigits ASCII digits.
std::string JoinCodeFault(std::string_view code);

// At most kMaxSavedGameBytes, and a game ParseSavedGame reads.
std::string SavedGameFault(std::string_view text);

// Kind, figure, state and name in range, and kRemoteHuman exactly in the states of a remote seat.
std::string SeatFault(const SeatLineUp& seat);

}  // namespace ulmir::net
