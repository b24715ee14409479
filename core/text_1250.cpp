#include "core/text_1250.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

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

// Length of the UTF-8 sequence at the start of `s`, 0 when it is not valid UTF-8.
std::size_t Utf8SequenceLength(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t n = 0;
  char32_t cp = 0;
  if (b0 < 0x80) return 1;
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
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
  const bool invalid = cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
  return overlong || invalid ? 0 : n;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t n = Utf8SequenceLength(bytes);
    if (n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

std::string DecodeCp1250(std::string_view bytes) {
  Converter c("UTF-8", "CP1250");
  auto out = c.Run(bytes, "\xEF\xBF\xBD");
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
  if (!bytes || DecodeFileText(*bytes) == utf8) return bytes;
  return std::string(utf8);
}

std::optional<std::string> FirstUnencodable(std::string_view utf8) {
  while (!utf8.empty()) {
    std::size_t n = Utf8SequenceLength(utf8);
    if (n == 0) n = 1;
    const std::string_view ch = utf8.substr(0, n);
    if (!EncodeCp1250(ch)) return std::string(ch);
    utf8.remove_prefix(n);
  }
  return std::nullopt;
}

}  // namespace ulmir
