// Reading UTF-8 one character at a time: the one decoder the text code, the names and the
// windows' text cutting share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ulmir {

struct Utf8Char {
  char32_t code_point = 0;
  std::size_t length = 0;  // bytes taken; 0 when the bytes there are not valid UTF-8
};

// The character at the start of `text` (not empty). Overlong forms, surrogates, code points beyond
// U+10FFFF and cut sequences are not valid.
Utf8Char DecodeUtf8(std::string_view text);

// The byte length of the character at the start of `text` (not empty); a byte that starts no
// valid character counts as one, so a walk over any bytes goes on.
std::size_t Utf8Length(std::string_view text);

// The code points of `text`; a byte that starts no valid character stands for itself.
std::u32string Utf8CodePoints(std::string_view text);

// The byte length of the first `n` characters of `text`, or of all of it when it is shorter.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t n);

// Where the last character of `text` (not empty) starts.
std::size_t Utf8LastStart(std::string_view text);

}  // namespace ulmir
