/*
 * Turns Message variants into CBOR maps and back. One field walk, VisitFields, drives three
 * visitors: Encoder writes each field under its key, Decoder takes and checks each field of a
 * received map, and Checker runs the decoder's checks on an outgoing message. DecodeMessage reads
 * the CBOR, indexes the map's values by key and reads the type from key 0. It then builds the
 * empty alternative of that type and lets Decoder fill it, failing with the message and field
 * named at the first fault.
 */
#include "net/messages.h"

#include <optional>
#include <utility>

#include "net/cbor.h"
#include "net/frames.h"
#include "net/message_checks.h"
#include "net/message_fields.h"

namespace ulmir::net {

namespace {

// Indexed by the variant's index, so the order must follow Message's alternatives; the
// static_assert catches a count that differs, not two names swapped.
constexpr const char* kMessageNames[] = {"Hello",           "Join",     "Welcome",     "Refused",
                                         "LineUp",          "Start",    "MoveRequest", "MovePlayed",
                                         "SnapshotRequest", "Snapshot", "Leave",       "Announce"};
static_assert(std::size(kMessageNames) == std::variant_size_v<Message>);

// A seat on the wire: [kind, figure, state, name].
constexpr std::size_t kSeatEntries = 4;

using FieldItems = std::array<const CborItem*, kMaxFieldKey + 1>;

// Writes the fields in the order they are described, then puts the map's head before them.
class Encoder {
 public:
  // The range arguments serve Decoder and Checker; encoding writes the value as it is. Each
  // field's Key call adds to the count that Finish puts in the map head.
  void Int(int key, std::string_view, int value, std::int64_t, std::int64_t) {
    Key(key);
    body_.WriteInt(value);
  }
  template <typename E>
  void Enum(int key, std::string_view, E value, int) {
    Key(key);
    body_.WriteUnsigned(static_cast<std::uint64_t>(value));
  }
  void Hash(int key, std::string_view, std::uint64_t value) {
    Key(key);
    body_.WriteUnsigned(value);
  }
  void Text(int key, std::string_view, std::string_view value, std::size_t, std::size_t) { KeyAndText(key, value); }
  void JoinCode(int key, std::string_view, std::string_view value) { KeyAndText(key, value); }
  void SavedGame(int key, std::string_view, std::string_view value) { KeyAndText(key, value); }
  void ProgramName(int key, std::string_view) { KeyAndText(key, kProgramName); }
  // Each seat is a four-item array in the order that TakeSeat reads back by position.
  void Seats(int key, std::string_view, const std::array<SeatLineUp, kSeats>& seats) {
    Key(key);
    body_.BeginArray(seats.size());
    for (const SeatLineUp& seat : seats) {
      body_.BeginArray(kSeatEntries);
      body_.WriteInt(seat.kind);
      body_.WriteInt(seat.figure);
      body_.WriteUnsigned(static_cast<std::uint64_t>(seat.state));
      body_.WriteText(seat.name);
    }
  }

  // The head needs the field count, so it is built in a separate writer once the body is done and
  // put in front. Key 0 carries the type, hence fields_ + 1 pairs: three fields give a map of
  // four.
  std::string Finish(std::size_t type) {
    CborWriter head;
    head.BeginMap(fields_ + 1);
    head.WriteUnsigned(0);
    head.WriteUnsigned(type);
    return head.Take() + body_.bytes();
  }

 private:
  void Key(int key) {
    ++fields_;
    body_.WriteUnsigned(static_cast<std::uint64_t>(key));
  }
  void KeyAndText(int key, std::string_view text) {
    Key(key);
    body_.WriteText(text);
  }

  CborWriter body_;
  std::size_t fields_ = 0;
};

// Takes each described field from the map's items: present, of its CBOR type, in range. Stops at
// the first fault.
class Decoder {
 public:
  // fields_ is held by reference, so the FieldItems array and the CBOR items it points to must
  // outlive the decoder.
  Decoder(std::string_view message, const FieldItems& fields) : message_(message), fields_(fields) {}

