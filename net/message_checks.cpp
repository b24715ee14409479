/*
 * Checks each value of a message against its limits; every check returns an empty string when the
 * value fits and otherwise an English description of what is wrong. Text is measured in code
 * points, must not hold control characters, and must be encodable in Windows-1250. The seat check
 * combines range checks with the rule that only a remote seat has a state other than Local.
 */
#include "net/message_checks.h"

#include <cstdio>

#include "core/saved_game.h"
#include "core/text_1250.h"
#include "core/utf8.h"

namespace ulmir::net {

namespace {

std::string CodePointName(char32_t code_point) {
  char name[16];
  // For example 0x7 gives U+0007; 16 bytes leave room for eight hex digits.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code_point));
  return name;
}

}  // namespace

std::string RangeFault(std::int64_t value, std::int64_t least, std::int64_t most) {
  if (value >= least && value <= most) return {};
  return std::to_string(value) + " is not in " + std::to_string(least) + ".." + std::to_string(most);
}

std::string TextFault(std::string_view text, std::size_t least_chars, std::size_t most_chars) {
  if (!IsValidUtf8(text)) return "not valid UTF-8";
  const std::u32string code_points = Utf8CodePoints(text);
  // Lengths count code points, so a two-byte letter like é counts as one; a minimum of 1 gives
  // "empty", others "too short".
  if (code_points.size() < least_chars) return least_chars == 1 ? "empty" : "too short";
  if (code_points.size() > most_chars) {
    return std::to_string(code_points.size()) + " characters, at most " + std::to_string(most_chars);
  }
  for (const char32_t c : code_points) {
    // Rejects the C0 controls and DEL.
    if (c < 0x20 || c == 0x7F) return "a control character (" + CodePointName(c) + ")";
  }
  // FirstUnencodable points into text at the first character Windows-1250 lacks, which is decoded
  // again to name it.
  if (const auto bad = FirstUnencodable(text)) {
    return CodePointName(DecodeUtf8(*bad).code_point) + ", a character the game cannot show (not in Windows-1250)";
  }
  return {};
}

std::string JoinCodeFault(std::string_view code) {
  bool digits = code.size() == kJoinCodeDigits;
  // A wrong length fails already; then any byte outside '0'..'9' makes the code fail.
  for (const char c : code) digits = digits && c >= '0' && c <= '9';
  return digits ? std::string() : "not " + std::to_string(kJoinCodeDigits) + " ASCII digits";
}

std::string SavedGameFault(std::string_view text) {
  // The size is checked before parsing, so an oversized text is never parsed.
  if (text.size() > kMaxSavedGameBytes) {
    return std::to_string(text.size()) + " bytes, at most " + std::to_string(kMaxSavedGameBytes);
  }
  const Result<SavedGame> game = ParseSavedGame(text);
  return game ? std::string() : "not a saved game the program reads: " + game.error();
}

std::string SeatFault(const SeatLineUp& seat) {
  if (std::string why = RangeFault(seat.kind, kNobody, kRemoteHuman); !why.empty()) return "kind " + why;
  if (std::string why = RangeFault(seat.figure, 0, kFigures - 1); !why.empty()) return "figure " + why;
  const int state = static_cast<int>(seat.state);
  if (std::string why = RangeFault(state, 0, kSeatStates - 1); !why.empty()) return "state " + why;
  // A minimum of 0 characters lets a seat's name be empty.
  if (std::string why = TextFault(seat.name, 0, kMaxNameChars); !why.empty()) return "name: " + why;
  // Only a remote seat has a state other than Local, and it is one whatever happens to its player.
  if ((seat.kind == kRemoteHuman) != (seat.state != SeatState::Local)) {
    return "kind " + std::to_string(seat.kind) + " with state " + std::to_string(state);
  }
  return {};
}

}  // namespace ulmir::net
