/*
 * Decodes one UTF-8 character by its lead byte and continuation bytes, giving length 0 for
 * anything invalid. The other functions walk a text with Utf8Length, which steps over a bad byte
 * as one byte, so no walk stalls.
 */
#include "core/utf8.h"

namespace ulmir {

Utf8Char DecodeUtf8(std::string_view text) {
  const auto b0 = static_cast<unsigned char>(text[0]);
  std::size_t n = 0;
  char32_t cp = 0;
  if (b0 < 0x80) return {b0, 1};
  // Lead bytes 0xC0 and 0xC1 and those above 0xF4 fall to the else branch. For C3 A9: n = 2, cp =
  // 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    cp = b0 & 0x07;
  } else {
    return {};
  }
  if (text.size() < n) return {};
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (b & 0x3F);
  }
  // Two-byte forms need no check here, since leads from 0xC2 already give at least 0x80. E0 80 80
  // decodes to 0, which is below 0x800 and so rejected.
  const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
  const bool invalid = cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
  if (overlong || invalid) return {};
  return {cp, n};
}

std::size_t Utf8Length(std::string_view text) {
  const std::size_t n = DecodeUtf8(text).length;
  return n == 0 ? 1 : n;
}

std::u32string Utf8CodePoints(std::string_view text) {
  std::u32string out;
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    if (c.length == 0) {
      // A byte starting no valid character is stored as its own value, 0x80 to 0xFF.
      out.push_back(static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
    } else {
      out.push_back(c.code_point);
      text.remove_prefix(c.length);
    }
  }
  return out;
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  // Stops at the end of the text even when n is larger, so the result never exceeds text.size().
  for (std::size_t i = 0; i < n && pos < text.size(); ++i) pos += Utf8Length(text.substr(pos));
  return pos;
}

std::size_t Utf8LastStart(std::string_view text) {
  std::size_t last = 0;
  // Empty text returns 0.
  for (std::size_t pos = 0; pos < text.size(); pos += Utf8Length(text.substr(pos))) last = pos;
  return last;
}

}  // namespace ulmir
