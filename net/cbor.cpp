/*
 * Decodes a strict subset of CBOR into a tree of CborItem and encodes values through CborWriter. A
 * Reader walks a string_view with a single position: ReadItem decodes an item's head and hands off
 * to ReadSimple, ReadString or ReadContainer, which recurses into ReadItem for each child. One
 * item counter shared by the whole recursion and a depth limit cap the work, and lengths and
 * counts are checked against the bytes left before anything is allocated. Tags, floats, indefinite
 * lengths and simple values other than true and false are rejected, and ReadCbor also rejects any
 * bytes after the one top-level item. The writer always emits the shortest head for an argument.
 */
#include "net/cbor.h"

#include <limits>

#include "core/text_1250.h"

namespace ulmir::net {

namespace {

// The major types of an item's first byte (its top three bits).
constexpr int kUnsignedMajor = 0;
constexpr int kNegativeMajor = 1;
constexpr int kBytesMajor = 2;
constexpr int kTextMajor = 3;
constexpr int kArrayMajor = 4;
constexpr int kMapMajor = 5;
constexpr int kTagMajor = 6;
constexpr int kSimpleMajor = 7;

// The low five bits: below 24 the argument itself, 24..27 an argument in 1, 2, 4 or 8 bytes.
constexpr int kOneByteArgument = 24;
// In the major types 0 to 5, 31 marks an indefinite length; in major type 7, it is the break byte.
constexpr int kIndefinite = 31;
constexpr int kFalse = 20;
constexpr int kTrue = 21;

class Reader {
 public:
  // The reader only views the bytes, so they must outlive it.
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  // Reads the item at the reading position inside `depth` arrays and maps. The recursion goes no
  // deeper than kMaxCborDepth.
  bool ReadItem(CborItem& out, int depth);
  std::size_t left() const { return in_.size() - pos_; }
  std::size_t position() const { return pos_; }
  const std::string& error() const { return error_; }

