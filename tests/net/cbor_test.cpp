// The CBOR subset: the bytes RFC 8949 gives for each kind of item, read back, and everything the
// reader refuses before it trusts a count or a length.
#include "net/cbor.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace ulmir::net {
namespace {

using namespace std::string_literals;

// Lower-case hex, high nibble first; the cast to unsigned char keeps bytes from 0x80 up from
// giving a negative index.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    out += digits[static_cast<unsigned char>(c) >> 4];
    out += digits[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

// The integers sit on both sides of every width change: 23 still fits in the head byte, 24 needs
// one more byte, 256 two, 65536 four and 4294967296 eight.
TEST(Cbor, WritesTheShortestFormsAndReadsThemBack) {
  // The examples of RFC 8949, appendix A, and the edges of each argument width.
  const struct {
    std::function<void(CborWriter&)> write;
    const char* hex;
  } cases[] = {
      {[](CborWriter& w) { w.WriteUnsigned(0); }, "00"},
      {[](CborWriter& w) { w.WriteUnsigned(23); }, "17"},
      {[](CborWriter& w) { w.WriteUnsigned(24); }, "1818"},
      {[](CborWriter& w) { w.WriteUnsigned(255); }, "18ff"},
      {[](CborWriter& w) { w.WriteUnsigned(256); }, "190100"},
      {[](CborWriter& w) { w.WriteUnsigned(65535); }, "19ffff"},
      {[](CborWriter& w) { w.WriteUnsigned(65536); }, "1a00010000"},
      {[](CborWriter& w) { w.WriteUnsigned(1000000); }, "1a000f4240"},
      {[](CborWriter& w) { w.WriteUnsigned(4294967296u); }, "1b0000000100000000"},
      {[](CborWriter& w) { w.WriteUnsigned(18446744073709551615u); }, "1bffffffffffffffff"},
      {[](CborWriter& w) { w.WriteInt(-1); }, "20"},
      {[](CborWriter& w) { w.WriteInt(-24); }, "37"},
      {[](CborWriter& w) { w.WriteInt(-25); }, "3818"},
      {[](CborWriter& w) { w.WriteInt(-1000); }, "3903e7"},
      {[](CborWriter& w) { w.WriteInt(std::numeric_limits<std::int64_t>::min()); }, "3b7fffffffffffffff"},
      {[](CborWriter& w) { w.WriteText(""); }, "60"},
      {[](CborWriter& w) { w.WriteText("IETF"); }, "6449455446"},
      {[](CborWriter& w) { w.WriteText("ü"); }, "62c3bc"},
      {[](CborWriter& w) { w.WriteBytes("\x01\x02\x03\x04"); }, "4401020304"},
      {[](CborWriter& w) { w.WriteBool(false); }, "f4"},
      {[](CborWriter& w) { w.WriteBool(true); }, "f5"},
      {[](CborWriter& w) { w.BeginArray(0); }, "80"},
      {[](CborWriter& w) {
         w.BeginArray(3);
         for (int i = 1; i <= 3; ++i) w.WriteInt(i);
       },
       "83010203"},
      {[](CborWriter& w) { w.BeginMap(0); }, "a0"},
      {[](CborWriter& w) {
         // A map of one pair: the key 1, then its value, an array holding the text "a"; the counts
         // are given up front, so only the items follow.
         w.BeginMap(1);
         w.WriteUnsigned(1);
         w.BeginArray(1);
         w.WriteText("a");
       },
       "a1018161 61"},
  };
  for (const auto& c : cases) {
    CborWriter w;
    c.write(w);
    std::string want = c.hex;
    // Spaces in the expected hex only group bytes for reading and are removed before comparing.
    std::erase(want, ' ');
    EXPECT_EQ(Hex(w.bytes()), want);
    const Result<CborItem> read = ReadCbor(w.bytes());
    EXPECT_TRUE(read) << want << ": " << read.error();
  }
}

TEST(Cbor, ReadsWhatWasWritten) {
  CborWriter w;
  // A map of 2 pairs reads back as 4 items, with keys and values alternating.
  w.BeginMap(2);
  w.WriteUnsigned(0);
  w.WriteInt(std::numeric_limits<std::int64_t>::min());
  w.WriteText("Žofie");
  w.BeginArray(3);
  // The length argument keeps the leading zero byte, where a plain literal would end.
  w.WriteBytes(std::string("\0\xff", 2));
  w.WriteBool(true);
  w.WriteUnsigned(18446744073709551615u);
  const Result<CborItem> read = ReadCbor(w.bytes());
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(read->type, CborType::Map);
  ASSERT_EQ(read->items.size(), 4u);
  EXPECT_EQ(read->items[0].AsInt(), 0);
  EXPECT_EQ(read->items[1].type, CborType::Negative);
  EXPECT_EQ(read->items[1].AsInt(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(read->items[2].type, CborType::Text);
  EXPECT_EQ(read->items[2].text, "Žofie");
  const CborItem& array = read->items[3];
  ASSERT_EQ(array.items.size(), 3u);
  EXPECT_EQ(array.items[0].type, CborType::Bytes);
  EXPECT_EQ(array.items[0].text, std::string("\0\xff", 2));
  EXPECT_EQ(array.items[1].type, CborType::Bool);
  EXPECT_EQ(array.items[1].number, 1u);
  // Beyond what a signed 64-bit integer holds, either way: no integer, not a wrong one.
  EXPECT_EQ(array.items[2].AsInt(), std::nullopt);
  // A negative item with 8-byte argument n stands for −1 − n: n = 2^63 gives one below the int64
  // range, while n = 2^63 − 1 gives exactly its minimum.
  EXPECT_EQ(ReadCbor("\x3b\x80\x00\x00\x00\x00\x00\x00\x00"s)->AsInt(), std::nullopt);
  EXPECT_EQ(ReadCbor("\x3b\x7f\xff\xff\xff\xff\xff\xff\xff"s)->AsInt(), std::numeric_limits<std::int64_t>::min());
}

// depth heads of one-entry arrays around a single zero, so NestedArrays(9) nests nine arrays and
// the ninth head sits at byte 8.
std::string NestedArrays(int depth) { return std::string(static_cast<std::size_t>(depth), '\x81') + '\x00'; }

// Each refusal names the offset of the failing item: for the cut array, the two-byte first entry
// fills bytes 1 and 2, so the second entry is missing at byte 3.
TEST(Cbor, RefusesWhatItDoesNotTakeAndSaysWhere) {
  const struct {
    const char* what;
    std::string bytes;
    const char* refusal;
  } cases[] = {
      {"nothing", "", "CBOR byte 0: the bytes end where an item should begin"},
      {"a cut head", "\x19\x01", "CBOR byte 0: the bytes end inside an item's head"},
      {"a cut array", "\x82\x18\x05", "CBOR byte 3: the bytes end where an item should begin"},
      {"a text longer than the bytes",
       "\x6a"
       "abc",
       "CBOR byte 0: a string of 10 bytes with only 3 bytes left"},
      {"a huge byte string", "\x5b\xff\xff\xff\xff\xff\xff\xff\xff\x00"s,
       "CBOR byte 0: a string of 18446744073709551615 bytes with only 1 bytes left"},
      {"a huge array", "\x9b\xff\xff\xff\xff\xff\xff\xff\xff\x00"s,
       "CBOR byte 0: an array of 18446744073709551615 entries with only 1 bytes left"},
      {"a map its bytes cannot fill", "\xa2\x00\x00\x00"s, "CBOR byte 0: a map of 2 entries with only 3 bytes left"},
      {"more items than allowed", "\x99\x04\x01" + std::string(1025, '\x00'), "CBOR byte 0: more than 1024 items"},
      {"text that is not UTF-8", "\x62\xc3\x28", "CBOR byte 0: a text string that is not valid UTF-8"},
      {"a surrogate in text", "\x63\xed\xa0\x80", "CBOR byte 0: a text string that is not valid UTF-8"},
      {"an indefinite array", "\x9f\x01\xff", "CBOR byte 0: indefinite lengths are not accepted"},
      {"an indefinite text",
       "\x7f\x61"
       "a\xff",
       "CBOR byte 0: indefinite lengths are not accepted"},
      {"an integer of indefinite length", "\x1f", "CBOR byte 0: an integer without a value"},
      {"reserved information", "\x1c", "CBOR byte 0: reserved additional information 28"},
      {"a tag", "\xc0\x60", "CBOR byte 0: tags are not accepted"},
      {"a half float", "\xf9\x3c\x00"s, "CBOR byte 0: floating-point numbers are not accepted"},
      {"a double", "\xfb\x3f\xf1\x99\x99\x99\x99\x99\x9a", "CBOR byte 0: floating-point numbers are not accepted"},
      {"null", "\xf6", "CBOR byte 0: simple values other than true and false are not accepted"},
      {"undefined", "\xf7", "CBOR byte 0: simple values other than true and false are not accepted"},
      {"a simple value", "\xf8\x20", "CBOR byte 0: simple values other than true and false are not accepted"},
      {"a break", "\x81\xff", "CBOR byte 1: a break outside an item of indefinite length"},
      {"nine arrays deep", NestedArrays(9), "CBOR byte 8: arrays and maps nested deeper than 8"},
      {"two items", "\x01\x02", "CBOR byte 1: 1 bytes after the item"},
  };
  for (const auto& c : cases) {
    const Result<CborItem> read = ReadCbor(c.bytes);
    // ASSERT ends the test at the first input that is accepted, before its error is compared.
    ASSERT_FALSE(read) << c.what;
    EXPECT_EQ(read.error(), c.refusal) << c.what;
  }
  // The deepest nesting allowed, and the most items.
  EXPECT_TRUE(ReadCbor(NestedArrays(kMaxCborDepth)));
  // The head declares kMaxCborItems − 1 entries, which with the array itself reaches the limit
  // exactly; one entry more is the refused case above.
  EXPECT_TRUE(ReadCbor("\x99\x03\xff" + std::string(kMaxCborItems - 1, '\x00')));
}

}  // namespace
}  // namespace ulmir::net
