// The one UTF-8 decoder: valid characters, the sequences it refuses, and walks over any bytes.
#include "core/utf8.h"

#include <gtest/gtest.h>

namespace ulmir {
namespace {

// Each case checks the length decoded from the start of its bytes, so trailing bytes such as the
// "x" after "á" are ignored. The code point is compared only when the expected length is non-zero,
// because a refused sequence reports length 0 and its code point is left unchecked.
TEST(Utf8, DecodesOneCharacter) {
  const struct {
    const char* what;
    std::string bytes;
    char32_t code_point;
    std::size_t length;  // 0: not valid
  } cases[] = {
      {"ASCII", "a", U'a', 1},
      {"two bytes", "\xC5\xA0", U'Š', 2},
      {"three bytes", "\xE2\x80\xA6", U'…', 3},
      {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"only the first of several", "\xC3\xA1x", U'á', 2},
      {"a stray continuation byte", "\x80", 0, 0},
      {"an overlong two-byte form", "\xC0\xAF", 0, 0},
      {"an overlong three-byte form", "\xE0\x80\xAF", 0, 0},
      {"a surrogate", "\xED\xA0\x80", 0, 0},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"cut short", "\xE2\x80", 0, 0},
      {"a lead byte before ASCII",
       "\xC3"
       "a",
       0, 0},
  };
  for (const auto& c : cases) {
    const Utf8Char got = DecodeUtf8(c.bytes);
    EXPECT_EQ(got.length, c.length) << c.what;
    if (c.length != 0) {
      EXPECT_EQ(got.code_point, c.code_point) << c.what;
    }
  }
}

// Walking never fails: a byte that cannot be decoded becomes a code point with its own value. The
// prefix and last-start helpers count in bytes. For example, the first two characters of "Žofie"
// take 3 bytes, and the last character of "Eva…" starts at byte 3 because the ellipsis takes three
// bytes.
TEST(Utf8, WalksOverAnyBytes) {
  EXPECT_EQ(Utf8CodePoints("Hráč"), U"Hráč");
  EXPECT_EQ(Utf8CodePoints("a\xFF"
                           "b"),
            (std::u32string{U'a', 0xFF, U'b'}));  // a bad byte stands for itself
  EXPECT_EQ(Utf8Length("\x80\x80"), 1u);
  EXPECT_EQ(Utf8PrefixLength("Žofie", 2), 3u);
  EXPECT_EQ(Utf8PrefixLength("ab", 5), 2u);
  // A prefix longer than the text stops at its end, so an empty string gives 0.
  EXPECT_EQ(Utf8PrefixLength("", 1), 0u);
  EXPECT_EQ(Utf8LastStart("a"), 0u);
  EXPECT_EQ(Utf8LastStart("Eva…"), 3u);
  EXPECT_EQ(Utf8LastStart("šš"), 2u);
}

}  // namespace
}  // namespace ulmir
