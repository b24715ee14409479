// Each message's fields with their keys and limits, written down once: the encoder, the decoder and
// the sender's check all walk this description, so they cannot disagree about a key or a range.
#pragma once

#include <type_traits>

#include "net/messages.h"

namespace ulmir::net {

// The highest key a field has; key 0 is the message type.
inline constexpr int kMaxFieldKey = 6;

template <typename T>
inline constexpr bool kNotDescribed = false;

// Calls the visitor once per field of `message` (const for the encoder and the check): Int(key,
// name, value, least, most), Enum(key, name, value, count), Hash, Text(key, name, value, least
// characters, most characters), JoinCode, SavedGame, ProgramName(key, name), Seats.
template <typename Visitor, typename M>
void VisitFields(Visitor& v, M& m) {
  using T = std::remove_const_t<M>;
  if constexpr (std::is_same_v<T, Hello>) {
    v.Int(1, "version", m.version, 1, 65535);
    v.ProgramName(2, "program");
  } else if constexpr (std::is_same_v<T, Join>) {
    v.JoinCode(1, "code", m.code);
    v.Text(2, "name", m.name, 1, kMaxNameChars);
    v.Int(3, "seat", m.seat, -1, kSeats - 1);
  } else if constexpr (std::is_same_v<T, Welcome>) {
    v.Int(1, "seat", m.seat, 0, kSeats - 1);
  } else if constexpr (std::is_same_v<T, Refused>) {
    v.Enum(1, "reason", m.reason, kRefusalReasons);
  } else if constexpr (std::is_same_v<T, LineUp>) {
    v.Text(1, "title", m.title, 0, kMaxTitleChars);
    v.Enum(2, "game type", m.type, 2);
    v.Seats(3, "seats", m.seats);
  } else if constexpr (std::is_same_v<T, Start> || std::is_same_v<T, Snapshot>) {
    v.SavedGame(1, "saved game", m.saved_game);
  } else if constexpr (std::is_same_v<T, MoveRequest>) {
    v.Int(1, "from x", m.from_x, 0, kMaxBoardSide - 1);
    v.Int(2, "from y", m.from_y, 0, kMaxBoardSide - 1);
    v.Int(3, "to x", m.to_x, 0, kMaxBoardSide - 1);
    v.Int(4, "to y", m.to_y, 0, kMaxBoardSide - 1);
  } else if constexpr (std::is_same_v<T, MovePlayed>) {
    v.Int(1, "seat", m.seat, 0, kSeats - 1);
    v.Int(2, "from x", m.from_x, 0, kMaxBoardSide - 1);
    v.Int(3, "from y", m.from_y, 0, kMaxBoardSide - 1);
    v.Int(4, "to x", m.to_x, 0, kMaxBoardSide - 1);
    v.Int(5, "to y", m.to_y, 0, kMaxBoardSide - 1);
    v.Hash(6, "state hash", m.state_hash);
  } else if constexpr (std::is_same_v<T, SnapshotRequest>) {
    // No fields: the request is the whole message.
  } else if constexpr (std::is_same_v<T, Leave>) {
    v.Text(1, "reason", m.reason, 0, kMaxReasonChars);
  } else if constexpr (std::is_same_v<T, Announce>) {
    v.Int(1, "version", m.version, 1, 65535);
    v.Text(2, "title", m.title, 0, kMaxTitleChars);
    v.Text(3, "host name", m.host_name, 1, kMaxNameChars);
    v.Int(4, "port", m.port, 1, 65535);
    v.Int(5, "free seats", m.free_seats, 0, kSeats);
  } else {
    static_assert(kNotDescribed<T>, "every message needs its fields described");
  }
}

}  // namespace ulmir::net
