// The subset of CBOR (RFC 8949) the network messages use: integers, byte and text strings, arrays and
// maps of definite length, booleans. The reader takes bytes from another computer, so it refuses
// everything else and never allocates more than the bytes in hand can fill.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"

namespace ulmir::net {

// Deeper than any message goes, shallow enough that the reader's recursion stays small.
inline constexpr int kMaxCborDepth = 8;
// Every item of every message fits many times over; it bounds the memory a payload can make the
// reader take, whatever its counts claim.
inline constexpr std::size_t kMaxCborItems = 1024;

enum class CborType { Unsigned, Negative, Bytes, Text, Array, Map, Bool };

struct CborItem {
  CborType type = CborType::Unsigned;
  // Unsigned: the value. Negative: n of the value -1 - n, so CBOR's whole range fits. Bool: 0 or 1.
  std::uint64_t number = 0;
  std::string text;  // Bytes and Text; a text is valid UTF-8
  // Array: its elements. Map: key, value, key, value, ... in the order they came.
  std::vector<CborItem> items;

  // An Unsigned or Negative item that fits a signed 64-bit integer.
  std::optional<std::int64_t> AsInt() const;
};

// The name of a type for a fault message ("text", "map").
const char* CborTypeName(CborType type);

// Exactly one item taking all of `bytes`, or why not (English, for the log): bytes cut short, a
// length or count larger than the bytes left, nesting deeper than kMaxCborDepth, more than
// kMaxCborItems items, text that is not UTF-8, indefinite lengths, tags, floats, simple values
// other than true and false, reserved codes, bytes after the item.
Result<CborItem> ReadCbor(std::string_view bytes);

// Appends items in the shortest form. The caller keeps the counts right: a map of n entries is
// followed by 2n items, key and value in turn.
class CborWriter {
 public:
  void WriteUnsigned(std::uint64_t value);
  void WriteInt(std::int64_t value);
  void WriteBytes(std::string_view bytes);
  void WriteText(std::string_view utf8);  // must be valid UTF-8
  void WriteBool(bool value);
  void BeginArray(std::size_t count);
  void BeginMap(std::size_t entries);

  const std::string& bytes() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void WriteHead(int major, std::uint64_t argument);
  std::string out_;
};

}  // namespace ulmir::net