  void Int(int key, std::string_view name, int& value, std::int64_t least, std::int64_t most) {
    if (const CborItem* item = Take(key, name)) TakeInt(*item, name, least, most, value);
  }
  // The value is checked against 0..count-1 before the cast: with a count of 4, a 4 on the wire is
  // refused rather than cast to an unnamed enumerator.
  template <typename E>
  void Enum(int key, std::string_view name, E& value, int count) {
    int n = 0;
    const CborItem* item = Take(key, name);
    if (item != nullptr && TakeInt(*item, name, 0, count - 1, n)) value = static_cast<E>(n);
  }
  // A hash may use all 64 bits, so only an unsigned item is accepted and no range applies.
  void Hash(int key, std::string_view name, std::uint64_t& value) {
    const CborItem* item = Take(key, name);
    if (item == nullptr) return;
    if (item->type != CborType::Unsigned) {
      WrongType(name, *item, "an unsigned integer");
      return;
    }
    value = item->number;
  }
  void Text(int key, std::string_view name, std::string& value, std::size_t least, std::size_t most) {
    const CborItem* item = TakeText(key, name);
    if (item != nullptr && Check(name, TextFault(item->text, least, most))) value = item->text;
  }
  void JoinCode(int key, std::string_view name, std::string& value) {
    const CborItem* item = TakeText(key, name);
    if (item != nullptr && Check(name, JoinCodeFault(item->text))) value = item->text;
  }
  void SavedGame(int key, std::string_view name, std::string& value) {
    const CborItem* item = TakeText(key, name);
    if (item != nullptr && Check(name, SavedGameFault(item->text))) value = item->text;
  }
  // Nothing is stored; the field only confirms the text is kProgramName, which Encoder always
  // writes.
  void ProgramName(int key, std::string_view name) {
    const CborItem* item = TakeText(key, name);
    if (item != nullptr && item->text != kProgramName) Fail(name, "not \"" + std::string(kProgramName) + "\"");
  }
  // Decoding stops at the first seat that fails; the error set by then makes DecodeMessage drop
  // the whole message.
  void Seats(int key, std::string_view name, std::array<SeatLineUp, kSeats>& seats) {
    const CborItem* item = Take(key, name);
    if (item == nullptr) return;
    if (item->type != CborType::Array || item->items.size() != seats.size()) {
      Fail(name, "not an array of " + std::to_string(seats.size()) + " seats");
      return;
    }
    for (std::size_t i = 0; i < seats.size(); ++i) {
      if (!TakeSeat(item->items[i], std::string(name) + " " + std::to_string(i), seats[i])) return;
    }
  }

  // A key no described field took is one this version does not know.
  void RefuseUnused() {
    // Starts at 1 because key 0, the type, is read by DecodeMessage and never taken by a field.
    for (int key = 1; key <= kMaxFieldKey; ++key) {
      if (fields_[key] != nullptr && !used_[key]) Fail({}, "unknown key " + std::to_string(key));
    }
  }
  // Only the first fault is kept, so the log names the cause rather than what followed from it;
  // returning false lets callers write return Fail(...).
  bool Fail(std::string_view name, const std::string& why) {
    if (error_.empty()) error_ = message_ + (name.empty() ? "" : " " + std::string(name)) + ": " + why;
    return false;
  }
  const std::string& error() const { return error_; }

