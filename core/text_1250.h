// Windows-1250 on disk, UTF-8 in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ulmir {

// Decodes Windows-1250 bytes; the five bytes the code page leaves undefined become U+FFFD.
std::string DecodeCp1250(std::string_view bytes);

// Encodes UTF-8 text; nothing when a character has no Windows-1250 byte or the text is not UTF-8.
std::optional<std::string> EncodeCp1250(std::string_view utf8);

// Text of a file line: Windows-1250, unless the bytes are valid UTF-8 with non-ASCII characters,
// which a Windows-1250 Czech text practically never is (a file saved by a UTF-8 editor).
std::string DecodeFileText(std::string_view bytes);

// The bytes of a file text that DecodeFileText turns back into `utf8`: Windows-1250, except in
// the rare case that those bytes would pass for UTF-8 and read as other letters (as "ÍŠ" would),
// where the text is kept in UTF-8. Nothing when a character has no Windows-1250 byte.
std::optional<std::string> EncodeFileText(std::string_view utf8);

bool IsValidUtf8(std::string_view bytes);

// The first character of a UTF-8 text that Windows-1250 cannot hold, or nothing.
std::optional<std::string> FirstUnencodable(std::string_view utf8);

}  // namespace ulmir
