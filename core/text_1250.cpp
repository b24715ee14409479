/*
 * Converts between Windows-1250 bytes and UTF-8 text through iconv. A Converter holds one iconv
 * descriptor and runs a whole string through a 256-byte buffer. Decoding puts a replacement in
 * place of each byte it cannot convert, while encoding first checks the input is valid UTF-8 and
 * fails on any character without a byte. The file-text functions pick the encoding by content, and
 * EncodeFileText checks that its bytes read back as the same text.
 */
#include "core/text_1250.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

#include "core/utf8.h"

namespace ulmir {
namespace {

// One conversion through iconv. On a byte the target cannot take, `replacement` is written and
// the byte skipped; without a replacement the conversion fails.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Output is appended after every iconv call. On E2BIG only the buffer was full, so the loop goes
  // on. Any other error skips exactly one input byte after writing the replacement, or fails the
  // whole run when there is no replacement. A failed iconv_open makes Run return nothing.
  std::optional<std::string> Run(std::string_view in, std::string_view replacement) {
    if (!ok()) return std::nullopt;
    std::string out;
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buf[256];
    while (left > 0) {
      char* dst = buf;
      std::size_t room = sizeof buf;
      const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<std::size_t>(dst - buf));
      if (r != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) continue;
      if (replacement.empty()) return std::nullopt;
      out.append(replacement);
      ++src;
      --left;
    }
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

// Empty input is valid. A single bad sequence anywhere makes the whole text invalid.
bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t n = DecodeUtf8(bytes).length;
    if (n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

std::string DecodeCp1250(std::string_view bytes) {
  Converter c("UTF-8", "CP1250");
  auto out = c.Run(bytes, "\xEF\xBF\xBD");
  // An unavailable converter yields an empty string instead of nothing.
  return out.value_or(std::string());
}

std::optional<std::string> EncodeCp1250(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) return std::nullopt;
  Converter c("CP1250", "UTF-8");
  return c.Run(utf8, {});
}

std::string DecodeFileText(std::string_view bytes) {
  bool ascii = true;
  for (char ch : bytes) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  if (ascii || IsValidUtf8(bytes)) return std::string(bytes);
  return DecodeCp1250(bytes);
}

std::optional<std::string> EncodeFileText(std::string_view utf8) {
  auto bytes = EncodeCp1250(utf8);
  // A failed encoding passes through as nothing. Bytes that DecodeFileText would read back as
  // different text are dropped in favour of the UTF-8 itself.
  if (!bytes || DecodeFileText(*bytes) == utf8) return bytes;
  return std::string(utf8);
}

std::optional<std::string> FirstUnencodable(std::string_view utf8) {
  while (!utf8.empty()) {
    // An invalid byte counts as one character here and fails EncodeCp1250, so that byte alone is
    // returned.
    const std::size_t n = Utf8Length(utf8);
    const std::string_view ch = utf8.substr(0, n);
    if (!EncodeCp1250(ch)) return std::string(ch);
    utf8.remove_prefix(n);
  }
  return std::nullopt;
}

}  // namespace ulmir