 private:
  // Once an error is set, every later field gets nullptr, so the rest of the walk does nothing.
  const CborItem* Take(int key, std::string_view name) {
    if (!error_.empty()) return nullptr;
    used_[key] = true;
    const CborItem* item = fields_[key];
    if (item == nullptr) Fail(name, "missing (key " + std::to_string(key) + ")");
    return item;
  }
  const CborItem* TakeText(int key, std::string_view name) {
    const CborItem* item = Take(key, name);
    if (item == nullptr || item->type == CborType::Text) return item;
    WrongType(name, *item, "a text");
    return nullptr;
  }
  // Both CBOR integer types are accepted. The range check comes before the narrowing cast, so out
  // never receives a truncated value while least and most fit in int.
  bool TakeInt(const CborItem& item, std::string_view name, std::int64_t least, std::int64_t most, int& out) {
    if (item.type != CborType::Unsigned && item.type != CborType::Negative) return WrongType(name, item, "an integer");
    const std::optional<std::int64_t> n = item.AsInt();
    if (!n) return Fail(name, "a number beyond 64 bits");
    if (!Check(name, RangeFault(*n, least, most))) return false;
    out = static_cast<int>(*n);
    return true;
  }
  // The seat is built in a local and moved into out only when every entry and SeatFault pass, so a
  // refused seat leaves the caller's untouched.
  bool TakeSeat(const CborItem& item, const std::string& name, SeatLineUp& out) {
    if (item.type != CborType::Array || item.items.size() != kSeatEntries) {
      return Fail(name, "not an array of kind, figure, state and name");
    }
    SeatLineUp seat;
    int state = 0;
    if (!TakeInt(item.items[0], name + " kind", kNobody, kRemoteHuman, seat.kind) ||
        !TakeInt(item.items[1], name + " figure", 0, kFigures - 1, seat.figure) ||
        !TakeInt(item.items[2], name + " state", 0, kSeatStates - 1, state)) {
      return false;
    }
    if (item.items[3].type != CborType::Text) return WrongType(name + " name", item.items[3], "a text");
    seat.name = item.items[3].text;
    seat.state = static_cast<SeatState>(state);
    if (!Check(name, SeatFault(seat))) return false;
    out = std::move(seat);
    return true;
  }
  bool Check(std::string_view name, const std::string& why) { return why.empty() || Fail(name, why); }
  bool WrongType(std::string_view name, const CborItem& item, const char* wanted) {
    return Fail(name, std::string(CborTypeName(item.type)) + " where " + wanted + " belongs");
  }

  std::string message_;
  const FieldItems& fields_;
  std::array<bool, kMaxFieldKey + 1> used_{};
  std::string error_;
};

// The checks of the decoder on a message in hand, for its sender.
class Checker {
 public:
  explicit Checker(std::string_view message) : message_(message) {}

  void Int(int, std::string_view name, int value, std::int64_t least, std::int64_t most) {
    Check(name, RangeFault(value, least, most));
  }
  template <typename E>
  void Enum(int, std::string_view name, E value, int count) {
    Check(name, RangeFault(static_cast<std::int64_t>(value), 0, count - 1));
  }
  // A hash has no range, and the program name is written by Encoder itself, so neither has
  // anything to check.
  void Hash(int, std::string_view, std::uint64_t) {}
  void Text(int, std::string_view name, std::string_view value, std::size_t least, std::size_t most) {
    Check(name, TextFault(value, least, most));
  }
  void JoinCode(int, std::string_view name, std::string_view value) { Check(name, JoinCodeFault(value)); }
  void SavedGame(int, std::string_view name, std::string_view value) { Check(name, SavedGameFault(value)); }
  void ProgramName(int, std::string_view) {}
  void Seats(int, std::string_view name, const std::array<SeatLineUp, kSeats>& seats) {
    for (std::size_t i = 0; i < seats.size(); ++i) {
      Check(std::string(name) + " " + std::to_string(i), SeatFault(seats[i]));
    }
  }

  const std::string& fault() const { return fault_; }

 private:
  void Check(std::string_view name, const std::string& why) {
    if (fault_.empty() && !why.empty()) fault_ = message_ + " " + std::string(name) + ": " + why;
  }

