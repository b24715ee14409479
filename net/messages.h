// The messages between a host and its clients, and the host's announcement on the local network.
// A payload is a CBOR map with small integer keys: key 0 is the message type, keys 1.. its fields
// (the README's "Network protocol" lists them). The decoder trusts nothing: a message it gives is
// in range in every field, so the code that acts on it needs no checks beyond the game's rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/game_state.h"
#include "core/result.h"

namespace ulmir::net {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::string_view kProgramName = "ulmir";

// Texts in characters. The setup's name boxes take any length, but a name longer than the panel
// can show is cut there anyway; these keep a lined-up game and an announcement small.
inline constexpr std::size_t kMaxNameChars = 32;
inline constexpr std::size_t kMaxTitleChars = 100;
inline constexpr std::size_t kMaxReasonChars = 200;
inline constexpr std::size_t kJoinCodeDigits = 6;
// A saved game's text with room for the rest of its message in kMaxMessageBytes.
inline constexpr std::size_t kMaxSavedGameBytes = 64 * 1024 - 16;
// An announcement is one UDP datagram.
inline constexpr std::size_t kMaxAnnounceBytes = 512;

// A seat's kind on the wire: the core's kinds 0..6, and a human at another computer.
inline constexpr int kRemoteHuman = 7;

// The first message both ways. Its layout stays the same in every version, so a program can
// always tell that its peer speaks another version; the version itself is compared by the caller.
struct Hello {
  int version = kProtocolVersion;  // 1..65535
  bool operator==(const Hello&) const = default;
};

// Client to host: the code the host shows its players, and the seat wanted.
struct Join {
  std::string code;  // exactly kJoinCodeDigits ASCII digits
  std::string name;  // 1..kMaxNameChars
  int seat = -1;     // 0..kSeats-1, or -1 for any free seat
  bool operator==(const Join&) const = default;
};

// Host to client: the join went through.
struct Welcome {
  int seat = 0;  // 0..kSeats-1
  bool operator==(const Welcome&) const = default;
};

enum class RefusalReason { WrongCode, GameFull, SeatTaken, NameTaken, Blocked, BadVersion, GameRunning };
inline constexpr int kRefusalReasons = 7;

// Host to client: the join did not go through; the host closes the connection after it.
struct Refused {
  RefusalReason reason = RefusalReason::WrongCode;
  bool operator==(const Refused&) const = default;
};

enum class SeatState {
  Local,         // played at the host's computer (a human, a computer, or nobody)
  FreeRemote,    // waiting for a player from another computer
  Joined,        // a player from another computer sits there
  Disconnected,  // that player's connection is gone
};
inline constexpr int kSeatStates = 4;

struct SeatLineUp {
  int kind = kNobody;  // 0..6 as in the core, or kRemoteHuman; kRemoteHuman exactly when not Local
  int figure = 0;      // 0..kFigures-1
  std::string name;    // 0..kMaxNameChars
  SeatState state = SeatState::Local;
  bool operator==(const SeatLineUp&) const = default;
};

// Host to clients, whenever the line-up changes.
struct LineUp {
  std::string title;  // the board's title, 0..kMaxTitleChars
  GameType type = GameType::Ulmir;
  std::array<SeatLineUp, kSeats> seats;
  bool operator==(const LineUp&) const = default;
};

// Host to clients: the game to play, from where it stands.
struct Start {
  std::string saved_game;  // the text of FormatSavedGame, at most kMaxSavedGameBytes, readable
  bool operator==(const Start&) const = default;
};

// Client to host: the move its player wants. Coordinates 0..kMaxBoardSide-1.
struct MoveRequest {
  int from_x = 0;
  int from_y = 0;
  int to_x = 0;
  int to_y = 0;
  bool operator==(const MoveRequest&) const = default;
};

// Host to clients: a move made. The hash of the game after it travels with every move, so a
// client that made the move differently notices at once and asks for a snapshot.
struct MovePlayed {
  int seat = 0;  // 0..kSeats-1
  int from_x = 0;
  int from_y = 0;
  int to_x = 0;
  int to_y = 0;
  std::uint64_t state_hash = 0;
  bool operator==(const MovePlayed&) const = default;
};

// Client to host: my game's hash differs from a move's; send me the game.
struct SnapshotRequest {
  bool operator==(const SnapshotRequest&) const = default;
};

// Host to client: the whole game as it stands, to replace the client's.
struct Snapshot {
  std::string saved_game;  // as in Start
  bool operator==(const Snapshot&) const = default;
};

// Either way, before closing the connection.
struct Leave {
  std::string reason;  // 0..kMaxReasonChars
  bool operator==(const Leave&) const = default;
};

// The host's UDP broadcast. Like Hello, its layout stays the same in every version.
struct Announce {
  int version = kProtocolVersion;  // 1..65535
  std::string title;               // 0..kMaxTitleChars
  std::string host_name;           // 1..kMaxNameChars
  int port = 0;                    // the TCP port of the game, 1..65535
  int free_seats = 0;              // 0..kSeats
  bool operator==(const Announce&) const = default;
};

// The order is the wire's: a message's type (key 0) is its index here. Add only at the end.
using Message = std::variant<Hello, Join, Welcome, Refused, LineUp, Start, MoveRequest, MovePlayed, SnapshotRequest,
                             Snapshot, Leave, Announce>;

// The name of a message's type, for the log.
const char* MessageName(const Message& message);

// The payload of `message`, which should be one MessageFault passes: the other side refuses
// anything else.
std::string EncodeMessage(const Message& message);

// Why the other side would refuse `message` (English, for the log), or nothing: for a sender
// whose message carries what players typed, such as names.
std::string MessageFault(const Message& message);

// The message in `payload`, or why it is refused (English, for the log): not CBOR of the accepted
// kinds, not a map, an unknown type or key, a key twice, a missing field, a field of the wrong
// type, out of range, or a text the game cannot show.
Result<Message> DecodeMessage(std::string_view payload);

// An announcement from a datagram: at most kMaxAnnounceBytes, and nothing but an Announce.
Result<Announce> DecodeAnnouncement(std::string_view datagram);

}  // namespace ulmir::net