 private:
  bool ReadSimple(CborItem& out, std::size_t start, int info);
  bool ReadString(CborItem& out, std::size_t start, bool text, std::uint64_t length);
  bool ReadContainer(CborItem& out, std::size_t start, bool map, std::uint64_t count, int depth);
  bool Fail(std::size_t at, const std::string& why) {
    error_ = "CBOR byte " + std::to_string(at) + ": " + why;
    return false;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  // Counts every item decoded so far, nested ones included, against kMaxCborItems.
  std::size_t items_ = 0;
  std::string error_;
};

bool Reader::ReadItem(CborItem& out, int depth) {
  const std::size_t start = pos_;
  if (left() == 0) return Fail(start, "the bytes end where an item should begin");
  if (++items_ > kMaxCborItems) return Fail(start, "more than " + std::to_string(kMaxCborItems) + " items");
  // For example, 0x83 is major 4 with info 3, an array of three, and 0x18 0x64 is major 0 with a
  // one-byte argument of 100.
  const auto initial = static_cast<unsigned char>(in_[pos_++]);
  const int major = initial >> 5;
  const int info = initial & 0x1F;
  if (major == kTagMajor) return Fail(start, "tags are not accepted");
  if (major == kSimpleMajor) return ReadSimple(out, start, info);
  // Major types 6 and 7 have returned already, so only integers, strings and containers reach this
  // check.
  if (info == kIndefinite) {
    return Fail(start, major >= kBytesMajor ? "indefinite lengths are not accepted" : "an integer without a value");
  }
  // Infos 28 to 30 carry no defined meaning.
  if (info > kOneByteArgument + 3) return Fail(start, "reserved additional information " + std::to_string(info));

  std::uint64_t argument = static_cast<std::uint64_t>(info);
  if (info >= kOneByteArgument) {
    // Infos 24, 25, 26 and 27 give widths of 1, 2, 4 and 8 bytes, read big-endian into the
    // argument.
    const std::size_t width = std::size_t{1} << (info - kOneByteArgument);
    if (left() < width) return Fail(start, "the bytes end inside an item's head");
    argument = 0;
    for (std::size_t i = 0; i < width; ++i) argument = (argument << 8) | static_cast<unsigned char>(in_[pos_++]);
  }

  switch (major) {
    case kUnsignedMajor:
    case kNegativeMajor:
      out.type = major == kUnsignedMajor ? CborType::Unsigned : CborType::Negative;
      // A negative integer keeps its raw argument n; its value is -1 - n, as AsInt computes.
      out.number = argument;
      return true;
    case kBytesMajor:
    case kTextMajor:
      return ReadString(out, start, major == kTextMajor, argument);
    default:
      // Only arrays and maps reach this point.
      return ReadContainer(out, start, major == kMapMajor, argument, depth);
  }
}

bool Reader::ReadSimple(CborItem& out, std::size_t start, int info) {
  if (info == kFalse || info == kTrue) {
    out.type = CborType::Bool;
    out.number = info == kTrue ? 1 : 0;
    return true;
  }
  // Infos 24 and 0 to 19, and null and undefined at 22 and 23, fall through to the last rejection.
  if (info >= 25 && info <= 27) return Fail(start, "floating-point numbers are not accepted");
  if (info == kIndefinite) return Fail(start, "a break outside an item of indefinite length");
  if (info >= 28) return Fail(start, "reserved additional information " + std::to_string(info));
  return Fail(start, "simple values other than true and false are not accepted");
}

bool Reader::ReadString(CborItem& out, std::size_t start, bool text, std::uint64_t length) {
  // Checked before the string is made, so a declared length costs nothing the bytes do not back.
  if (length > left()) {
    return Fail(start,
                "a string of " + std::to_string(length) + " bytes with only " + std::to_string(left()) + " bytes left");
  }
  const std::string_view bytes = in_.substr(pos_, static_cast<std::size_t>(length));
  if (text && !IsValidUtf8(bytes)) return Fail(start, "a text string that is not valid UTF-8");
  out.type = text ? CborType::Text : CborType::Bytes;
  out.text.assign(bytes);
  pos_ += bytes.size();
  return true;
}

bool Reader::ReadContainer(CborItem& out, std::size_t start, bool map, std::uint64_t count, int depth) {
  if (depth >= kMaxCborDepth) {
    return Fail(start, "arrays and maps nested deeper than " + std::to_string(kMaxCborDepth));
  }
  // Every item takes at least one byte, so a count the bytes left cannot hold is a lie; checking it
  // first keeps a huge count from reserving memory.
  const std::uint64_t per_entry = map ? 2 : 1;
  // A map's entries are stored as alternating keys and values, two items each; a map of 3 entries
  // with 5 bytes left fails, since 3 > 5 / 2.
  if (count > left() / per_entry) {
    return Fail(start, std::string(map ? "a map of " : "an array of ") + std::to_string(count) + " entries with only " +
                           std::to_string(left()) + " bytes left");
  }
  // The check above keeps this product from overflowing.
  const std::size_t items = static_cast<std::size_t>(count * per_entry);
  // items_ never exceeds kMaxCborItems after ReadItem's check, so the subtraction cannot wrap.
  if (items > kMaxCborItems - items_) {
    return Fail(start, "more than " + std::to_string(kMaxCborItems) + " items");
  }
  out.type = map ? CborType::Map : CborType::Array;
  out.items.resize(items);
  for (CborItem& item : out.items) {
    // On failure, out is left partly filled; only the error is meaningful then.
    if (!ReadItem(item, depth + 1)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> CborItem::AsInt() const {
  constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Values beyond the int64 range are refused: for a negative item, number 0 gives -1, and the
  // largest accepted number gives the int64 minimum.
  if ((type != CborType::Unsigned && type != CborType::Negative) || number > kMost) return std::nullopt;
  const auto n = static_cast<std::int64_t>(number);
  return type == CborType::Unsigned ? n : -1 - n;
}

const char* CborTypeName(CborType type) {
  switch (type) {
    case CborType::Unsigned:
      return "unsigned integer";
    case CborType::Negative:
      return "negative integer";
    case CborType::Bytes:
      return "byte string";
    case CborType::Text:
      return "text";
    case CborType::Array:
      return "array";
    case CborType::Map:
      return "map";
    case CborType::Bool:
      return "boolean";
  }
  return "?";
}

Result<CborItem> ReadCbor(std::string_view bytes) {
  Reader reader(bytes);
  CborItem item;
  if (!reader.ReadItem(item, 0)) return Result<CborItem>::Fail(reader.error());
  // The input must be exactly one item; trailing bytes fail, with the offset of the first of them.
  if (reader.left() != 0) {
    return Result<CborItem>::Fail("CBOR byte " + std::to_string(reader.position()) + ": " +
                                  std::to_string(reader.left()) + " bytes after the item");
  }
  return Result<CborItem>::Ok(std::move(item));
}

// Picks the shortest head: for example, major 0 with argument 500 gives 0x19 0x01 0xF4, as 500
// needs two bytes.
void CborWriter::WriteHead(int major, std::uint64_t argument) {
  const auto first = static_cast<char>(major << 5);
  if (argument < kOneByteArgument) {
    out_ += static_cast<char>(first | static_cast<char>(argument));
    return;
  }
  int width_code = 3;  // 8 bytes
  if (argument <= 0xFF) {
    width_code = 0;
  } else if (argument <= 0xFFFF) {
    width_code = 1;
  } else if (argument <= 0xFFFFFFFF) {
    width_code = 2;
  }
  out_ += static_cast<char>(first | static_cast<char>(kOneByteArgument + width_code));
  // Starts at the top byte: a width code of 2 means 4 bytes, so the shifts are 24, 16, 8 and 0.
  for (int shift = 8 * ((1 << width_code) - 1); shift >= 0; shift -= 8) {
    out_ += static_cast<char>((argument >> shift) & 0xFF);
  }
}

void CborWriter::WriteUnsigned(std::uint64_t value) { WriteHead(kUnsignedMajor, value); }

void CborWriter::WriteInt(std::int64_t value) {
  if (value >= 0) {
    WriteHead(kUnsignedMajor, static_cast<std::uint64_t>(value));
  } else {
    // Negating value + 1 rather than value avoids overflow at the int64 minimum; -1 writes 0, and
    // -500 writes 499.
    WriteHead(kNegativeMajor, static_cast<std::uint64_t>(-(value + 1)));
  }
}

void CborWriter::WriteBytes(std::string_view bytes) {
  WriteHead(kBytesMajor, bytes.size());
  out_ += bytes;
}

void CborWriter::WriteText(std::string_view utf8) {
  WriteHead(kTextMajor, utf8.size());
  out_ += utf8;
}

// Yields 0xF4 for false and 0xF5 for true.
void CborWriter::WriteBool(bool value) { out_ += static_cast<char>((kSimpleMajor << 5) | (value ? kTrue : kFalse)); }

void CborWriter::BeginArray(std::size_t count) { WriteHead(kArrayMajor, count); }

// The head counts pairs, so a key and then a value must follow for each entry, matching
// ReadContainer's two items per entry.
void CborWriter::BeginMap(std::size_t entries) { WriteHead(kMapMajor, entries); }

}  // namespace ulmir::net