  std::string message_;
  std::string fault_;
};

// The fold gives one comparison per alternative, and only the one whose index equals type is
// emplaced. A type past the last index would leave the default Hello, so DecodeMessage checks the
// bound first.
template <std::size_t... kIndex>
Message MessageOfType(std::size_t type, std::index_sequence<kIndex...>) {
  Message message;
  ((type == kIndex ? void(message.emplace<kIndex>()) : void()), ...);
  return message;
}

}  // namespace

const char* MessageName(const Message& message) { return kMessageNames[message.index()]; }

std::string EncodeMessage(const Message& message) {
  Encoder encoder;
  std::visit([&](const auto& m) { VisitFields(encoder, m); }, message);
  return encoder.Finish(message.index());
}

std::string MessageFault(const Message& message) {
  Checker checker(MessageName(message));
  std::visit([&](const auto& m) { VisitFields(checker, m); }, message);
  return checker.fault();
}

Result<Message> DecodeMessage(std::string_view payload) {
  using R = Result<Message>;
  if (payload.empty()) return R::Fail("an empty payload");
  // Both size limits come before ReadCbor, so an oversized payload is never parsed.
  if (payload.size() > kMaxMessageBytes) return R::Fail("a payload of " + std::to_string(payload.size()) + " bytes");
  const Result<CborItem> cbor = ReadCbor(payload);
  if (!cbor) return R::Fail(cbor.error());
  if (cbor->type != CborType::Map) return R::Fail(std::string(CborTypeName(cbor->type)) + " where a map belongs");

  FieldItems fields{};
  std::optional<std::uint64_t> unknown_key;
  const std::vector<CborItem>& items = cbor->items;
  // A map's items alternate key and value, so the loop steps by two and items[i + 1] is the value
  // of key items[i].
  for (std::size_t i = 0; i < items.size(); i += 2) {
    const CborItem& key = items[i];
    if (key.type != CborType::Unsigned) {
      return R::Fail(std::string("a key that is a ") + CborTypeName(key.type) + ", not an unsigned integer");
    }
    // A key beyond the known range is only noted here, so that the error can carry the message's
    // name once the type is known; only the first such key is reported.
    if (key.number > kMaxFieldKey) {
      if (!unknown_key) unknown_key = key.number;
      continue;
    }
    // Without this check, a later value would overwrite the earlier one in fields.
    if (fields[key.number] != nullptr) return R::Fail("key " + std::to_string(key.number) + " twice");
    fields[key.number] = &items[i + 1];
  }
  const CborItem* type = fields[0];
  if (type == nullptr) return R::Fail("no message type (key 0)");
  if (type->type != CborType::Unsigned) {
    return R::Fail(std::string("a message type that is a ") + CborTypeName(type->type));
  }
  // The type must be an index of Message: with twelve alternatives, 0..11.
  if (type->number >= std::variant_size_v<Message>) {
    return R::Fail("unknown message type " + std::to_string(type->number));
  }

  const auto index = static_cast<std::size_t>(type->number);
  Message message = MessageOfType(index, std::make_index_sequence<std::variant_size_v<Message>>());
  Decoder decoder(kMessageNames[index], fields);
  // Set before the walk, so it is the error kept, and Take then returns nullptr for every field.
  if (unknown_key) decoder.Fail({}, "unknown key " + std::to_string(*unknown_key));
  std::visit([&](auto& m) { VisitFields(decoder, m); }, message);
  // Must follow the walk, because used_ is filled only as fields are taken.
  decoder.RefuseUnused();
  if (!decoder.error().empty()) return R::Fail(decoder.error());
  return R::Ok(std::move(message));
}

Result<Announce> DecodeAnnouncement(std::string_view datagram) {
  using R = Result<Announce>;
  // A datagram is held to kMaxAnnounceBytes before the full decode runs.
  if (datagram.size() > kMaxAnnounceBytes) {
    return R::Fail("a datagram of " + std::to_string(datagram.size()) + " bytes, at most " +
                   std::to_string(kMaxAnnounceBytes));
  }
  Result<Message> message = DecodeMessage(datagram);
  if (!message) return R::Fail(message.error());
  if (const auto* announce = std::get_if<Announce>(&message.value())) return R::Ok(*announce);
  return R::Fail(std::string(MessageName(*message)) + " where an announcement belongs");
}

}  // namespace ulmir::net
