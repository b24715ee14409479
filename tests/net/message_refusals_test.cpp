// What a peer may send that must not get through: each bad payload is refused with a reason that
// names the message, the field and the fault.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "net/cbor.h"
#include "net/frames.h"
#include "net/messages.h"
#include "tests/net/sample_saved_game.h"

namespace ulmir::net {
namespace {

using namespace std::string_literals;

// Builds one CBOR item as its own string, here an unsigned integer. The helpers below work this
// way so that a payload is assembled by concatenating strings, and any field can be swapped for an
// item of another type.
std::string U(std::uint64_t value) {
  CborWriter w;
  w.WriteUnsigned(value);
  return w.Take();
}
// Signed form, needed where a field goes negative, e.g. I(-1) for the Join seat, or a negative
// value where the decoder wants an unsigned one.
std::string I(std::int64_t value) {
  CborWriter w;
  w.WriteInt(value);
  return w.Take();
}
// Because nothing is checked here, the invalid-name case reaches the decoder and is refused there,
// at the text's own byte offset.
std::string T(std::string_view text) {  // written as it is, valid UTF-8 or not
  CborWriter w;
  w.WriteText(text);
  return w.Take();
}
// A CBOR byte string, a different major type from text, so the decoder can report "byte string
// where a text belongs".
std::string Bytes(std::string_view bytes) {
  CborWriter w;
  w.WriteBytes(bytes);
  return w.Take();
}
// Lets a boolean stand where an integer is expected, as in the Welcome seat case.
std::string Bool(bool value) {
  CborWriter w;
  w.WriteBool(value);
  return w.Take();
}
// Only the header with the count comes from the writer; the items are appended raw after Take. The
// count is items.size() and nothing checks that each item is a single well-formed item.
std::string Array(const std::vector<std::string>& items) {
  CborWriter w;
  w.BeginArray(items.size());
  std::string out = w.Take();
  for (const std::string& item : items) out += item;
  return out;
}
// A map of encoded keys and values, in this order.
std::string MapOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  // No sorting and no duplicate check, so a case can repeat a key or put the type after other
  // keys, as "the type twice" does.
  CborWriter w;
  w.BeginMap(entries.size());
  std::string out = w.Take();
  for (const auto& [key, value] : entries) out += key + value;
  return out;
}
// A message of `type` with these fields.
std::string Msg(std::uint64_t type, const std::vector<std::pair<std::uint64_t, std::string>>& fields) {
  // Key 0 with the type always comes first, then the fields in the order given. Msg(2, {{1,
  // U(0)}}) is a map of two entries, 0→2 and 1→0: a Welcome for seat 0.
  std::vector<std::pair<std::string, std::string>> entries{{U(0), U(type)}};
  for (const auto& [key, value] : fields) entries.emplace_back(U(key), value);
  return MapOf(entries);
}

// Each *With helper takes already-encoded field values, so one argument can be any item at all
// while the rest stay valid; the program defaults to "ulmir", the only one accepted.
std::string HelloWith(std::string version, std::string program = T("ulmir")) {
  return Msg(0, {{1, std::move(version)}, {2, std::move(program)}});
}
// The seat defaults to -1, the lowest value Join accepts (-1..3).
std::string JoinWith(std::string code, std::string name, std::string seat = I(-1)) {
  return Msg(1, {{1, std::move(code)}, {2, std::move(name)}, {3, std::move(seat)}});
}
// Message type 2, with the seat under key 1.
std::string WelcomeWith(std::string seat) { return Msg(2, {{1, std::move(seat)}}); }
// The four entries of a seat in order: kind, figure, state, name. The name defaults to an empty
// text.
std::string Seat(std::int64_t kind, std::int64_t figure, std::uint64_t state, std::string name = T("")) {
  return Array({I(kind), I(figure), U(state), std::move(name)});
}
// A line-up whose seat 1 is `seat`.
std::string LineUpWith(std::string seat, std::string title = T("Kříž"), std::string type = U(0)) {
  // Type 4. Seat 0 is kind 1 with state 0, and seats 2 and 3 are kind 0 with state 0. Only seat 1
  // varies, so every refusal about a seat names "seats 1".
  return Msg(4, {{1, std::move(title)},
                 {2, std::move(type)},
                 {3, Array({Seat(1, 0, 0, T("Eva")), std::move(seat), Seat(0, 2, 0), Seat(0, 3, 0)})}});
}
// Type 6. Only key 1 (from x) varies, and keys 2 to 4 hold valid coordinates.
std::string MoveRequestWith(std::string from_x) {
  return Msg(6, {{1, std::move(from_x)}, {2, U(0)}, {3, U(1)}, {4, U(1)}});
}
// Type 7: the seat is key 1, to y is key 5 and the state hash is key 6. The other keys are fixed
// at valid values.
std::string MovePlayedWith(std::string seat, std::string to_y, std::string hash) {
  return Msg(7, {{1, std::move(seat)}, {2, U(0)}, {3, U(0)}, {4, U(1)}, {5, std::move(to_y)}, {6, std::move(hash)}});
}
// Type 11. Keys 1 and 2 are fixed at version 1 and a title, key 3 is the host name, key 4 the port
// and key 5 the free seats.
std::string AnnounceWith(std::string port, std::string free_seats, std::string host = T("Eva")) {
  return Msg(11,
             {{1, U(1)}, {2, T("Ostrovy")}, {3, std::move(host)}, {4, std::move(port)}, {5, std::move(free_seats)}});
}
// Wraps inner in `arrays` one-entry arrays. In a Welcome the map header and keys take bytes 0 to
// 3, so Nested(8, U(0)) puts eight 1-entry array headers at bytes 4 to 11. Counting the map as
// level 1, the header at byte 11 is level 9, which is where the depth refusal points.
std::string Nested(int arrays, std::string inner) {
  for (int i = 0; i < arrays; ++i) inner = Array({inner});
  return inner;
}

// The set includes the edge values the decoder must still accept: seat 3, column 49, port 65535,
// four free seats, a remote seat (kind 7, state 1), a SnapshotRequest with no fields and an empty
// Leave reason.
TEST(MessageRefusals, TheGoodFormsOfTheTestPayloadsGetThrough) {
  // So that each refusal below is down to the one thing changed.
  for (const std::string& payload :
       {HelloWith(U(1)), JoinWith(T("123456"), T("Eva")), WelcomeWith(U(3)), LineUpWith(Seat(7, 1, 1)),
        MoveRequestWith(U(49)), MovePlayedWith(U(3), U(49), U(0)), AnnounceWith(U(65535), U(4)),
        Msg(5, {{1, T(testing::SampleSavedGameText())}}), Msg(8, {}), Msg(10, {{1, T("")}})}) {
    // The Result is true on success; otherwise error() holds the refusal text, which is printed on
    // failure.
    const Result<Message> message = DecodeMessage(payload);
    EXPECT_TRUE(message) << message.error();
  }
}

// Each case sends one payload and checks only the beginning of the refusal text.
TEST(MessageRefusals, EveryBadPayloadIsRefusedWithItsReason) {
  // Encoded by the real encoder. With one-byte keys and small values this Join is 18 bytes with
  // the seat value last, at byte 17. Dropping one byte for "cut short" therefore leaves the
  // decoder wanting an item at byte 17.
  const std::string good_join = EncodeMessage(net::Join{"123456", "Eva", 0});
  const struct {
    const char* what;
    std::string payload;
    // Some reasons end in detail that varies, such as the saved-game parser's message, so only
    // this leading part is fixed.
    const char* refusal;  // the start of the reason, or all of it
  } cases[] = {
      // Not a message at all.
      {"nothing", "", "an empty payload"},
      {"garbage", "hello", "CBOR byte 0: a string of 8 bytes with only 4 bytes left"},
      {"a stray break", "\xff", "CBOR byte 0: a break outside an item of indefinite length"},
      {"cut short", good_join.substr(0, good_join.size() - 1),
       "CBOR byte 17: the bytes end where an item should begin"},
      {"bytes after the map", WelcomeWith(U(0)) + U(0), "CBOR byte 5: 1 bytes after the item"},
      {"larger than a frame", std::string(kMaxMessageBytes + 1, '\xa0'), "a payload of 65537 bytes"},
      {"not a map", Array({U(0), U(2)}), "array where a map belongs"},
      // What CBOR allows and the protocol does not.
      {"an indefinite map", "\xbf\x00\x02\x01\x00\xff"s, "CBOR byte 0: indefinite lengths are not accepted"},
      {"a tag", WelcomeWith("\xc1\x00"s), "CBOR byte 4: tags are not accepted"},
      {"a float", WelcomeWith("\xf9\x00\x00"s), "CBOR byte 4: floating-point numbers are not accepted"},
      {"null", WelcomeWith("\xf6"), "CBOR byte 4: simple values other than true and false"},
      {"nesting too deep", WelcomeWith(Nested(8, U(0))), "CBOR byte 11: arrays and maps nested deeper than 8"},
      {"a huge text length",
       JoinWith(T("123456"),
                "\x7b\xff\xff\xff\xff\xff\xff\xff\xff"
                "Eva"),
       "CBOR byte 12: a string of 18446744073709551615 bytes with only 5 bytes left"},
      {"a huge array count", Msg(4, {{3, "\x9a\x7f\xff\xff\xff"}}),
       "CBOR byte 4: an array of 2147483647 entries with only 0 bytes left"},
      {"a huge map count", "\xbb\x00\x00\x00\x01\x00\x00\x00\x00\x00\x02"s,
       "CBOR byte 0: a map of 4294967296 entries with only 2 bytes left"},
      // The map's keys and the message type.
      {"no type", MapOf({{U(1), U(0)}}), "no message type (key 0)"},
      {"a type as text", MapOf({{U(0), T("Hello")}}), "a message type that is a text"},
      {"an unknown type", Msg(12, {}), "unknown message type 12"},
      {"a text key", MapOf({{U(0), U(2)}, {T("seat"), U(0)}}), "a key that is a text, not an unsigned integer"},
      {"an unknown key", Msg(2, {{1, U(0)}, {2, U(0)}}), "Welcome: unknown key 2"},
      {"a far unknown key", Msg(2, {{1, U(0)}, {100, U(0)}}), "Welcome: unknown key 100"},
      {"a field too many", Msg(8, {{1, U(0)}}), "SnapshotRequest: unknown key 1"},
      {"a key twice", Msg(2, {{1, U(0)}, {1, U(1)}}), "key 1 twice"},
      {"the type twice", MapOf({{U(0), U(2)}, {U(1), U(0)}, {U(0), U(2)}}), "key 0 twice"},
      {"a field missing", Msg(6, {{1, U(0)}, {2, U(0)}, {3, U(1)}}), "MoveRequest to y: missing (key 4)"},
      // Hello.
      {"version 0", HelloWith(U(0)), "Hello version: 0 is not in 1..65535"},
      {"version 65536", HelloWith(U(65536)), "Hello version: 65536 is not in 1..65535"},
      {"a negative version", HelloWith(I(-1)), "Hello version: -1 is not in 1..65535"},
      {"the version as text", HelloWith(T("1")), "Hello version: text where an integer belongs"},
      {"another program", HelloWith(U(1), T("ulmir2")), "Hello program: not \"ulmir\""},
      // Join.
      {"a code of five digits", JoinWith(T("12345"), T("Eva")), "Join code: not 6 ASCII digits"},
      {"a code of seven digits", JoinWith(T("1234567"), T("Eva")), "Join code: not 6 ASCII digits"},
      {"a letter in the code", JoinWith(T("12a456"), T("Eva")), "Join code: not 6 ASCII digits"},
      {"other digits in the code", JoinWith(T("١٢٣٤٥٦"), T("Eva")), "Join code: not 6 ASCII digits"},
      {"the code as a number", JoinWith(U(123456), T("Eva")), "Join code: unsigned integer where a text belongs"},
      {"a name that is not UTF-8", JoinWith(T("123456"), T("E\xc3\x28")),
       "CBOR byte 12: a text string that is not valid UTF-8"},
      {"a name the game cannot show", JoinWith(T("123456"), T("Eva ☃")), "Join name: U+2603, a character the game"},
      {"a name with a tab", JoinWith(T("123456"), T("E\tva")), "Join name: a control character (U+0009)"},
      {"a name too long", JoinWith(T("123456"), T(std::string(33, 'a'))), "Join name: 33 characters, at most 32"},
      {"an empty name", JoinWith(T("123456"), T("")), "Join name: empty"},
      {"a name as bytes", JoinWith(T("123456"), Bytes("Eva")), "Join name: byte string where a text belongs"},
      {"seat -2", JoinWith(T("123456"), T("Eva"), I(-2)), "Join seat: -2 is not in -1..3"},
      // Seats, kinds, figures.
      {"seat 4", WelcomeWith(U(4)), "Welcome seat: 4 is not in 0..3"},
      {"a seat as a boolean", WelcomeWith(Bool(true)), "Welcome seat: boolean where an integer belongs"},
      {"a seat beyond 64 bits", WelcomeWith("\x3b\xff\xff\xff\xff\xff\xff\xff\xff"),
       "Welcome seat: a number beyond 64 bits"},
      {"reason 7", Msg(3, {{1, U(7)}}), "Refused reason: 7 is not in 0..6"},
      {"game type 2", LineUpWith(Seat(7, 1, 1), T("Kříž"), U(2)), "LineUp game type: 2 is not in 0..1"},
      {"a title too long", LineUpWith(Seat(7, 1, 1), T(std::string(101, 'x'))),
       "LineUp title: 101 characters, at most 100"},
      {"three seats", Msg(4, {{1, T("")}, {2, U(0)}, {3, Array({Seat(1, 0, 0), Seat(1, 1, 0), Seat(1, 2, 0)})}}),
       "LineUp seats: not an array of 4 seats"},
      {"seats as a map", Msg(4, {{1, T("")}, {2, U(0)}, {3, MapOf({})}}), "LineUp seats: not an array of 4 seats"},
      {"a seat of three entries", LineUpWith(Array({U(1), U(1), U(0)})),
       "LineUp seats 1: not an array of kind, figure, state and name"},
      {"kind 8", LineUpWith(Seat(8, 1, 1)), "LineUp seats 1 kind: 8 is not in 0..7"},
      {"kind -1", LineUpWith(Seat(-1, 1, 0)), "LineUp seats 1 kind: -1 is not in 0..7"},
      {"figure 6", LineUpWith(Seat(7, 6, 1)), "LineUp seats 1 figure: 6 is not in 0..5"},
      {"seat state 4", LineUpWith(Seat(7, 1, 4)), "LineUp seats 1 state: 4 is not in 0..3"},
      {"a remote kind at the host", LineUpWith(Seat(7, 1, 0)), "LineUp seats 1: kind 7 with state 0"},
      {"a local kind joined", LineUpWith(Seat(1, 1, 2, T("Eva"))), "LineUp seats 1: kind 1 with state 2"},
      {"a seat's name as a number", LineUpWith(Seat(7, 1, 2, U(3))),
       "LineUp seats 1 name: unsigned integer where a text belongs"},
      {"a seat's name too long", LineUpWith(Seat(7, 1, 2, T(std::string(40, 'a')))),
       "LineUp seats 1: name: 40 characters, at most 32"},
      // Moves.
      {"column 50", MoveRequestWith(U(50)), "MoveRequest from x: 50 is not in 0..49"},
      {"column -1", MoveRequestWith(I(-1)), "MoveRequest from x: -1 is not in 0..49"},
      {"a move's seat 4", MovePlayedWith(U(4), U(0), U(0)), "MovePlayed seat: 4 is not in 0..3"},
      {"row 50", MovePlayedWith(U(0), U(50), U(0)), "MovePlayed to y: 50 is not in 0..49"},
      {"a negative hash", MovePlayedWith(U(0), U(0), I(-1)),
       "MovePlayed state hash: negative integer where an unsigned integer belongs"},
      // Games, leaving, announcing.
      {"a game that is no game", Msg(5, {{1, T("hello")}}), "Start saved game: not a saved game the program reads: "},
      {"a game as bytes", Msg(9, {{1, Bytes(testing::SampleSavedGameText())}}),
       "Snapshot saved game: byte string where a text belongs"},
      {"a reason too long", Msg(10, {{1, T(std::string(201, 'x'))}}), "Leave reason: 201 characters, at most 200"},
      {"port 0", AnnounceWith(U(0), U(1)), "Announce port: 0 is not in 1..65535"},
      {"port 65536", AnnounceWith(U(65536), U(1)), "Announce port: 65536 is not in 1..65535"},
      {"five free seats", AnnounceWith(U(1), U(5)), "Announce free seats: 5 is not in 0..4"},
      {"no host name", AnnounceWith(U(1), U(1), T("")), "Announce host name: empty"},
  };
  // Each case is decoded on its own, so a refusal cannot depend on an earlier payload.
  for (const auto& c : cases) {
    const Result<Message> message = DecodeMessage(c.payload);
    // Stops at the first payload that decodes, since its error() would be meaningless.
    ASSERT_FALSE(message) << c.what;
    // rfind with position 0 can only match at index 0, so the comparison with 0 is a prefix test.
    // "Welcome: unknown key 2" must therefore start the error, not merely appear in it.
    EXPECT_EQ(message.error().rfind(c.refusal, 0), 0u) << c.what << ": " << message.error();
  }
}

}  // namespace
}  // namespace ulmir::net
